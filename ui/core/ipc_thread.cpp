#include "ui/core/ipc_thread.h"

#include "common/notification.h"
#include "platform/settings/store.h"
#include "ui/core/bridge.h"
#include "ui/core/event_table.h"
#include "ui/core/file_list.h"
#include "ui/core/state_dump.h"
#include "ui/core/switching.h"

namespace {

constexpr char kFactoryCalibration[] = "/mnt/blackbox/bin/default_pointercal";

constexpr Notification kNoticesWithParam[] = {
    GUI_NOTIFICATION_SD_ERROR,
    GUI_NOTIFICATION_SD_FORMAT_CONFIRM,
    GUI_NOTIFICATION_ENCODER_START_ERROR,
    GUI_NOTIFICATION_ENCODER_SIGNAL_ERROR,
    GUI_NOTIFICATION_ENCODER_CALLBACK_ERROR,
    GUI_NOTIFICATION_ENCODER_DEAD,
    GUI_NOTIFICATION_ENCODER_ERROR_REPORT,
    GUI_NOTIFICATION_OPTION_SENSOR_CHECK,
};

GuiMouseEvent g_lastTouch;

void Deliver(const auto& event) {
    if (CApplicationBase* screen = GuiFindApp(GuiGetActiveAppId()))
        screen->Deliver(event);
}

void Log(const IPCMessage& message, int level = kLogVerbose) {
    GuiDebug(level, "gui ipc msg : %s\n", IpcIdName(message.id));
}

void LogAsUi(const IPCMessage& message) { GuiDebug(kLogVerbose, "gui Ui msg : %s\n", IpcIdName(message.id)); }

// A short payload leaves the rest of the record as it was.
void CopyOver(Record auto& record, const IPCMessage& message) {
    const Bytes payload = message.Payload();
    std::copy_n(payload.begin(), std::min(payload.size(), sizeof record), reinterpret_cast<std::byte*>(&record));
}

void TakeHubInfo(const IPCMessage& message) {
    Log(message);
    CopyOver(g_gui.dashHubInfo, message);
}

void ShowNotification(int type, int param) {
    GuiDebug(kLogVerbose, "gui ipc msg : IPC_MSG_ID_DASHVIEW_NOTIFICATION. type:%d, param:%d\n", type, param);
    if (std::ranges::count(kNoticesWithParam, type))
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, type, param);
    else
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, type);
}

void ShowLiveView(const IPCMessage& message) {
    DashHubInfo& hub = g_gui.dashHubInfo;
    CopyOver(hub, message);
    GuiDebug(kLogVerbose, "gui ipc msg : %s(realParkMode:%d,recordMode:%d)\n", IpcIdName(message.id), hub.modeChanging,
             hub.recordMode);
    if (message.id == IPC_MSG_ID_DASHVIEW_PARK_START_SLEEP)
        GuiChangeActiveAppParkSleep(GUI_APP_ID_RECORDING);
    else
        GuiChangeActiveApp(GUI_APP_ID_RECORDING);
}

void ShowSimpleFactory() {
    setenv("TSLIB_CALIBFILE", kFactoryCalibration, true);
    GoToSimpleFactory();
}

void ShowPlayList() {
    GuiSetPlayFolder(PLAY_FILE_LIST_ALL);
    GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
}

struct ScreenCommand {
    IpcId message;
    bool bringsHubInfo;
    void (*go)();
};
constexpr ScreenCommand kScreenCommands[] = {
    {IPC_MSG_ID_DASHVIEW_CALIBRATION, true, GoToCalibration},
    {IPC_MSG_ID_DASHVIEW_CALIBRATION_FIRST, true, GoToCalibrationFirst},
    {IPC_MSG_ID_DASHVIEW_FACTORY, true, GoToCalibrationFromFactory},
    {IPC_MSG_ID_DASHVIEW_SIMPLE_FACTORY, true, ShowSimpleFactory},
    {IPC_MSG_ID_DASHVIEW_RECORD_MENU_ON, true, [] { GuiChangeActiveApp(GUI_APP_ID_RECORDING, kLiveLoadMainMenu); }},
    {IPC_MSG_ID_DASHVIEW_GOTO_PLAY, false, ShowPlayList},
    {IPC_MSG_ID_DASHVIEW_GOTO_SETTING, true, [] { GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING); }},
    {IPC_MSG_ID_DASHVIEW_GOTO_IMAGE, false, [] { GuiChangeActiveApp(GUI_APP_ID_IMAGE_VIEWER); }},
};

void OnKey(GuiMsgId id, const IPCMessage& message) {
    Log(message);
    Deliver(GuiKeyEvent{id, message.Word()});
}

void OnTouch(GuiMsgId id, const IPCMessage& message) {
    TouchPoint touch;
    CopyOver(touch, message);
    GuiDebug(kLogInfo, "gui ipc msg : %s x:%d, y:%d, interval:%d\n", IpcIdName(message.id), touch.x, touch.y,
             touch.holdTime);
    g_lastTouch = {id, touch.x, touch.y, touch.holdTime};
    if (g_lastTouch.IsRelease())
        GuiSendIpcToController(IPC_MSG_ID_DASHHUB_ENTER_MENU_UPDATE);
    Deliver(g_lastTouch);
}

void OnGesture(GuiMsgId id, const IPCMessage& message) {
    g_lastTouch.id = id;
    CopyOver(g_lastTouch.gesture, message);
    GuiDebug(kLogDebug, "gui ipc msg : IPC_MSG_ID_DASHVIEW_GESTURE type-%d\n", message.Word());
    Deliver(g_lastTouch);
}

void OnTap(int x, int y) {
    for (const GuiMsgId id : {GUI_MSG_ID_UI_MOUSE_DOWN, GUI_MSG_ID_UI_MOUSE_UP})
        Deliver(g_lastTouch = {id, x, y});
}

void OnTimer(GuiTimerId timer) {
    if (timer == GUI_TIMER_ID_GUI_ALIVE) {
        GuiSendAlive();
        if (GuiGetActiveAppId() != GUI_APP_ID_RECORDING)
            return;
    } else {
        GuiDebug(kLogTrace, "gui ipc msg : IPC_MSG_ID_DASHVIEW_TIMER - %d\n", timer);
    }
    Deliver(timer);
}

void OnFileData(const IPCMessage& message) {
    FileDataNotice notice{.fileCount = g_gui.dashHubInfo.fileCount};
    CopyOver(notice, message);
    g_gui.dashHubInfo.fileCount = notice.fileCount;
    GuiDebug(kLogVerbose, "gui ipc msg : IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA - activeAppID(%d), statusParam(%d)\n",
             GuiGetActiveAppId(), notice.overwriteStatus);
    Deliver(GuiUserEvent{GUI_MSG_ID_UI_ALL_FILE_DATA, notice.overwriteStatus});
}

// Only the counts are taken: what follows them in the copy is not this message's to change.
void OnStopOverwrite(const IPCMessage& message) {
    FileDataRecord& count = g_gui.dashHubInfo.fileCount;
    CopyOver(count, message);
    GuiDebug(kLogInfo, "app ipc msg : IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA:i(%d)p(%d)e(%d)u(%d)\n", count.drive,
             count.park, count.event, count.manual);
    Deliver(GuiUserEvent{GUI_MSG_ID_UI_STOP_OVERWRITE_NOTI});
}

void OnHubUpdate(const IPCMessage& message) {
    CopyOver(g_gui.dashHubInfo, message);
    GuiDebug(kLogTrace, "gui ipc msg : IPC_MSG_ID_DASHVIEW_APPUPDATE - %d\n", message.size);
    LogHubInfo(g_gui.dashHubInfo);
}

void OnPlayerUpdate(const IPCMessage& message) {
    CopyOver(g_gui.playerInfo, message);
    Deliver(GuiUserEvent{GUI_MSG_ID_UI_PLAYER_UPDATE});
    Log(message, kLogTrace);
    LogPlayerInfo(g_gui.playerInfo);
}

void OnGpsSense(const IPCMessage& message) {
    CopyOver(g_gui.gpsSenseInfo, message);
    Deliver(GuiUserEvent{GUI_MSG_ID_UI_GPS_SENSE_UPDATE});
}

// `copy` is the record that the reports of this table bring, if any.
bool HandleReport(std::span<const Report> table, const IPCMessage& message, auto&... copy) {
    const auto report = std::ranges::find(table, message.id, &Report::message);
    if (report == table.end())
        return false;
    Log(message, report->level);
    (CopyOver(copy, message), ...);
    Deliver(GuiUserEvent{report->event});
    return true;
}

bool HandleScreenCommand(const IPCMessage& message) {
    const ScreenCommand* command = std::ranges::find(kScreenCommands, message.id, &ScreenCommand::message);
    if (command == std::end(kScreenCommands))
        return false;
    Log(message);
    if (command->bringsHubInfo)
        CopyOver(g_gui.dashHubInfo, message);
    command->go();
    return true;
}

void HandleByTable(const IPCMessage& message) {
    if (HandleScreenCommand(message) || HandleReport(kHubReports, message, g_gui.dashHubInfo) ||
        HandleReport(kPlayerReports, message, g_gui.playerInfo) || HandleReport(kPlainReports, message))
        return;
    if (std::ranges::count(kLoggedReports, message.id))
        Log(message);
    else
        GuiDebug(kLogError, "gui ipc msg : Unknown msg - %d\n", message.id);
}

}  // namespace

void GuiHandleMessage(const IPCMessage& message) {
    if (GuiGetActiveAppId() == GUI_APP_ID_NONE)
        return GuiDebug(kLogError, "[ERROR] gui ipc msg : App ID is None. Skip msg - %d\n", message.id);

    switch (message.id) {
    case IPC_MSG_ID_DASHVIEW_NOTIFICATION: return ShowNotification(message.Word(0), message.Word(1));
    case IPC_MSG_ID_DASHVIEW_DRIVE_START:
    case IPC_MSG_ID_DASHVIEW_PARK_START:
    case IPC_MSG_ID_DASHVIEW_PARK_START_SLEEP: return ShowLiveView(message);

    case IPC_MSG_ID_DASHVIEW_KEY_DOWN: return OnKey(GUI_MSG_ID_UI_KEY_DOWN, message);
    case IPC_MSG_ID_DASHVIEW_KEY_UP: return OnKey(GUI_MSG_ID_UI_KEY_UP, message);
    case IPC_MSG_ID_DASHVIEW_MOUSE_DOWN: return OnTouch(GUI_MSG_ID_UI_MOUSE_DOWN, message);
    case IPC_MSG_ID_DASHVIEW_MOUSE_UP: return OnTouch(GUI_MSG_ID_UI_MOUSE_UP, message);
    case IPC_MSG_ID_DASHVIEW_GESTURE: return OnGesture(GUI_MSG_ID_UI_GESTURE, message);
    case IPC_MSG_ID_DASHVIEW_GESTURE_END: return OnGesture(GUI_MSG_ID_UI_GESTURE_END, message);
    case IPC_MSG_ID_DASHVIEW_TOUCH_INPUT: return OnTap(message.Word(0), message.Word(1));
    case IPC_MSG_ID_DASHVIEW_TIMER: return OnTimer(static_cast<GuiTimerId>(message.Word()));

    case IPC_MSG_ID_DASHVIEW_APPUPDATE: return OnHubUpdate(message);
    case IPC_MSG_ID_DASHVIEW_SYNC: return TakeHubInfo(message);
    case IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE: return OnPlayerUpdate(message);
    case IPC_MSG_ID_DASHVIEW_GPS_SENSE_UPDATE: return OnGpsSense(message);
    case IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA: return OnFileData(message);
    case IPC_MSG_ID_DASHVIEW_STOP_OVERWRITE_NOTI: return OnStopOverwrite(message);

    case IPC_MSG_ID_DASHVIEW_FISHEYE_ADAS_SAVE:
        Log(message, kLogInfo);
        return Deliver(GuiUserEvent{GUI_MSG_ID_UI_FISHEYE_ADAS_SAVE, message.Word(0), message.Word(1)});
    case IPC_MSG_ID_DASHVIEW_LCD_ON_REFLASH:
        LogAsUi(message);
        return Deliver(GuiUserEvent{GUI_MSG_ID_UI_LCD_ON_REFLASH});
    case IPC_MSG_ID_DASHVIEW_LOADSETTING:
        Log(message);
        SettingLoad();
        return;
    case IPC_MSG_ID_DASHVIEW_EXIT_SLEEP: Log(message, kLogError); return GuiSetExitSleep(true);
    case IPC_MSG_ID_DASHVIEW_SKIP_BOOT_LOADING_POPUP:
        Log(message);
        g_gui.bootLoadingPopup = false;
        return;

    case IPC_MSG_ID_DASHVIEW_ENTER_SLEEP: return Log(message, kLogError);
    case IPC_MSG_ID_DASHVIEW_AUTO_LCD_ROTATE_90:
    case IPC_MSG_ID_DASHVIEW_AUTO_LCD_ROTATE_270: return LogAsUi(message);
    case IPC_MSG_ID_DASHVIEW_SD_ERROR_FORMAT_REQUEST: return;
    default: return HandleByTable(message);
    }
}
