#include "controller/src/power_inputs.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/events.h"
#include "controller/src/folder_space.h"
#include "controller/src/park_event_file.h"
#include "controller/src/park_timeout.h"
#include "controller/src/power_off.h"
#include "controller/src/record.h"
#include "controller/src/screens.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/settings/recording.h"

namespace {

constexpr board::Duration kParkNoticeTime = 3s;

void OnLowVoltage() {
    constexpr char kName[] = "APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE";
    AppDebug(kLogInfo, "app Ui msg : %s(%d)\n", kName, dashHubInfo.recordStatus);
    if (IsPark() && app.lowVoltage)
        return AppDebug(kLogInfo, "app Ui msg : %s aleady called.\n", kName);
    if (IsPark() && app.firstEnterSleep)
        return AppDebug(kLogInfo, "app Ui msg : %s it's first boot. so skip.\n", kName);
    if (!IsRecorderActive())
        return AppLeaveForBattery(APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE, kName, MICOM_CMD_VOLTAGE_CUT_OFF);
    if (!IsPark())
        return;

    app.lowVoltage = true;
    if (GetParkEventType() == PARK_TYPE_RADAR_MOTION && !IsEventRunning())
        AppRecordStop({STOP_TYPE_LOW_VOLTAGE});
    else
        AppParkTimeoutCheckSoon();
}

void OnTooHot() {
    AppLcdOn();
    if (!IsRecorderActive()) {
        AppExitPlayAndSetting();
        AppPlaySound(SOUND_HIGH_TEMP);
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_TEMP_POWER_OFF);
        return AppLeaveUnlessStopping(APP_MSG_ID_UI_TEMP_POWER_OFF, "APP_MSG_ID_UI_TEMP_POWER_OFF",
                                      {MICOM_CMD_HITH_TEMP_OFF});
    }
    SetRecordOffReason(OFF_REASON_HIGH_TEMPERATURE);
    drv.lcd->TurnOff();
    AppPlaySound(SOUND_HIGH_TEMP);
    if (!app.sleepWakeupMode) {
        AppEventRequest(EVENT_REQUEST_MOTION);
        AppPlayStopWait();
    }
    AppRecordStop({STOP_TYPE_HIGH_TEMPERATURE});
}

// The factory's test only watches the inputs change.
bool IsOnlyWatched(AppMsgId input) {
    if (app.factoryMode) {
        AppDebug(kLogInfo, "%s - Factory Mode\n", AppMsgName(input));
        drv.battery->Enable();
    }
    return app.factoryMode;
}

void EndParkPeriod() {
    AppSetSleepWakeupMode(false, WAKEUP_NONE);
    dashHubInfo.modeChanging = false;
    drv.battery->SetLowVoltageEvent(false);
    drv.temp->SetHighTempEvent(false);
    drv.gps->SetPowerEnable(true);
    app.gpsReceiveAnnounced = app.gpsTimeSynced = false;
    KillTimer(APP_TIMER_ID_MOTION_WAIT_TIMEOUT);
    AppStartParkTimeout(RECORD_MODE_DRIVE);
    AppParkEventEnable();
}

void DriveWithoutRecording() {
    dashHubInfo.recordMode = RECORD_MODE_DRIVE;
    drv.battery->Enable();
}

void DriveWithProtectedCard() {
    KillTimer(APP_TIMER_ID_ERROR_ANNOUNCE);
    DriveWithoutRecording();
    if (IsRecorderActive())
        AppRecordStop({.type = STOP_TYPE_WRITE_PROTECTED, .lcd = true, .audio = true, .notification = true});
    else
        AppUiCommand(APP_MSG_ID_UI_SD_WRITE_PROTECT_ERROR);
}

void OnIgnitionOn() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_BATTERY_ACC_IN(recordMode:%d)\n", dashHubInfo.recordMode);
    if (IsOnlyWatched(APP_MSG_ID_UI_BATTERY_ACC_IN))
        return;
    if (!app.parkOffSleep)
        AppParkEventSave();
    AppLeaveParkWatch();
    if (!IsPark()) {
        drv.battery->Enable();
        return AppDebug(kLogError,
                        "[ERROR] >>>>>>>>>>> APP_MSG_ID_UI_BATTERY_ACC_IN. tried to change park to drive. but now "
                        "drive mode. What?\n");
    }

    EndParkPeriod();
    if (drv.sdcard->WriteProtectCheck(kFirstCard))
        return DriveWithProtectedCard();

    AppGuiNotification(GUI_NOTIFICATION_DRIVE_START);
    AppPlaySound(SOUND_PARK_MODE_OFF);
    AppLcdOnAsSet();
    if (!IsRecorderActive()) {
        DriveWithoutRecording();
        return AppRetargetPendingStop("ACC IN", STOP_TYPE_PARK_TO_DRIVE);
    }
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_MODE_CHANGE);
    SetRecordOffReason(OFF_REASON_ACC_IN);
    drv.log->BootLog(false, BOOT_LOG_PARK_TO_DRIVE);
    AppRecordStop({.type = STOP_TYPE_PARK_TO_DRIVE, .lcd = true});
}

void StopPlayer() {
    AppDebug(kLogInfo, "Player Run.\n");
    dashHubInfo.playEnter = false;
    AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_STOP);
    AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_EXIT_PLAY);
    board::Sleep(1s);
}

// False when a folder is full and the user has yet to be told. dashview does that, and then reports the ignition again.
bool AnnounceParking(int fullFolders) {
    LOG_FOLDERS("AppThread", "sdStatus(%d), AppGetOverwriteStatus(%d), parkType(%d)\n", fullFolders,
                app.overwriteStatus, GetParkEventType());
    if ((fullFolders & kParkFolders) && app.overwriteStatus != OVERWRITE_STATUS_ACC_OUT_HELD) {
        app.overwriteStatus = OVERWRITE_STATUS_ACC_OUT_HELD;
        AppGuiFileDataCommand();
        return false;
    }
    if (!(fullFolders & kParkFolders) || ((fullFolders & SD_FULL_PARK_EVENT) && !(fullFolders & SD_FULL_DRIVE))) {
        AppGuiNotification(GUI_NOTIFICATION_PARK_START);
        AppPlaySound(SOUND_PARK_MODE);
    }
    AppLetSoundPlay(kParkNoticeTime);
    return true;
}

// The power is cut, and the board starts again as a parked camera.
void OnIgnitionOff() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_BATTERY_ACC_OUT(recordMode:%d)\n", dashHubInfo.recordMode);
    if (dashHubInfo.playEnter)
        StopPlayer();
    DeviceDrvPowerCtrlAuxOff();
    AppLcdOn();

    const bool parks = GetAutoParkValue();
    const int fullFolders = CheckOverwriteSdStatus(app.fileData, RECORD_MODE_PARK);
    if ((parks && IsCardReady() && !AnnounceParking(fullFolders)) || IsOnlyWatched(APP_MSG_ID_UI_BATTERY_ACC_OUT))
        return;
    if (IsPark()) {
        drv.battery->Enable();
        return AppDebug(kLogError,
                        "[ERROR] >>>>>>>>>>> APP_MSG_ID_UI_BATTERY_ACC_OUT. tried to change drive to park. but now "
                        "park mode. What?\n");
    }

    SetRecordOffReason(OFF_REASON_ACC_OUT);
    if (parks && fullFolders == 0)
        drv.lcd->TurnOff();
    if (!IsCardReady())
        AppGuiNotification(GUI_NOTIFICATION_PARK_OFF_NO_SD);
    const bool parkingIsOff = !parks || (fullFolders & ~SD_FULL_PARK_EVENT);
    AppQuickPowerOff(STOP_TYPE_ACC_OUT, IsCardReady() && parkingIsOff ? kWithNotice : kQuietly);
}

// The capacitor lasts for a few seconds.
void OnSupplyLost() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_BATTERY_DC_OUT(quick:%d)\n", 1);
    SetRecordOffReason(OFF_REASON_DC_OUT);
    AppQuickPowerOff(STOP_TYPE_DC_OUT, kWithNotice);
}

void OnParkOffChange(int off) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_PARKOFF_CHANGE - %d\n", off);
    SetParkOffValue(off);
    SetSettingUpdate();
    if (GetParkOffValue() > 0 && IsPark()) {
        SetRecordOffReason(OFF_REASON_ACC_OUT);
        AppQuickPowerOff(STOP_TYPE_ACC_OUT, kWithNotice);
    }
}

}  // namespace

void AppLeaveParkWatch() {
    app.lowVoltage = app.eventSkip = app.parkSleepRequested = false;
    drv.rtc->S35390AClearInterrupt();
    drv.rtc->Disable();
    SetSleepModeSlect(SLEEP_SELECT_NONE);
    drv.led->OptionSensorEnable(false);
}

void AppLeaveForBattery(AppMsgId request, const char* name, PowerCommand command) {
    AppExitPlayAndSetting();
    AppPlaySound(SOUND_BATTERY_CUT);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_BATTERY_LOW_VOLTAGE);
    AppLeaveUnlessStopping(request, name, {command});
}

Handlers PowerInputHandlers() {
    return {{
        {APP_MSG_ID_UI_BATTERY_ACC_IN, OnIgnitionOn, kOwnLine},
        {APP_MSG_ID_UI_BATTERY_ACC_OUT, OnIgnitionOff, kOwnLine},
        {APP_MSG_ID_UI_BATTERY_DC_OUT, OnSupplyLost, kOwnLine},
        {APP_MSG_ID_UI_BATTERY_DC_IN},
        {APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE, OnLowVoltage, kOwnLine},
        {APP_MSG_ID_UI_TEMP_POWER_OFF, OnTooHot},
        {APP_MSG_ID_UI_TEMP_POWER_ON},
        {APP_MSG_ID_UI_PARKOFF_CHANGE, OnParkOffChange, kOwnLine},
    }};
}
