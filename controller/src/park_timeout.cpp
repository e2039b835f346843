#include "controller/src/park_timeout.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/events.h"
#include "controller/src/power_inputs.h"
#include "controller/src/record.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kAwakeAtFirst = 120s, kAwakeAfterWakeup = 10s, kNoTimeout = 0s;
constexpr board::Duration kRetryDuringEvent = 5s;

int Count(milliseconds time) { return static_cast<int>(time.count()); }

void LogContinuing() {
    LogFramed('=', "[Park Record] - Continue Park Time Out. Value - %d", Count(app.parkTimeoutValue));
}

void Disarm(const char* label) {
    KillTimer(APP_TIMER_ID_PARK_TIMEOUT);
    app.parkTimeoutInited = false;
    LogFramed('=', "[%s] - Park Time Out Disable.", label);
}

// For the kinds of parking that sleep. Those that record by the file end with their file.
milliseconds TimeBeforeSleep(milliseconds setting) {
    if (app.autoWakeupCheck)
        return app.autoWakeupDuration == kDefaultAutoWakeupSeconds ? kAwakeAfterWakeup : setting;
    AppDebug(kLogInfo, "settingValue(%d), AppGetSleepWakeupType(%d), firstParkStart(%d)\n", GetParkEventType(),
             app.sleepWakeupType, dashHubInfo.firstParkStart);
    if (!dashHubInfo.firstParkStart)
        return kAwakeAtFirst;
    if (app.sleepWakeupType != WAKEUP_OPTION_SENSOR || GetParkEventType() == PARK_TYPE_IMPACT_ONLY)
        return kAwakeAfterWakeup;
    return GetParkEventType() == PARK_TYPE_RADAR_MOTION ? std::chrono::floor<milliseconds>(kAwakeAfterRadar)
                                                        : kNoTimeout;
}

bool RecordsByTheFile(ParkType type) {
    return type == PARK_TYPE_TIMELAPSE || type == PARK_TYPE_RADAR_TIMELAPSE || type == PARK_TYPE_RADAR_CONTINUOUS;
}

void OnTimeoutWithLowVoltage(ParkType type) {
    AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT : parkType(%d), eventStatus(%d)\n", type, dashHubInfo.eventStatus);
    if (RecordsByTheFile(type) || IsEventRunning())
        AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT wait for finishing record.\n");
    else
        AppRecordStop({STOP_TYPE_LOW_VOLTAGE});

    // The end of a manual event does not look at the voltage.
    if (IsEventRunning())
        AppParkTimeoutCheckSoon();
}

void OnTimer() {
    const ParkType type = GetParkEventType();
    AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT\n");
    AppDebug(kLogInfo,
             "APP_TIMER_ID_PARK_TIMEOUT - parkType(%d), recordStatus(%d), recordMode(%d), eventStatus(%d), "
             "optionSensor(%d)\n",
             type, dashHubInfo.recordStatus, dashHubInfo.recordMode, dashHubInfo.eventStatus,
             drv.led->GetOptionSensorStatus());

    if (!IsPark()) {
        AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT : drive mode.\n");
    } else if (app.lowVoltage) {
        OnTimeoutWithLowVoltage(type);
    } else if (IsVoltageAtLimit()) {
        AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT waiting...\n");
        AppParkTimeoutCheckSoon();
    } else if (type < PARK_TYPE_IMPACT_ONLY) {
        AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT : Go to park of sleep(time cut(%d)).\n", type);
        app.parkSleepRequested = true;
        if (type == PARK_TYPE_MOTION && !IsEventRunning())
            AppRecordStop({STOP_TYPE_SLEEP});
    } else if (IsOptionSensorActive()) {
        AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT : option sensor is detected. so skip this.\n");
    } else if (IsRecorderActive() && RecordsByTheFile(type)) {
        AppDebug(kLogInfo, "APP_TIMER_ID_PARK_TIMEOUT now it's recording. so skip this.\n");
    } else {
        LogFramed('*', " Park Timeout ");
        AppUiCommand(APP_MSG_ID_UI_PARK_TIMEOUT);
    }
}

void OnParkTimeout(const SystemMessage& message) {
    constexpr char kName[] = "APP_MSG_ID_UI_BATTERY_PARK_TIMEOUT";
    AppDebug(kLogInfo, "app Ui msg : %s\n", kName);
    if (!IsRecorderActive())
        return AppLeaveForBattery(APP_MSG_ID_UI_PARK_TIMEOUT, kName, MICOM_CMD_PARK_TIME_OUT);

    if (!app.sleepWakeupMode) {
        SetRecordOffReason(OFF_REASON_PARK_END);
        drv.lcd->TurnOff();
        AppEventRequest(EVENT_REQUEST_MOTION);
        AppPlaySound(SOUND_BATTERY_CUT);
        AppPlayStopWait();
    } else if (IsEventRunning()) {
        AppDebug(kLogInfo, ">>>>> skip (%s) <<<<<\n", kName);
        if (IsPark())
            StartTimer(APP_TIMER_ID_PARK_TIMEOUT, kRetryDuringEvent);
        return;
    }
    const bool byUser = message.id == APP_MSG_ID_UI_BATTERY_PARK_TIMEOUT;
    const bool pause = GetSleepMode() > 0 || byUser || GetParkEventType() < PARK_TYPE_IMPACT_ONLY;
    AppRecordStop({pause ? STOP_TYPE_SLEEP : STOP_TYPE_PARK_TIMEOUT});
}

void OnParkToSleep() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_PARK_TO_SLEEP(recordMode:%d)\n", dashHubInfo.recordMode);
    AppUiCommand(APP_MSG_ID_UI_BATTERY_PARK_TIMEOUT);
}

void OnAlarm() {
    if (!IsPark() || std::exchange(app.parkSleepRequested, true))
        return;
    AppDebug(kLogInfo, "Go to park of sleep(time cut(%d)).\n", GetParkEventType());
    if (GetParkEventType() == PARK_TYPE_RADAR_MOTION && !IsEventRunning()) {
        KillTimer(APP_TIMER_ID_PARK_TIMEOUT);
        AppRecordStop({STOP_TYPE_SLEEP});
    }
}

void OnRadarClear() {
    if (dashHubInfo.firstParkStart && GetParkEventType() > PARK_TYPE_IMPACT_ONLY)
        AppParkTimeoutRestart(kAwakeAfterRadar);
}

// A file is complete: the moment to sleep for `endsHere`, the kind of parking that writes such files.
void OnFileComplete(const SystemMessage& message, ParkType endsHere, const char* announcement) {
    LogWithFileName(message);
    if (app.parkSleepRequested)
        return IsEventRunning() ? void() : AppRecordStop({STOP_TYPE_SLEEP});

    const ParkType type = GetParkEventType();
    const int radar = drv.led->GetOptionSensorStatus();
    AppDebug(kLogInfo, "app Ui msg : recordMode(%d), parkType(%d), optionSensorStatus(%d), eventStatus(%d)\n",
             dashHubInfo.recordMode, type, radar, dashHubInfo.eventStatus);
    if (!IsPark())
        return;
    if (!IsEventRunning() && radar <= 0 && IsRecorderActive() && type == endsHere && message.Text().ends_with(".avi")) {
        AppDebug(kLogInfo, "app Ui msg : %s & Sleep Mode Start \n", announcement);
        SetRecordOffReason(OFF_REASON_PARK_END);
        AppRecordStop({STOP_TYPE_SLEEP});
    }
    AppDebug(kLogInfo, "sleepWakeupMode(%d), parkType(%d), optionSensorStatus(%d)\n", app.sleepWakeupMode, type, radar);
    if (type > PARK_TYPE_IMPACT_ONLY && app.sleepWakeupMode && radar > 0) {
        if (!IsEventRunning())
            AppSetLedByParkType(type);
        AppStayAwakeForRadar();
    }
}

}  // namespace

void AppStartParkTimeout(RecordMode mode) {
    AppDebug(kLogInfo, "[Park Record] AppStartParkTimeout - recordMode(%d), park_timeout_inited(%d)\n", mode,
             app.parkTimeoutInited);
    if (mode != RECORD_MODE_PARK)
        return Disarm("Drive Record");
    if (app.parkTimeoutInited) {
        if (GetParkEventType() < PARK_TYPE_IMPACT_ONLY)
            StartTimer(APP_TIMER_ID_PARK_TIMEOUT, app.parkTimeoutValue);
        return LogContinuing();
    }

    milliseconds time = GetParkOffTimeValue();
    AppDebug(kLogInfo, "[Park Record] AppStartParkTimeout - value(%d)\n", Count(time));
    if (GetSleepMode() > 0 && GetParkEventType() >= PARK_TYPE_IMPACT_ONLY)
        time = TimeBeforeSleep(time);
    if (app.fixedParkTimeout > 0s) {
        time = app.fixedParkTimeout;
        LogFramed('=', "[Park Record] - Timeout value is set:%d", Count(time));
    }
    app.parkTimeoutValue = time;
    app.parkTimeoutInited = true;
    StartTimer(APP_TIMER_ID_PARK_TIMEOUT, time);
    if (time == kNoTimeout)
        LogFramed('=', "[Park Record] - Park Time Out Disable. Setting value is disble.");
    else
        LogFramed('=', "[Park Record] - Start Park Time Out. Value - %d", Count(time));
}

void AppStopParkTimeout() { Disarm("Record Stop"); }

void AppParkTimeoutSettingChanged(milliseconds previousParkOffTime) {
    if (!IsPark())
        return AppStopParkTimeout();
    if (GetParkOffTimeValue() == previousParkOffTime)
        return LogContinuing();
    app.parkTimeoutInited = false;
    AppStartParkTimeout(RECORD_MODE_PARK);
}

void AppParkTimeoutRestart(board::Duration period) {
    if (GetSleepMode() > 0)
        StartTimer(APP_TIMER_ID_PARK_TIMEOUT, period);
}

void AppStayAwakeForRadar() {
    KillTimer(APP_TIMER_ID_PARK_TIMEOUT);
    app.parkTimeoutInited = true;
}

bool IsVoltageAtLimit() { return drv.battery->GetVoltage() <= drv.battery->GetLowVoltageLimit(); }

void AppParkTimeoutCheckSoon() { StartTimer(APP_TIMER_ID_PARK_TIMEOUT, 1s); }

Handlers ParkTimeoutHandlers() {
    return {
        {
            {APP_MSG_ID_UI_PARK_TIMEOUT, OnParkTimeout, kOwnLine},
            {APP_MSG_ID_UI_BATTERY_PARK_TIMEOUT, OnParkTimeout, kOwnLine},
            {APP_MSG_ID_UI_PARK_TO_SLEEP, OnParkToSleep, kOwnLine},
            {APP_MSG_ID_UI_RTC_INTERRUPT, OnAlarm},
            {APP_MSG_ID_UI_OPTION_SENSOR_ACT, OnRadarClear},
            {APP_MSG_ID_UI_ENCODING_PARK_TIMELAPSE_STOPPED,
             [](const SystemMessage& message) { OnFileComplete(message, PARK_TYPE_RADAR_TIMELAPSE, "Timelapse Stop"); },
             kOwnLine},
            {APP_MSG_ID_UI_ENCODING_INF_REC_DONE,
             [](const SystemMessage& message) { OnFileComplete(message, PARK_TYPE_RADAR_CONTINUOUS, "Park INF STop"); },
             kOwnLine},
        },
        {{APP_TIMER_ID_PARK_TIMEOUT, kOnce, OnTimer}},
    };
}
