// What follows when the recorder reports that it has started, stopped or changed its mode.
#include "controller/src/record_reports.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/log_options.h"
#include "controller/src/park_event_file.h"
#include "controller/src/park_timeout.h"
#include "controller/src/power_off.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/os/history.h"
#include "platform/settings/recording.h"

namespace {

// The picture settles after a wake-up, and would be taken for motion.
constexpr board::Duration kMotionSkipAfterRadar = 3s, kMotionSkipAfterKey = 5s;

// The wait, in milliseconds, that goes with an image-processor setting; the first after a start waits longer.
constexpr int32_t kFirstIspWaitMs = 2000, kIspWaitMs = 1000;

void OnRadarWakeup(ParkType type) {
    if (type >= PARK_TYPE_RADAR_TIMELAPSE) {
        constexpr const char* kNames[] = {"timelapse", "inf", "motion"};
        AppDebug(kLogInfo, "option sensor %s wake-up. \n", kNames[type - PARK_TYPE_RADAR_TIMELAPSE]);
        app.optionSensorMotionSkip = true;
        StartTimer(APP_TIMER_ID_MOTION_SKIP, kMotionSkipAfterRadar);
    }
    if (type == PARK_TYPE_RADAR_MOTION)
        AppParkTimeoutRestart(kAwakeAfterRadar);
    AppUiCommand(APP_MSG_ID_UI_OPTION_SENSOR);
}

// Only now can what woke the board be recorded.
void FollowUpWakeup() {
    AppDebug(kLogInfo, "[Elapse Encoder Start] time: %ssec, wakeuptype:%d\n", UptimeText().c_str(),
             app.sleepWakeupType);
    if (app.sleepWakeupType == WAKEUP_GSENSOR)
        AppUiCommand(APP_MSG_ID_UI_GSENSOR_EVENT);
    else if (app.sleepWakeupType == WAKEUP_MOTION)
        AppDebug(kLogInfo, "Motion wake-up. motion event skip\n");
    else if (app.sleepWakeupType == WAKEUP_OPTION_SENSOR)
        OnRadarWakeup(GetParkEventType());
    if (GetParkEventType() == PARK_TYPE_MOTION && app.optionSensorMotionSkip)
        StartTimer(APP_TIMER_ID_MOTION_SKIP, kMotionSkipAfterKey);
    AppSetSleepWakeupMode(true, WAKEUP_NONE);
}

void AllowSleep() {
    if (GetSleepMode() > 0)
        AppSetSleepWakeupMode(true, WAKEUP_NONE);
}

void OnParkStarted() {
    DeviceDrvSetRecordMode(RECORD_MODE_PARK);
    if (app.firstEnterSleep || (app.wakeupType != WAKEUP_GSENSOR && app.wakeupType != WAKEUP_MOTION))
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_REQUEST_FILE_DATA);

    const bool parksAsleep = !GetAutoParkValue() || GetParkEventType() >= PARK_TYPE_IMPACT_ONLY;
    if (app.sleepWakeupMode)
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_START_SLEEP);
    else if (dashHubInfo.menuOn)
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_RECORD_MENU_ON);
    else if (app.firstEnterSleep && parksAsleep)
        drv.lcd->TurnOff();
    else
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_START);
    dashHubInfo.menuOn = false;

    AllowSleep();
    if (GetSleepMode() > 0 && !dashHubInfo.firstParkStart && parksAsleep) {
        KillTimer(APP_TIMER_ID_PARK_TIMEOUT);
        AppUiCommand(APP_MSG_ID_UI_PARK_TIMEOUT);
    }
}

void AnnounceDrive() {
    if (drv.audio->GetPlayId() == SOUND_START_DRIVE)
        AppPlayOneOfPair(SOUND_START_DRIVE, SOUND_STOP_RECORD);
    else if (dashHubInfo.gsensorCalibration == GSENSOR_CALIBRATION_NONE)
        AppPlaySound(GetDriveTypeValue() > 0 ? SOUND_PARK_TIMELAPSE : SOUND_START_DRIVE);
}

void OnDriveStarted(bool silent) {
    if (app.wakeupType == WAKEUP_DRIVE && drv.lcd->IsOff()) {
        app.wakeupType = WAKEUP_NONE;
        AppLcdOnAsSet();
    }
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_REQUEST_FILE_DATA);
    dashHubInfo.autoLcdOffEnable = false;
    DeviceDrvSetRecordMode(RECORD_MODE_DRIVE);
    if (!silent)
        AnnounceDrive();
    AppShowDriveScreen();
}

void OnStarted(const SystemMessage& message) {
    if (!dashHubInfo.settingApplied) {
        AppDebug(kLogError, "[Wake-up Error] Encoder inited too fast. resend it.\n");
        app.heldStartReport = static_cast<AppMsgId>(message.id);
        return;
    }
    if (app.sleepWakeupMode)
        FollowUpWakeup();

    DeviceDrvPowerCtrlOn();
    const int mute = std::exchange(dashCaptureInfo.returnMute, kStartAloud);
    drv.battery->BatteryMonitorEnable();
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_ENCODING_STARTED(returnMute:%d)\n", mute);
    KillTimer(APP_TIMER_ID_START_WAIT);
    if (IsPark())
        OnParkStarted();
    else
        OnDriveStarted(mute != kStartAloud);

    dashHubInfo.firstParkStart = true;
    AppUserDataUpdate();
    history_restart();
    if (dashHubInfo.gpsStatus == GPS_STATUS_RECEIVING && !std::exchange(app.gpsReceiveAnnounced, true))
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_GPS_RECEIVE_OK);
    AppEnableKeys();
}

void OnErrorRestarted() {
    DeviceDrvPowerCtrlOn();
    dashCaptureInfo.returnMute = kStartAloud;
    AppDebug(kLogError, "[ERROR] Recording was restarted. There is no notification. Be silent!!!\n");
    KillTimer(APP_TIMER_ID_START_WAIT);
    DeviceDrvSetRecordMode(dashHubInfo.recordMode);
    AppUserDataUpdate();
}

// The recorder has gone into the mode by itself, without a stop.
void GoOnIn(RecordMode mode) {
    dashHubInfo.recordMode = mode;
    SetRecordStatus(RECORD_STATUS_RECORDING);
    DeviceDrvSetRecordMode(mode);
    drv.battery->BatteryMonitorEnable();
    if (IsPark())
        AllowSleep();
    else
        dashHubInfo.autoLcdOffEnable = false;
    AppGuiCommand(IsPark() ? IPC_MSG_ID_DASHVIEW_PARK_START : IPC_MSG_ID_DASHVIEW_DRIVE_START);
    drv.key->Enable();
}

void OnParkToDriveDone() {
    AppParkEventDelete();
    GoOnIn(RECORD_MODE_DRIVE);
    AppPlaySound(SOUND_START_DRIVE);
    drv.log->BootLog(false, BOOT_LOG_PARK_TO_DRIVE);
}

void OnDriveToParkDone() {
    AppParkEventLoad(true);
    GoOnIn(RECORD_MODE_PARK);
    drv.log->BootLog(false, BOOT_LOG_DRIVE_TO_PARK);
}

void OnIspSet(int mode) {
    const int32_t waitMs = std::exchange(dashHubInfo.ispWait, false) ? kFirstIspWaitMs : kIspWaitMs;
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_ENCODING_ISP_SET mode:%d, wait time:%d\n", mode, waitMs);
    AppRecordUserDataCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_ISP_UPDATED, BytesOf(waitMs));
}

void OnFileCount(int count) { AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_ENCODING_FILECOUNT(%d)\n", count); }

}  // namespace

void AppUserDataUpdate() {
    if (!dashCaptureInfo.userDataEnable || dashCaptureInfo.userDataRate <= 0)
        return drv.userData->Disable();
    constexpr int kHighestRate = 100;
    drv.userData->SetCallback(AppUserDataCallback);
    drv.userData->SetInfo(std::min(dashCaptureInfo.userDataRate, kHighestRate), GetSensorSettingValue().nightVision);
    drv.userData->Enable();
}

void AppShowDriveScreen() {
    AppGuiCommand(dashHubInfo.menuOn ? IPC_MSG_ID_DASHVIEW_RECORD_MENU_ON : IPC_MSG_ID_DASHVIEW_DRIVE_START);
    dashHubInfo.menuOn = false;
}

void AppRecorderStopped(AppMsgId report) {
    const StopType type = app.stopRequestType;
    AppDebug(kLogInfo, "app Ui msg : %s(%d)\n", AppMsgName(report), type);
    SetRecordStatus(RECORD_STATUS_STOPPED);
    drv.userData->Disable();
    AppLogOptionStop({});
    history_suspend();

    AppRecordStopDone();
    if (app.result)
        AppPowerOffAfterStop(
            type, report == APP_MSG_ID_UI_ENCODING_STOPPED && app.result->command == MICOM_CMD_VOLTAGE_CUT_OFF
                      ? kWithNotice
                      : kQuietly);
    else
        AppEnableKeys();
}

Handlers RecordReportHandlers() {
    return {{
        {APP_MSG_ID_UI_ENCODING_STARTED, OnStarted, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_DRIVE_STARTED, OnStarted, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_PARK_STARTED, OnStarted, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_ERROR_RESTARTED, OnErrorRestarted},
        {APP_MSG_ID_UI_ENCODING_STOPPED, [] { AppRecorderStopped(APP_MSG_ID_UI_ENCODING_STOPPED); }, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_PARK_TO_DRIVE_DONE, OnParkToDriveDone},
        {APP_MSG_ID_UI_ENCODING_DRIVE_TO_PARK_DONE, OnDriveToParkDone},
        {APP_MSG_ID_UI_ENCODING_DRIVE_RESTARTED, [] { GoOnIn(RECORD_MODE_DRIVE); }},
        {APP_MSG_ID_UI_ENCODING_PARK_RESTARTED, [] { GoOnIn(RECORD_MODE_PARK); }},
        {APP_MSG_ID_UI_ENCODING_ISP_SET, OnIspSet, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_FILECOUNT, OnFileCount, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_FILE_OPEN, LogWithFileName, kOwnLine},
        {APP_MSG_ID_UI_ENCODING_RESTARTED},
        {APP_MSG_ID_UI_ENCODING_RTC_UPDATE},
    }};
}
