#include "controller/src/screens.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"

namespace {

void OnEnterPlay() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_ENTER_PLAY(%d)\n", dashHubInfo.playEnter);
    drv.key->Disable();
    AppPlayStopWait();
    drv.audio->SetPlayEnable(false);
    dashHubInfo.playEnter = true;
    drv.battery->BatteryMonitorDisable();
    drv.led->SetStatusMode(LED_STATUS_PLAY);
    drv.key->Enable();
}

void OnExitPlay(int menuOn) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_EXIT_PLAY(setting:%d, menuOn:%d)\n", dashHubInfo.settingEnter,
             menuOn);
    dashHubInfo.menuOn = menuOn;
    dashHubInfo.playEnter = false;
    drv.audio->SetPlayEnable(true);
    drv.battery->BatteryMonitorEnable();
    AppResumeRecording();
}

void OnEnterPlayInSetting() {
    AppPlayStopNoWait();
    drv.audio->SetPlayEnable(false);
    dashHubInfo.settingEnter = true;
    drv.led->SetStatusMode(LED_STATUS_SETTING);
}

void OnEnterSetting() {
    drv.audio->SetPlayEnable(true);
    drv.battery->BatteryMonitorDisable();
    dashHubInfo.settingEnter = true;
    AppSaveSettings();
    drv.led->SetStatusMode(LED_STATUS_SETTING);
}

void OnExitSetting(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_EXIT_SETTING(menuOn:%d)\n", message.param);
    dashHubInfo.menuOn = message.param;
    dashHubInfo.settingEnter = false;
    drv.battery->BatteryMonitorEnable();
    if (message.id == APP_MSG_ID_UI_EXIT_SETTING_LIVE)
        AppUiCommand(APP_MSG_ID_UI_START_LIVE);
    else
        AppResumeRecording();
}

void Leave(int32_t& shown, const char* screen, IpcId command, board::Duration delay) {
    if (!shown)
        return;
    AppDebug(kLogInfo, "Gui status is %s(delay:%d). Exit %s.\n", screen, static_cast<int>(delay / 1s), screen);
    drv.audio->SetPlayEnable(true);
    shown = false;
    AppGuiCommand(command);
    board::Sleep(delay);
}

}  // namespace

void AppExitPlayAndSetting(board::Duration delay) {
    Leave(dashHubInfo.playEnter, "play", IPC_MSG_ID_DASHVIEW_EXIT_PLAY, delay);
    Leave(dashHubInfo.settingEnter, "setting", IPC_MSG_ID_DASHVIEW_EXIT_SETTING, delay);
}

void AppResumeRecording() {
    AppUiCommand(IsPark() ? APP_MSG_ID_UI_PARK_START_REQUEST : APP_MSG_ID_UI_DRIVE_START_REQUEST);
}

void AppRetargetPendingStop(const char* what, StopType type) {
    if (dashHubInfo.playEnter || dashHubInfo.settingEnter)
        AppDebug(kLogInfo, "%s. Don't care. Already Stop!!!(play:%d, setting:%d)\n", what, dashHubInfo.playEnter,
                 dashHubInfo.settingEnter);
    else if (IsStopPending())
        AppSetStopRequestType(type);
}

void AppResetWithNotice(PowerSubtype cause) {
    AppGuiNotification(GUI_NOTIFICATION_RESET);
    board::Sleep(1s);
    AppReset(cause);
}

Handlers ScreenHandlers() {
    return {{
        {APP_MSG_ID_UI_ENTER_PLAY, OnEnterPlay, kOwnLine},
        {APP_MSG_ID_UI_EXIT_PLAY, OnExitPlay, kOwnLine},
        {APP_MSG_ID_UI_PLAY_DECODER_START, [] { AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_ENTER_PLAY); }},
        {APP_MSG_ID_UI_PLAY_DECODER_STOP, [] { AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_EXIT_PLAY); }},
        {APP_MSG_ID_UI_ENTER_PLAY_IN_SETTING, OnEnterPlayInSetting},
        {APP_MSG_ID_UI_ENTER_SETTING, OnEnterSetting},
        {APP_MSG_ID_UI_EXIT_SETTING, OnExitSetting, kOwnLine},
        {APP_MSG_ID_UI_EXIT_SETTING_LIVE, OnExitSetting, kOwnLine},
        {APP_MSG_ID_UI_ENTER_MENU, [] { drv.battery->BatteryMonitorDisable(); }, kLogDebug},
        {APP_MSG_ID_UI_ENTER_MENU_UPDATE, DoNothing, kLogDebug},
        {APP_MSG_ID_UI_EXIT_MENU, [] { drv.battery->BatteryMonitorEnable(); }, kLogDebug},
    }};
}
