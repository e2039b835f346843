// The application's housekeeping, and the requests that end it or lead nowhere on this model.
#include "controller/src/core_voltage.h"
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/utilities.h"

namespace {

constexpr AppMsgId kLoggedOnly[] = {
    APP_MSG_ID_UI_WIFI_ON,
    APP_MSG_ID_UI_WIFI_OFF,
    APP_MSG_ID_UI_NETWORK_WIFI_MODULE_INSERT,
    APP_MSG_ID_UI_NETWORK_WIFI_MODULE_REMOVE,
    APP_MSG_ID_UI_NETWORK_WIFI_MODULE_DETECT,
    APP_MSG_ID_UI_NETWORK_WIFI_MODULE_NONE,
    APP_MSG_ID_UI_NETWORK_LIVE_START,
    APP_MSG_ID_UI_NETWORK_LIVE_CHANGE,
    APP_MSG_ID_UI_NETWORK_LIVE_STOP,
    APP_MSG_ID_UI_NETWORK_REMOTE_REC_STOP,
    APP_MSG_ID_UI_NETWORK_REMOTE_SYSTEM_RESET,
    APP_MSG_ID_UI_NETWORK_VOD_START,
    APP_MSG_ID_UI_NETWORK_VOD_STOP,
    APP_MSG_ID_UI_NETWORK_REMOTE_SD_FORMAT,
    APP_MSG_ID_UI_NETWORK_REMOTE_NETWORK_CONFIG_DONE,
    APP_MSG_ID_UI_NETWORK_FILEDOWNLOAD_START,
    APP_MSG_ID_UI_NETWORK_FILEDOWNLOAD_STOP,
    APP_MSG_ID_UI_NETWORK_ALIVE_TIMEOUT,
    APP_MSG_ID_UI_NETWORK_SESSION_START,
    APP_MSG_ID_UI_NETWORK_SESSION_END,
    APP_MSG_ID_UI_NETWORK_ADAS_SET_UPDATE,
    APP_MSG_ID_UI_CLOCK_AUDIO_NOTI,
    APP_MSG_ID_UI_AI_EVENT_TEST_NOTI,
    APP_MSG_ID_UI_DRIVE_TIME_AUDIO_NOTI,
};

constexpr AppMsgId kIgnored[] = {
    APP_MSG_ID_UI_SD_FORMAT_FACTORY,
    APP_MSG_ID_UI_WARNING_SETTING_CHANGE,
    APP_MSG_ID_UI_ACTION_SOUND,
    APP_MSG_ID_UI_NETWORK_CONNECT_SUCCESS,
    APP_MSG_ID_UI_NETWORK_CONNECT_FAIL,
    APP_MSG_ID_UI_NETWORK_SERVER_CONNECT_SUCCESS,
    APP_MSG_ID_UI_NETWORK_SERVER_CONNECT_FAIL,
    APP_MSG_ID_UI_NETWORK_WIFI_CONFIG_UPDATE,
    APP_MSG_ID_UI_NETWORK_FILE_SEND_START,
    APP_MSG_ID_UI_NETWORK_FILE_SEND_SUCCESS,
    APP_MSG_ID_UI_NETWORK_FILE_SEND_FAIL,
};

void OnSystemReset() {
    AppPlaySound(SOUND_SYSTEM_RESET);
    AppLeave({POWER_COMMAND_NONE});
}

void OnRemoteRecordStart(int param) {
    const char* refusal = IsPark()                   ? (IsRecorderActive() ? "parking record mode" : nullptr)
                          : dashHubInfo.modeChanging ? "between drive to park mode change"
                                                     : nullptr;
    if (!refusal)
        return AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_NETWORK_REMOTE_REC_START:%d\n", param);
    AppDebug(kLogInfo, "APP_MSG_ID_UI_NETWORK_REMOTE_REC_START is ignored. (%s)\n", refusal);
    AppDebug(kLogInfo, "NET ready status (%d)\n", 0);
}

void OnInfoUpdate() {
    AppInfoUpdate();
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_APPUPDATE);
}

void OnTimeAdjust() {
    LogFramed('*', "* System Time Adjust                                          *");
    drv.rtc->SystemTimeAdjust();
}

}  // namespace

Handlers SystemHandlers() {
    Handlers handlers{
        {
            {APP_MSG_ID_SYSTEM_RESET, OnSystemReset},
            {APP_MSG_ID_SYSTEM_POWER_OFF, [] { AppLeave({POWER_COMMAND_NONE}); }},
            {APP_MSG_ID_UI_MICOM_UPGRADE_DONE, [] { AppReset(); }},
            {APP_MSG_ID_UI_AP_UPGRADE_DONE, [] { AppReset(); }},
            {APP_MSG_ID_UI_NETWORK_REMOTE_REC_START, OnRemoteRecordStart, kOwnLine},
        },
        {
            {APP_TIMER_ID_APP_UPDATE, kRepeating, OnInfoUpdate},
            {APP_TIMER_ID_TIME_ADJUST, kRepeating, OnTimeAdjust},
            {APP_TIMER_ID_MEMORY, kRepeating, AppMemoryReport},
            {APP_TIMER_ID_VOLTAGE, kRepeating, AppVoltageStep},
        },
    };
    for (const AppMsgId id : kLoggedOnly)
        handlers.messages.emplace_back(id);
    for (const AppMsgId id : kIgnored)
        handlers.messages.emplace_back(id, DoNothing, kNoLine);
    return handlers;
}
