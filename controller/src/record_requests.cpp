// Requests to start and stop recording, from dashview and from the rear camera's cable.
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/park_event_file.h"
#include "controller/src/record.h"
#include "controller/src/screens.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/settings/recording.h"

namespace {

void StartIn(RecordMode mode, int startType, bool silent) {
    dashHubInfo.recordMode = mode;
    SetRecordStatus(RECORD_STATUS_RECORDING);
    drv.gsensor->SetEventStatus(EVENT_STATUS_NONE);
    AppRecordStart(startType, silent ? kStartSilent : kStartAloud);
}

void OnDriveStart(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_DRIVE_START(param:%d)\n", message.param);
    if (!IsPark() && IsRecording()) {
        AppDebug(kLogError, "[ERROR] Already drive record is started. drive record start reqeust is cancel.\n");
        AppPlaySound(SOUND_START_DRIVE);
        return AppGuiCommand(IPC_MSG_ID_DASHVIEW_DRIVE_START);
    }
    drv.key->SetSkipKey(true);
    StartIn(RECORD_MODE_DRIVE, message.param, message.id == APP_MSG_ID_UI_DRIVE_START_SILENT);
}

void OnParkStart(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_PARK_START(param:%d)\n", message.param);
    if (IsPark() && IsRecording()) {
        AppDebug(kLogError, "[ERROR] Already park record is started. park record start reqeust is cancel.\n");
        return AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_START);
    }
    drv.key->Disable();
    StartIn(RECORD_MODE_PARK, message.param, message.id == APP_MSG_ID_UI_PARK_START_SILENT);
}

void StopDrive(StopRequest request) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_DRIVE_STOP\n");
    if (!IsRecorderActive()) {
        AppDebug(kLogError, "[ERROR] Already drive record is stopped. drive record stop reqeust is cancel.\n");
        return AppGuiCommand(IPC_MSG_ID_DASHVIEW_DRIVE_STOP);
    }
    drv.audio->Clear();
    drv.key->SetSkipKey(true);
    if (request.type != STOP_TYPE_DRIVE)
        SaveSettingValue(SETTING_ID_DRIVE_TYPE,
                         request.type == STOP_TYPE_TO_TIMELAPSE ? DRIVE_TYPE_TIMELAPSE : DRIVE_TYPE_EVERY_FRAME);
    AppSaveSettings();
    request.lcd = true;
    AppRecordStop(request);
}

void OnParkStop(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_PARK_STOP\n");
    if (!IsRecorderActive()) {
        AppDebug(kLogError, "[ERROR] Already record is stopped. park record stop reqeust is cancel.\n");
        return AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_STOP);
    }
    const bool forSettings = message.id == APP_MSG_ID_UI_PARK_STOP_FOR_SETTING;
    drv.key->Disable();
    AppRecordStop({.type = STOP_TYPE_PARK, .lcd = true, .audio = !forSettings});
    if (!forSettings)
        drv.gps->SetPowerEnable(true);
    app.parkEventInfoPending = true;
    AppParkEventDelete();
}

void OnErrorRestart() {
    AppDebug(kLogError, "[ERROR] Recording will be restarted. Some problem is detected.\n");
    SetRecordStatus(RECORD_STATUS_RECORDING);
    AppRecordStart(START_TYPE_FIRST, kStartAfterError);
}

void OnGoToPark() {
    SetSleepModeSlect(SLEEP_SELECT_PARK_OFF);
    AppUiCommand(APP_MSG_ID_UI_PARK_TO_SLEEP);
}

StopType RestartType() { return IsPark() ? STOP_TYPE_RESTART_PARK : STOP_TYPE_RESTART_DRIVE; }

// The number of cameras is fixed for the length of a recording.
void OnRearPlug(const SystemMessage& message) {
    const bool in = message.id == APP_MSG_ID_UI_REAR_IN;
    const char* what = in ? "Rear IN" : "Rear Out";
    if (app.factoryMode) {
        AppDebug(kLogInfo, "%s - Factory Mode\n", AppMsgName(message.id));
        return drv.rearCam->Enable();
    }
    if (!IsRecorderActive())
        return AppRetargetPendingStop(what, RestartType());

    AppDebug(kLogInfo, "%s. Record Restart!!!...........\n", what);
    drv.key->Disable();
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_MODE_CHANGE);
    if (in) {
        drv.log->BootLog(false, BOOT_LOG_REAR_IN);
        SetRecordOffReason(OFF_REASON_REAR_CAMERA);
    }
    const StopType liveType = IsPark() ? STOP_TYPE_RESTART_LIVE_PARK : STOP_TYPE_RESTART_LIVE_DRIVE;
    AppRecordStop({!IsRecording() && IsCardReady() ? liveType : RestartType()});
}

void OnRearDifferent() {
    AppPlaySound(SOUND_REAR_CONNECT);
    if (IsRecorderActive()) {
        drv.key->Enable();
        SetRecordOffReason(OFF_REASON_REAR_CAMERA);
        return AppRecordStop({.type = STOP_TYPE_REAR_CHANGE, .lcd = true, .audio = true, .notification = true});
    }
    AppExitPlayAndSetting();
    AppLeaveUnlessStopping(APP_MSG_ID_UI_REAR_DIFFERENT, "APP_MSG_ID_UI_REAR_DIFFERENT",
                           {MICOM_CMD_RESET, RESET_REAR_CHANGE_IDLE});
}

void OnOneCameraAnswer(int button) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_1CH_RECORD_CHECK_POPUP(btn:%d)\n", button);
    if (button < 1)
        return AppResetWithNotice();
    AppGuiNotification(GUI_NOTIFICATION_RECORD_START_WAIT);
    SetRecordStatus(RECORD_STATUS_RECORDING);
    AppRecordStart();
}

void OnCalibrated() {
    AppGuiNotification(GUI_NOTIFICATION_RECORD_START_WAIT);
    AppUiCommand(APP_MSG_ID_UI_RECORD_START_BY_GUI);
}

}  // namespace

Handlers RecordRequestHandlers() {
    return {{
        {APP_MSG_ID_UI_RECORD_START_BY_GUI, AppResumeRecording},
        {APP_MSG_ID_UI_RECORD_STOP_BY_GUI,
         [] { AppUiCommand(IsPark() ? APP_MSG_ID_UI_PARK_STOP : APP_MSG_ID_UI_DRIVE_STOP); }},
        {APP_MSG_ID_UI_RECORD_ERROR_RESTART, OnErrorRestart},

        {APP_MSG_ID_UI_DRIVE_START_REQUEST, OnDriveStart, kOwnLine},
        {APP_MSG_ID_UI_DRIVE_START, OnDriveStart, kOwnLine},
        {APP_MSG_ID_UI_DRIVE_START_SILENT, OnDriveStart, kOwnLine},
        {APP_MSG_ID_UI_GOTO_DRIVE_BY_GUI, [] { AppUiCommand(APP_MSG_ID_UI_BATTERY_ACC_IN); }},
        {APP_MSG_ID_UI_DRIVE_STOP, [] { StopDrive({.type = STOP_TYPE_DRIVE, .audio = true}); }, kOwnLine},
        {APP_MSG_ID_UI_DRIVE_STOP_FOR_SETTING, [] { StopDrive({STOP_TYPE_DRIVE}); }, kOwnLine},
        {APP_MSG_ID_UI_DRIVE_TIMELAPSE_MODE_CHANGE, [] { StopDrive({STOP_TYPE_TO_TIMELAPSE}); }, kOwnLine},
        {APP_MSG_ID_UI_DRIVE_INF_MODE_CHANGE, [] { StopDrive({STOP_TYPE_TO_CONTINUOUS}); }, kOwnLine},

        {APP_MSG_ID_UI_PARK_START_REQUEST, OnParkStart, kOwnLine},
        {APP_MSG_ID_UI_PARK_START, OnParkStart, kOwnLine},
        {APP_MSG_ID_UI_PARK_START_SILENT, OnParkStart, kOwnLine},
        {APP_MSG_ID_UI_GOTO_PARK_BY_GUI, OnGoToPark},
        {APP_MSG_ID_UI_PARK_START_NOTI},
        {APP_MSG_ID_UI_PARK_SAVE_START},
        {APP_MSG_ID_UI_PARK_STOP, OnParkStop, kOwnLine},
        {APP_MSG_ID_UI_PARK_STOP_FOR_SETTING, OnParkStop, kOwnLine},

        {APP_MSG_ID_UI_REAR_IN, OnRearPlug},
        {APP_MSG_ID_UI_REAR_OUT, OnRearPlug},
        {APP_MSG_ID_UI_REAR_DIFFERENT, OnRearDifferent},
        {APP_MSG_ID_UI_1CH_RECORD_CHECK_POPUP, OnOneCameraAnswer, kOwnLine},
        {APP_MSG_ID_UI_CALIBRATION_DONE_RECORD_START, OnCalibrated},
    }};
}
