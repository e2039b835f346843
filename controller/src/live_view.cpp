// The cameras' pictures on the panel while nothing is recorded.
#include "controller/src/card.h"
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/programs.h"
#include "controller/src/record.h"
#include "controller/src/record_reports.h"
#include "controller/src/senders.h"
#include "controller/src/settings_apply.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/utilities.h"
#include "platform/os/history.h"

namespace {

void StartLive(IpcId command) {
    AppRecorderRun();
    AppCaptureInfoUpdate();
    AppInfoUpdate();
    dashHubInfo.recordMode = RECORD_MODE_DRIVE;
    SetRecordStatus(RECORD_STATUS_LIVE);
    AppRecordCommand(command);
}

void AppStartLive() {
    drv.key->Disable();
    if (dashHubInfo.recordStatus == RECORD_STATUS_LIVE)
        return AppDebug(kLogInfo, ">>>> recordStatus is already ENCODER_MODE_LIVE. so skip this.\n");
    StartLive(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_START);
}

// One camera, behind a settings page.
void AppLiveOnly(LiveLayout layout) {
    drv.key->Disable();
    AppRecorderRun();
    AppCaptureInfoUpdate(layout);
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_START);
}

void StopLive() {
    SetRecordStatus(RECORD_STATUS_STOPPED);
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_STOP);
    app.stopRequestType = STOP_TYPE_LIVE;
}

void OnLiveOffForRecording() {
    AppSaveSettings();
    StopLive();
    drv.key->Disable();
}

void OnStartLive() {
    AppStartLiveNoRecord();
    drv.key->Disable();
}

// The card's trouble was hidden behind the picture.
void OnStopLive() {
    StopLive();
    drv.key->Disable();
    AppDebug(kLogInfo, "dashHubInfo.sdStatus : %d \n", dashHubInfo.sdStatus);
    switch (dashHubInfo.sdStatus) {
    case SD_STATUS_READY: return;
    case SD_STATUS_EMPTY:
    case SD_STATUS_NOT_SUPPORTED: AppAnnounceCardProblem(); break;
    case SD_STATUS_ERROR:
    case SD_STATUS_NEED_FORMAT:
    case SD_STATUS_EXFAT:
        AppGuiNotificationParam(GUI_NOTIFICATION_SD_FORMAT_CONFIRM, kFirstCard);
        AppPlaySound(SOUND_POPUP);
        break;
    default: break;
    }
    StartTimer(APP_TIMER_ID_ERROR_ANNOUNCE, kErrorAnnouncePeriod);
}

void OnLiveStarted() {
    AppUserDataUpdate();
    DeviceDrvSetRearCam(RECORD_MODE_DRIVE);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_LIVE_START);
    drv.led->SetStatusMode(LED_STATUS_LIVE);
    drv.key->Enable();
}

void OnLiveStopped() {
    drv.userData->Disable();
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_LIVE_STOP);
    AppRecordStopDone();
    if (!app.result)
        drv.key->Enable();
}

void OnLiveWithoutCardStarted() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_NO_ENCODING_LIVE_STARTED(returnMute:%d)\n",
             std::exchange(dashCaptureInfo.returnMute, kStartAloud));
    drv.battery->BatteryMonitorEnable();
    KillTimer(APP_TIMER_ID_START_WAIT);
    if (!IsPark()) {
        dashHubInfo.autoLcdOffEnable = false;
        DeviceDrvSetRecordMode(RECORD_MODE_DRIVE);
        AppShowDriveScreen();
    }
    AppUserDataUpdate();
    history_restart();
    drv.gsensor->Disable();
    drv.led->SetStatusMode(LED_STATUS_LIVE);
    drv.key->Enable();
}

}  // namespace

void AppStartLiveNoRecord() {
    if (dashHubInfo.sdStatus != SD_STATUS_READY)
        KillTimer(APP_TIMER_ID_ERROR_ANNOUNCE);
    StartLive(IPC_MSG_ID_DASHCAPTURE_NO_ENCODING_LIVE_START);
}

Handlers LiveViewHandlers() {
    return {{
        {APP_MSG_ID_UI_RECORD_STOP_LIVE_ON, AppStartLive},
        {APP_MSG_ID_UI_RECORD_START_LIVE_OFF, OnLiveOffForRecording},
        {APP_MSG_ID_UI_FRONT_LIVE_ON, [] { AppLiveOnly(LiveLayout::FrontOnly); }},
        {APP_MSG_ID_UI_FRONT_LIVE_OFF, StopLive},
        {APP_MSG_ID_UI_REAR_LIVE_ON, [] { AppLiveOnly(LiveLayout::RearOnly); }},
        {APP_MSG_ID_UI_REAR_LIVE_OFF, StopLive},
        {APP_MSG_ID_UI_START_LIVE, OnStartLive},
        {APP_MSG_ID_UI_STOP_LIVE, OnStopLive},
        {APP_MSG_ID_UI_ENCODING_LIVE_STARTED, OnLiveStarted},
        {APP_MSG_ID_UI_ENCODING_LIVE_STOPPED, OnLiveStopped},
        {APP_MSG_ID_UI_NO_ENCODING_LIVE_STARTED, OnLiveWithoutCardStarted, kOwnLine},
        {APP_MSG_ID_UI_NO_ENCODING_LIVE_STOPED, [] { AppRecorderStopped(APP_MSG_ID_UI_NO_ENCODING_LIVE_STOPED); },
         kOwnLine},
    }};
}
