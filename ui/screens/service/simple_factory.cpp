#include "ui/screens/service/simple_factory.h"

#include "common/text.h"
#include "platform/board/node.h"
#include "platform/board/sound.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/draw.h"

namespace {

constexpr board::Duration kRefreshPeriod = 1s, kLoopbackTime = 1s;
constexpr int kRefreshesPerSpeakerTest = 5;
constexpr float kLowestVolts = 10.0f;

// Left, right and centre.
constexpr GuiPoint kTargets[] = {{50, 50}, {kPanelWidth - 50, 50}, {kPanelWidth / 2, kPanelHeight / 2}};
constexpr int kTargetReach = 20, kMarkerSize = 6;

constexpr GuiRect kLowerHalf{0, kPanelHeight / 2, kPanelWidth, kPanelHeight / 2};
constexpr GuiColorId kBars[] = {GUI_COLOR_WHITE, GUI_COLOR_RED, GUI_COLOR_GREEN, GUI_COLOR_BLUE, GUI_COLOR_YELLOW};
constexpr int kBarWidth = 30;

// Eight lines fit in the lower half. The last two stand above it, left of the centre target.
constexpr int kLineHeight = kFontSmall, kLinesBelow = 8, kFirstLineY = kLowerHalf.y + 5, kValueX = 100;
constexpr GuiRect kSpillArea{0, kLowerHalf.y - 2 * kLineHeight - 4, 140, 2 * kLineHeight + 4};
constexpr GuiTextStyle kText{.size = kFontSmall, .horizontal = GUI_ALIGN_LEFT};

const char* Verdict(bool good) { return good ? "OK" : "--"; }
const char* Presence(bool in) { return in ? ": IN" : ": OUT"; }

std::string RtcText(const DashHubInfo& hub) {
    if (hub.rtcType == RTC_TYPE_INTERNAL)
        return ": ----/--/-- --:--:--(Ext RTC Error)";
    const auto [year, month, day, hour, minute, second] = hub.rtcTime;
    return Format(": %04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
}

void SetMicrophoneLoopback(bool on) {
    const auto opened = board::Mixer::Open();
    if (const auto* mixer = std::get_if<board::Mixer>(&opened))
        mixer->SetSwitch("SPXMIX Mixer Mic1", board::Mixer::Direction::Playback, on);
}

int LineY(int line) {
    return line < kLinesBelow ? kFirstLineY + line * kLineHeight
                              : kSpillArea.y + 2 + (line - kLinesBelow) * kLineHeight;
}

// A value that is too long for its column moves left.
GuiRect ValueArea(int line, const std::string& value) {
    const int width = std::min(GuiGetStringWidth(value, kText), kPanelWidth);
    return {std::min(kValueX, kPanelWidth - width), LineY(line), width, kLineHeight};
}

void DrawPage(const std::vector<CSimpleFactory::Line>& lines) {
    GuiDrawFillRect(kLowerHalf, GUI_COLOR_BLACK);
    GuiDrawFillRect(kSpillArea, GUI_COLOR_BLACK);
    for (int x = kPanelWidth - kBarWidth * std::ssize(kBars); const GuiColorId color : kBars) {
        GuiDrawFillRect({x, kLowerHalf.y, kBarWidth, kLowerHalf.height}, color);
        x += kBarWidth;
    }

    // White could not be read on the bars. The lines overlap a little, so all grounds come before any text.
    for (int line = 0; line < std::ssize(lines); ++line) {
        GuiRect ground = ValueArea(line, lines[line].value);
        ground.height += 2;
        GuiDrawFillRect(ground, GUI_COLOR_BLACK);
    }
    for (int line = 0; line < std::ssize(lines); ++line) {
        GuiDrawStringAlign({0, LineY(line), kPanelWidth, kLineHeight}, lines[line].label, kText);
        GuiDrawStringAlign(ValueArea(line, lines[line].value), lines[line].value, kText);
    }

    for (const auto [x, y] : kTargets)
        GuiDrawFillRect({x - kMarkerSize / 2, y - kMarkerSize / 2, kMarkerSize, kMarkerSize}, GUI_COLOR_RED);
    GuiUpdateScreen();
}

}  // namespace

void CSimpleFactory::Reload() {
    GuiDirectDrawClear(kScreenRect);
    const DashHubInfo& hub = GuiGetDashHubInfo();
    m_lastG = {hub.gsensorX, hub.gsensorY, hub.gsensorZ};
    m_gsensorSeen = false;
    m_refreshCount = 0;
    Refresh();

    StartTimer(GUI_TIMER_ID_FACTORY_UPDATE, kRefreshPeriod);

    // The way here passes no Exit() of the notices.
    KillTimer(GUI_TIMER_ID_POWERONUPDATE);
    KillTimer(GUI_TIMER_ID_UPGRADEUPDATE);
    m_exit = false;
}

void CSimpleFactory::Exit() {
    CApplicationBase::Exit();
    KillTimer(GUI_TIMER_ID_FACTORY_UPDATE);
    if (IsTimerStart(GUI_TIMER_ID_FACTORY_MIC_TEST))
        SetMicrophoneLoopback(false);
    KillTimer(GUI_TIMER_ID_FACTORY_MIC_TEST);
}

void CSimpleFactory::onTimerEvent(GuiTimerId timer) {
    switch (timer) {
    case GUI_TIMER_ID_FACTORY_UPDATE: LogTimerEvent(kLogTrace, timer); return Refresh();
    case GUI_TIMER_ID_FACTORY_MIC_TEST:
        LogTimerEvent(kLogTrace, timer);
        KillTimer(timer);
        return SetMicrophoneLoopback(false);
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CSimpleFactory::onMouseEvent(const GuiMouseEvent& event) {
    LogMouseEvent(event, event.IsRelease() ? kLogInfo : kLogVerbose);
    if (!event.IsRelease())
        return;
    for (size_t target = 0; const auto [x, y] : kTargets) {
        const GuiRect reach{x - kTargetReach, y - kTargetReach, 2 * kTargetReach + 1, 2 * kTargetReach + 1};
        m_targetHit[target++] |= GuiRectContains(reach, event.x, event.y);
    }
    m_tapped = true;
    SetMicrophoneLoopback(true);
    StartTimer(GUI_TIMER_ID_FACTORY_MIC_TEST, kLoopbackTime);
}

void CSimpleFactory::Refresh() {
    const std::vector<Line> lines = TakeReadings();
    for (const auto& [label, value] : lines)
        AppDebug(kLogTrace, "%s%s\n", label, value.c_str());
    DrawPage(lines);

    if (m_refreshCount == 0)
        GuiSendUiMessage(GUI_MSG_ID_UI_SPEAKER_TEST);
    m_refreshCount = (m_refreshCount + 1) % kRefreshesPerSpeakerTest;
}

std::vector<CSimpleFactory::Line> CSimpleFactory::TakeReadings() {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    const auto mark = [this](int target) { return m_targetHit[target] ? "O" : "X"; };
    return {
        {" F/W Version", Format(": %s", kFirmwareVersion)},
        {" RTC", RtcText(hub)},
        {" SD", Presence(board::NodeExists("/dev/mmcblk0") || board::NodeExists("/dev/mmcblk0p1"))},
        {" TOUCH", Format(": %s(L:%s, R:%s, C:%s)", Verdict(m_tapped), mark(0), mark(1), mark(2))},
        {" GSensor", TakeGsensorReading()},
        {" GPS", Format(": %s", Verdict(hub.gpsStatus > GPS_STATUS_NONE))},
        {" Voltage", Format(": %s(%2.1fV)", Verdict(hub.voltageLevel > kLowestVolts), hub.voltageLevel)},
        {" Temperature", Format(": %s(%d'C)", Verdict(hub.temperature > 0), hub.temperature)},
        {" ACC", Presence(hub.rawAccStatus > 0)},
        {" Rear", Presence(hub.rawRearStatus[0] > 0)},
    };
}

std::string CSimpleFactory::TakeGsensorReading() {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    const Acceleration previous = std::exchange(m_lastG, {hub.gsensorX, hub.gsensorY, hub.gsensorZ});
    m_gsensorSeen = m_gsensorSeen || previous != m_lastG;
    return m_gsensorSeen ? Format(": OK(X:%+1.2fG,Y:%+1.2fG,Z:%+1.2fG)", previous[0], previous[1], previous[2])
                         : ": --";
}
