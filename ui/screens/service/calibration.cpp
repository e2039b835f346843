#include "ui/screens/service/calibration.h"

#include "common/text.h"
#include "platform/os/file.h"
#include "ui/core/bridge.h"
#include "ui/core/raster.h"
#include "ui/core/switching.h"
#include "ui/screens/popups/popups.h"

namespace {

constexpr size_t kMostSamples = 127;  // of one press

// For the film to settle, after which what it still sent is dropped.
constexpr board::Duration kPauseBeforePoint = 10ms;

// Above and below the centre cross, between the corners'.
constexpr GuiRect kPromptArea{0, 72, kPanelWidth, 28}, kRemarkArea{0, 142, kPanelWidth, 24};
constexpr int kCrossArm = 16, kCrossRing = 9;

void FlushTouchSamples(board::TouchPanel& panel) {
    while (panel.ReadRaw()) {
    }
}

}  // namespace

void GuiComDrawCalibrationBack(const char* remark) {
    GuiDrawFillRect(kScreenRect, GUI_COLOR_BLACK);
    GuiDrawStringAlign(kPromptArea, "Touch the + mark", {kFontMedium});
    GuiDrawStringAlign(kRemarkArea, remark, {kFontNormal, GUI_COLOR_SILVER});
}

void GuiComDrawCalibrationCross(GuiPoint at, bool touched) {
    const Pixel color = ResourceGetColor(touched ? GUI_COLOR_GREEN : GUI_COLOR_YELLOW);
    GuiDrawCircle(at, kCrossRing, color);
    GuiDrawFillRect({at.x - kCrossArm, at.y - 1, 2 * kCrossArm + 1, 3}, color);
    GuiDrawFillRect({at.x - 1, at.y - kCrossArm, 3, 2 * kCrossArm + 1}, color);
}

CCalibration::CCalibration()
    : CApplicationBase(GUI_APP_ID_CALIBRATION, "Calibration App", "BB_DEBUG_CALIBRATION",
                       Format(", width:%d, height:%d", board::kTouchWidth, board::kTouchHeight)) {}

void CCalibration::Reload() {
    const bool first = !ExistsFile(board::kTouchCalibrationFile);
    KillTimer(GUI_TIMER_ID_TOUCH_CALIBRATION_TIMEOUT);
    GuiComDrawCalibrationBack();
    GuiUpdateScreen();

    if (m_threadStarted)
        AppDebug(kLogInfo, "pthread_join call, because previous calibration thread did not release resources.\n");
    m_thread.Stop();
    m_unseen.Store({});

    // The environment is read here, on the thread that also changes it.
    m_threadStarted = m_thread.Start(
        "Calibration", std::bind_front(&CCalibration::CalibrationThread, this, std::getenv("TSLIB_TSDEVICE"),
                                       board::TouchCalibrationPath(), first));
    if (m_threadStarted)
        AppDebug(kLogInfo, "thread - create ok : pid - %d, tid - %ld\n", 0, m_thread.Handle());
    else
        AppDebug(kLogError, "thread - create error:%d(%s)\n", errno, ErrorText());
    m_exit = false;
}

void CCalibration::Exit() {
    CApplicationBase::Exit();
    m_thread.Stop();
    if (std::exchange(m_threadStarted, false))
        AppDebug(kLogVerbose, "thread - destroy\n");
}

void CCalibration::onTimerEvent(GuiTimerId timer) {
    switch (timer) {
    case GUI_TIMER_ID_TOUCH_CALIBRATION_PROGRESS: return ShowProgress();
    case GUI_TIMER_ID_TOUCH_CALIBRATION_ENABLE:
    case GUI_TIMER_ID_TOUCH_CALIBRATION_TIMEOUT: return LogTimerEvent(kLogInfo, timer);
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CCalibration::ShowProgress() {
    const auto progress = m_unseen.With([](auto& unseen) { return std::exchange(unseen, std::nullopt); });
    if (progress && progress->finished)
        Return();
    else if (progress)
        DrawCross(*progress);
}

void CCalibration::DrawCross(const Progress& progress) const {
    const GuiPoint at = kCalibrationOrder[progress.point].onScreen;
    const std::string remark = progress.retry && progress.point == 0
                                   ? "That was not exact. Once more."
                                   : Format("%d of %d", progress.point + 1, kCalibrationPoints);
    GuiComDrawCalibrationBack(remark.c_str());
    GuiComDrawCalibrationCross(at, progress.cross != Cross::Waiting);
    GuiUpdateScreen();
    AppDebug(kLogDebug, "DrawCross x - %d, y - %d, type - %d\n", at.x, at.y, static_cast<int>(progress.cross));
}

void CCalibration::Return() {
    GuiDrawFillRect(kScreenRect, GUI_COLOR_BLACK);
    GuiUpdateScreen();
    switch (m_returnApp.value_or(GUI_APP_ID_CALIBRATION)) {
    case GUI_APP_ID_RECORDING: PopupRecordStartWait()->Show(); return CalibrationRecordStartRequest();
    case GUI_APP_ID_LIST_SETTING: return ReturnToSettingFromCalibration();
    case GUI_APP_ID_SIMPLE_FACTORY: return GoToSimpleFactory();
    case GUI_APP_ID_NONE: return CalibrationDoneRequest();
    default: AppDebug(kLogError, "Touch Calibration is finished. but there is no return app. What???\n");
    }
}

void CCalibration::CalibrationThread(const char* device, const std::string& path, bool first) {
    AppDebug(kLogInfo, "start Thread(%d)\n", kRotate270);
    AppDebug.Framed(kLogInfo, '*', 52, "* Enter Touch Calibration Mode(%d)                 *", first);
    const auto panel = OpenPanel(device);
    if (!panel)
        return;
    AppDebug(kLogInfo, "xres = %d, yres = %d\n", board::kTouchWidth, board::kTouchHeight);

    for (bool retry = false; const auto readings = TakeReadings(*panel, retry); retry = true) {
        if (const auto calibration = CheckCalibration(*readings, AppDebug)) {
            Save(*calibration, path);
            AppDebug(kLogVerbose, "end Thread\n");
            return Report({.finished = true});
        }
        AppDebug(kLogInfo, "[Error] Invalid Calibration constants: %s\n", TouchCalibration().Constants().c_str());
        AppDebug(kLogError, "Calibration failed.\n");
    }
}

std::unique_ptr<board::TouchPanel> CCalibration::OpenPanel(const char* device) const {
    if (!device)
        AppDebug(kLogError, "TSLIB_TSDEVICE env error\n");
    auto panel = device ? board::TouchPanel::Open(device) : nullptr;
    if (panel && panel->Configure())
        return panel;
    AppDebug(kLogError, "ts %s open error\n", panel ? "config" : "device");
    return nullptr;
}

std::optional<TouchReadings> CCalibration::TakeReadings(board::TouchPanel& panel, bool retry) {
    TouchReadings readings;
    for (int point = 0; point < kCalibrationPoints; ++point) {
        const auto samples = TakePress(panel, {.point = point, .retry = retry});
        if (!samples)
            return std::nullopt;
        const int slot = kCalibrationOrder[point].slot;
        const auto [x, y] = readings[slot] = MedianOf(*samples);
        AppDebug(kLogInfo, "[%d/%d]Took %zu samples. (%d, %d)\n", slot, point, samples->size(), x, y);
    }
    return readings;
}

std::optional<std::vector<board::TouchSample>> CCalibration::TakePress(board::TouchPanel& panel, Progress progress) {
    if (!m_thread.SleepFor(kPauseBeforePoint))
        return std::nullopt;
    FlushTouchSamples(panel);
    Report(progress);

    std::vector<board::TouchSample> samples;
    while (const auto sample = NextSample(panel)) {
        const bool lifted = sample->pressure == 0;
        if (lifted && samples.empty())
            continue;
        if (lifted || samples.empty()) {
            progress.cross = lifted ? Cross::Released : Cross::Pressed;
            Report(progress);
        }

        // Some controllers report the release at no place.
        if (samples.size() < kMostSamples && (!lifted || (sample->x > 0 && sample->y > 0)))
            samples.push_back(*sample);
        if (lifted)
            return samples;
    }
    return std::nullopt;
}

std::optional<board::TouchSample> CCalibration::NextSample(board::TouchPanel& panel) const {
    while (board::WaitReadable(panel.fd(), board::kNever, m_thread.StopEvent())) {
        if (const auto sample = panel.ReadRaw())
            return sample;
        m_thread.SleepFor(kPauseBeforePoint);  // a device that has failed stays readable
    }
    return std::nullopt;
}

// A file that a power cut had left empty would pass for a calibration.
void CCalibration::Save(const TouchCalibration& calibration, const std::string& path) const {
    AppDebug(kLogInfo, "TSLIB_CALIBFILE - %s\n", path.c_str());
    if (ReplaceFile(path, calibration.Pointercal()))
        AppDebug(kLogInfo, "[Save] Calibration constants: %s\n", calibration.Constants().c_str());
    else
        AppDebug(kLogError, "[Error] Calibration file open error. error:%d(%s)\n", errno, ErrorText());
}

void CCalibration::Report(const Progress& progress) {
    m_unseen.Store(progress);
    GuiTimerCallback(GUI_TIMER_ID_TOUCH_CALIBRATION_PROGRESS);
}
