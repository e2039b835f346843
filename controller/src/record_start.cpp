#include "controller/src/devices.h"
#include "controller/src/events.h"
#include "controller/src/log_options.h"
#include "controller/src/park_event_file.h"
#include "controller/src/power_inputs.h"
#include "controller/src/power_off.h"
#include "controller/src/programs.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/settings_apply.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/timer_ids.h"
#include "controller/src/utilities.h"

namespace {

// The block of the last start in each mode.
std::optional<DashCaptureInfo> g_driveSnapshot, g_parkSnapshot;

void AppCaptureInfoSnapshot() { (IsPark() ? g_parkSnapshot : g_driveSnapshot) = dashCaptureInfo; }

bool AppFastWakeupCheck() {
    const bool drive = drv.battery->GetAcc();
    const auto& snapshot = drive ? g_driveSnapshot : g_parkSnapshot;
    if (!snapshot)
        return false;
    dashCaptureInfo = *snapshot;
    AppDebug(kLogInfo, "[Fast %s Wakeup] time: %ssec\n", drive ? "Drive" : "Park", UptimeText().c_str());
    return true;
}

IpcId StartCommand(int startType) {
    if (IsPark() && GetParkEventType() == PARK_TYPE_RADAR_CONTINUOUS)
        return IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_INF_START;
    if (startType == START_TYPE_FIRST)
        return IPC_MSG_ID_DASHCAPTURE_ENCODING_START;
    return IsPark() ? IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_START : IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_START;
}

// The state that the choice of the first start is logged with.
std::string ModeText() {
    return Format("AppGetSleepWakeupMode(%d),recordMode(%d)", app.sleepWakeupMode, dashHubInfo.recordMode);
}
std::string AutoParkText() { return Format("SETTING_ID_REC_AUTOPARK(%d),%s", GetAutoParkValue(), ModeText().c_str()); }
std::string ParkTypeText() { return Format("%s,parkType(%d)", AutoParkText().c_str(), GetParkEventType()); }

// The recorder is started only to be paused, so that it is ready when the key switches parking on.
void StartWithParkingOff() {
    AppDebug(kLogInfo, " Park off sleep %s\n", AutoParkText().c_str());
    AppDevicesOff(STOP_TYPE_PARK_TIMEOUT, kQuietly);
    AppRecordStart();
}

void StartParkingByKey() {
    AppDebug(kLogInfo, " Park No sleep (don't use option sensor) -> Park sleep mode %s\n", ParkTypeText().c_str());
    AppSetSleepWakeupMode(false, WAKEUP_NONE);
    app.optionSensorMotionSkip = false;
    AppLcdOnAsSet();
    AppRecordStart();
}

void StartDriveAfterSleep() {
    const int selection = GetSleepModeSlect();
    const bool byKey = selection != SLEEP_SELECT_NONE;
    const bool wasParking = byKey ? selection == SLEEP_SELECT_PARK_ON : GetAutoParkValue() != 0;
    const int way = 1 + (byKey ? 2 + !wasParking : wasParking);
    AppDebug(kLogInfo, " Park to drive%d Get_SleepMode_select(%d),%s,parkType(%d)%s\n", way, selection,
             ModeText().c_str(), GetParkEventType(),
             wasParking && !byKey ? Format(",AppGetParkOffSleep(%d)", app.parkOffSleep).c_str() : "");

    if (!wasParking)
        AppGuiNotification(GUI_NOTIFICATION_DRIVE_START);
    AppRecordStart();
    if (wasParking)
        AppGuiNotification(GUI_NOTIFICATION_DRIVE_START);

    // Unless the park period had ended already, it does now, and the driver is told of its events.
    if (!app.parkOffSleep) {
        if (wasParking)
            AppPlaySound(SOUND_PARK_MODE_OFF);
        dashHubInfo.parkGsensorEventNum = app.parkGsensorCount;
        dashHubInfo.parkMotionEventNum = app.parkMotionCount;
        app.parkEventInfoPending = true;
        AppParkEventSave();
    }
    AppLeaveParkWatch();
}

}  // namespace

void AppRecordStart(int startType, uint8_t mute) {
    LogElapse("Record Start", kLogError);
    AppDebug(kLogInfo, "AppRecordStart start. startType:%d, recordMode:%d(menuon:%d, mute:%d)\n", startType,
             dashHubInfo.recordMode, dashHubInfo.menuOn, mute);
    AppRecorderRun();
    AppCaptureInfoUpdate();
    dashCaptureInfo.returnMute = mute;
    AppInfoUpdate();
    KillTimers(
        {APP_TIMER_ID_MOTION_WAIT_TIMEOUT, APP_TIMER_ID_FCWS_END, APP_TIMER_ID_LDWS_END, APP_TIMER_ID_STOP_GO_END});

    AppLogOptionCheck();
    if (!app.autoWakeupCheck)
        drv.log->BootLog(false, IsPark() ? BOOT_LOG_PARK_ON : BOOT_LOG_DRIVE_ON);

    StartTimer(APP_TIMER_ID_START_WAIT, kStartWaitTime);
    StartTimer(APP_TIMER_ID_ENCODER_ALIVE, kEncoderAliveTime);
    if (std::exchange(app.fastWakeup, false))
        AppDebug(kLogInfo, "AppRecordStart fast wake-up\n");
    else
        AppRecordCommand(StartCommand(startType));
    AppCaptureInfoSnapshot();
    AppDebug(kLogInfo, "AppRecordStart end.\n");
}

void OV_AppRecordStart() {
    AppDebug(kLogInfo, " OV_AppRecordStart %s,AppGetSleepWakeupType(%d), GetSleepModeSlect(%d)\n",
             ParkTypeText().c_str(), app.sleepWakeupType, GetSleepModeSlect());
    if (IsPark() && !GetAutoParkValue() && !app.sleepWakeupMode) {
        StartWithParkingOff();
    } else if (IsPark() && app.sleepWakeupType == WAKEUP_PARK_KEY && GetSleepModeSlect() == SLEEP_SELECT_PARK_ON) {
        StartParkingByKey();
    } else if (!IsPark() && app.sleepWakeupType == WAKEUP_DRIVE) {
        StartDriveAfterSleep();
    } else {
        AppDebug(kLogInfo, " BB Start Mode %s\n", ParkTypeText().c_str());
        AppRecordStart();
    }

    AppParkEventLoad(IsPark());
    if (IsPark() && AppIsParkEventSkip(dashHubInfo.parkStartTime))
        AppParkEventDisable();
}

void DeviceDrvFastWakeupRecord() {
    drv.rearCam->SetPower(true);
    drv.rearCam->Recheck();
    app.fastWakeup = false;
    if (!drv.sdcard->IsInserted(kFirstCard)) {
        drv.sdcard->SetSDStatus(kFirstCard, SD_STATUS_EMPTY);
        AppSetSleepWakeupMode(false, WAKEUP_CARD_MISSING);
    } else if (AppFastWakeupCheck()) {
        AppDebug(kLogInfo, "[Wakeup] Fast Wakeup Record start\n");
        app.fastWakeup = true;
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_START);
    }
    drv.sdcard->SendSDStatus();
}
