// The endurance tests: a trigger file starts a timer, and the timer plays the user, the road or the ignition.
#include <random>

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/trigger_files.h"
#include "controller/src/utilities.h"

namespace {

using File = const TriggerFile&;

// Seconds, where the file gives none.
constexpr int kEventPeriod = 50, kRandomMin = 10, kRandomMax = 50, kTouchPeriod = 50;
constexpr int kRestartPeriod = 90, kResetAfter = 120, kParkChangePeriod = 300;

AutoTests& tests = app.autoTests;

void Start(AppTimerId timer, int seconds) { StartTimer(timer, seconds * 1s); }

// Events

void PostNextEvent() {
    if (!IsRecording())
        return;
    if (tests.eventKind == AUTO_EVENT_MANUAL) {
        AppUiCommand(APP_MSG_ID_UI_MANUAL_BY_TEST);
        tests.eventKind = AUTO_EVENT_MOTION;
    } else if (tests.eventKind == AUTO_EVENT_MOTION && IsPark()) {
        AppUiCommand(APP_MSG_ID_UI_MOTION_REQUEST);
        tests.eventKind = AUTO_EVENT_GSENSOR_AGAIN;
    } else {
        AppUiCommand(APP_MSG_ID_UI_GSENSOR_EVENT);
        if (tests.eventKind != AUTO_EVENT_GSENSOR_ONLY)
            tests.eventKind = AUTO_EVENT_MANUAL;
    }
}

void StartEvents(File file, AutoEventKind kind) {
    const int period = file.Number(0, kEventPeriod);
    tests.eventKind = kind;
    Start(APP_TIMER_ID_AUTO_EVENT, period);
    AppDebug(kLogInfo, "Auto Event Generate. %s, Type:%x, Duration:%d\n", file.path(), kind, period);
}

void OnEvent() {
    LogFramed('+', " Auto Event(recordStatus:%d, type:%x)", dashHubInfo.recordMode, tests.eventKind);
    PostNextEvent();
}

int StartRandomWait() {
    static std::minstd_rand random(static_cast<unsigned>(board::WallSeconds()));
    const int seconds = std::max(std::uniform_int_distribution(tests.randomMin, tests.randomMax - 1)(random), 1);
    Start(APP_TIMER_ID_RANDOM_EVENT, seconds);
    return seconds;
}

void StartRandomEvents(File file) {
    const int shortest = file.Number(0, kRandomMin), longest = file.Number(1, kRandomMax);
    tests.randomMin = shortest < longest ? shortest : kRandomMin;
    tests.randomMax = shortest < longest ? longest : kRandomMax;
    tests.eventKind = AUTO_EVENT_GSENSOR;
    AppDebug(kLogInfo, "Random Event Generate. %s, Type:%d, Min:%d, Max:%d, duration:%d\n", file.path(),
             tests.eventKind, tests.randomMin, tests.randomMax, StartRandomWait());
}

void OnRandomEvent() {
    LogFramed('+', " Random Auto Event(recordStatus:%d, type:%d duration:%d)", dashHubInfo.recordMode, tests.eventKind,
              StartRandomWait());
    PostNextEvent();
}

// The panel

void StartTouches(File file) {
    const int period = file.Number(0, kTouchPeriod);
    tests.touchX = file.Number(1, 0);
    tests.touchY = file.Number(2, 0);
    Start(APP_TIMER_ID_AUTO_TOUCH, period);
    AppDebug(kLogInfo, "Auto Touch Generate. %s, %d X %d, Duration:%d\n", file.path(), tests.touchX, tests.touchY,
             period);
}

void OnTouch() {
    LogFramed('+', " Auto Touch(recordStatus:%d, %d X %d)", dashHubInfo.recordStatus, tests.touchX, tests.touchY);
    AppGuiParam2Command(IPC_MSG_ID_DASHVIEW_TOUCH_INPUT, tests.touchX, tests.touchY);
}

void StartLcdTest(File file) {
    constexpr int kShortest = 10, kUsual = 20, kLongest = 1000;
    const int asked = file.Number(0, kUsual), period = asked < kShortest ? kUsual : std::min(asked, kLongest);
    AppDebug(kLogInfo, "LCD OnOff Time Set:%d\n", period);
    Start(APP_TIMER_ID_LCD_TEST, period);
}

// The modes

void StartParkChanges(File file) {
    const int period = file.Number(0, kParkChangePeriod);
    tests.parkChangeMode = dashHubInfo.recordMode;
    Start(APP_TIMER_ID_AUTO_PARK_CHANGE, period);
    AppDebug(kLogInfo, "Auto Park Change Generate. %s, Type:%d, Duration:%d\n", file.path(), tests.parkChangeMode,
             period);
}

void OnParkChange() {
    if (!IsRecording())
        return;
    const bool toPark = tests.parkChangeMode == RECORD_MODE_DRIVE;
    tests.parkChangeMode = toPark ? RECORD_MODE_PARK : RECORD_MODE_DRIVE;
    LogFramed('+', " Auto Change:%s ", toPark ? "Drive -> Park" : "Park -> Drive");
    AppUiCommand(toPark ? APP_MSG_ID_UI_BATTERY_ACC_OUT : APP_MSG_ID_UI_BATTERY_ACC_IN);
}

// These strain the recorder, and want to see it fail.
int StartStrain(AppTimerId timer, int seconds) {
    app.encoderTestMode = true;
    Start(timer, seconds);
    return seconds;
}

void StartStartsAndStops(File file) {
    tests.startAfter = file.Number(0, kRestartPeriod);
    tests.stopAfter = StartStrain(APP_TIMER_ID_AUTO_START_STOP, file.Number(1, kRestartPeriod));
    AppDebug(kLogInfo, "Auto Record startstop Generate. %s, Start:%d, Stop:%d\n", file.path(), tests.startAfter,
             tests.stopAfter);
}

void OnStartOrStop() {
    const bool stop = IsRecording();
    Start(APP_TIMER_ID_AUTO_START_STOP, stop ? tests.startAfter : tests.stopAfter);
    LogFramed('+', " Auto StartStop:%s ", stop ? "Start -> Stop" : "Stop -> Start");
    if (stop)
        AppUiCommand(IsPark() ? APP_MSG_ID_UI_PARK_STOP : APP_MSG_ID_UI_DRIVE_STOP);
    else
        AppUiCommand(IsPark() ? APP_MSG_ID_UI_PARK_START_REQUEST : APP_MSG_ID_UI_DRIVE_START_REQUEST);
}

void StartRestarts(File file) {
    AppDebug(kLogInfo, "Auto Record restart Generate. %s, Sduration:%d\n", file.path(),
             StartStrain(APP_TIMER_ID_AUTO_RESTART, file.Number(0, kRestartPeriod)));
}

void OnRestart() {
    LogFramed('+', " Auto Re-start ");
    if (!IsPark())
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RESTART);
    else if (!IsTimerStart(APP_TIMER_ID_AUTO_PARK_CHANGE))
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_RESTART);
}

void StartChannelChanges(File file) {
    AppDebug(kLogInfo, "Auto Record channel change Generate. %s, duration:%d\n", file.path(),
             StartStrain(APP_TIMER_ID_AUTO_CHANNEL_CHANGE, file.Number(0, kRestartPeriod)));
}

void OnChannelChange() {
    auto& connected = dashCaptureInfo.rearStatus.rearConnect;
    connected[0] = drv.rearCam->GetRearStatus(0) && !connected[0];
    connected[1] = false;
    LogFramed('+', " Auto Channel Change: 1:%d, 2:%d ", connected[0], connected[1]);
    AppRecordStop({IsPark() ? STOP_TYPE_RESTART_PARK : STOP_TYPE_RESTART_DRIVE});
}

void StartReset(File file) {
    AppDebug(kLogInfo, "Auto Reset Generate. %s, Value:%d\n", file.path(),
             StartStrain(APP_TIMER_ID_AUTO_RESET, file.Number(0, kResetAfter)));
}

void OnReset() {
    LogFramed('+', " Auto Reset:Send DC-OUT ");
    AppUiCommand(APP_MSG_ID_UI_BATTERY_DC_OUT);
}

// The recorder plays this one by itself: pairs of lines, a mode and its seconds.
void SendRecordChanges(File file) {
    constexpr int kFewest = 2, kMost = 10;
    struct {
        int32_t count = 0, current = 0;
        struct {
            FixedText<8> mode;
            int32_t seconds;
        } steps[kMost]{};
    } plan;
    for (size_t line = 0; line + 1 < file.lines().size() && plan.count < kMost; line += 2) {
        plan.steps[plan.count].mode = file.lines()[line];
        plan.steps[plan.count++].seconds = file.Number(line + 1, 0);
    }
    if (plan.count >= kFewest) {
        AppRecordUserDataCommand(IPC_MSG_ID_DASHCAPTURE_TEST_REC_CHANGE, BytesOf(plan));
        for (int step = 0; step < plan.count && plan.steps[step].seconds != 0; ++step)
            AppDebug(kLogInfo, "AUTO-REC-CHANGE [%d] %s : %d sec\n", step, plan.steps[step].mode.str().c_str(),
                     plan.steps[step].seconds);
    }
    AppDebug(kLogInfo, "AUTO-REC-CHANGE : Auto Record Change Started. %s\n", file.path());
}

// Driver assistance, in the order of the file's lines

struct WarningTest {
    AppTimerId timer;
    const char* key;
    const char* name;
    AppMsgId warning;
};

constexpr WarningTest kWarningTests[] = {
    {APP_TIMER_ID_AUTO_LDWS, "ldws", "LDWS", APP_MSG_ID_UI_LDWS_LEFT},
    {APP_TIMER_ID_AUTO_STOP_GO, "stopngo", "Stop&Go", APP_MSG_ID_UI_STOP_GO},
    {APP_TIMER_ID_AUTO_RCWS, "rcws", "RCWS", APP_MSG_ID_UI_RCWS},
    {APP_TIMER_ID_AUTO_FCWS, "fcws", "FCWS", APP_MSG_ID_UI_FCWS},
    {APP_TIMER_ID_AUTO_SIGNAL, "tlds", "SIGNAL", APP_MSG_ID_UI_SIGNAL},
};

void StartWarnings(File file) {
    for (size_t line = 0; const WarningTest& test : kWarningTests) {
        const int seconds = file.Number(line++, 0);
        AppDebug(kLogInfo, "auto adas %s duration :%lld msec\n", test.key, seconds * 1000LL);
        Start(test.timer, seconds);
    }
}

void OnWarning(const WarningTest& test) {
    LogFramed('+', " Auto %s ", test.name);
    const bool right = test.warning == APP_MSG_ID_UI_LDWS_LEFT && std::exchange(tests.ldwsRight, !tests.ldwsRight);
    AppUiCommand(right ? APP_MSG_ID_UI_LDWS_RIGHT : test.warning);
}

constexpr Trigger kTriggers[] = {
    {"autoevent.txt", [](File file) { StartEvents(file, AUTO_EVENT_GSENSOR); }},
    {"autogsensor.txt", [](File file) { StartEvents(file, AUTO_EVENT_GSENSOR_ONLY); }},
    {"randomevent.txt", StartRandomEvents},
    {"autotouch.txt", StartTouches},
    {"autopark.txt", StartParkChanges},
    {"autostartstop.txt", StartStartsAndStops},
    {"autorestart.txt", StartRestarts},
    {"autoch.txt", StartChannelChanges},
    {"autoreset.txt", StartReset},
    {"autoadas.txt", StartWarnings},
    {"autolcd.txt", StartLcdTest},
    {"autorecchange.txt", SendRecordChanges},
};

}  // namespace

void AppAutoTestStart(const TriggerFile& file) {
    const std::string_view path = file.path(), name = path.substr(path.rfind('/') + 1);
    if (const auto test = std::ranges::find(kTriggers, name, &Trigger::name); test != std::end(kTriggers))
        test->present(file);
}

Handlers AutoTestHandlers() {
    Handlers handlers{
        .timers = {
            {APP_TIMER_ID_AUTO_EVENT, kRepeating, OnEvent},
            {APP_TIMER_ID_RANDOM_EVENT, kRepeating, OnRandomEvent},
            {APP_TIMER_ID_AUTO_TOUCH, kRepeating, OnTouch},
            {APP_TIMER_ID_LCD_TEST, kRepeating, [] { AppGuiCommand(IPC_MSG_ID_DASHVIEW_LCD_ON_OFF_TEST); }},
            {APP_TIMER_ID_AUTO_PARK_CHANGE, kRepeating, OnParkChange},
            {APP_TIMER_ID_AUTO_START_STOP, kRepeating, OnStartOrStop},
            {APP_TIMER_ID_AUTO_RESTART, kRepeating, OnRestart},
            {APP_TIMER_ID_AUTO_CHANNEL_CHANGE, kRepeating, OnChannelChange},
            {APP_TIMER_ID_AUTO_RESET, kOnce, OnReset},
        }};
    for (const WarningTest& test : kWarningTests)
        handlers.timers.push_back({test.timer, kRepeating, [&test] { OnWarning(test); }});
    return handlers;
}
