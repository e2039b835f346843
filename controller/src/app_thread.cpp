#include "controller/src/app_thread.h"

#include <map>

#include "common/ipc_message.h"
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/screens.h"
#include "controller/src/senders.h"
#include "controller/src/utilities.h"
#include "platform/os/history.h"

namespace {

constexpr board::Duration kInfoUpdatePeriod = 1s;
constexpr board::Duration kMemoryReportPeriod = 5s;

constexpr Handlers (*kSubjects[])() = {
    AdasHandlers,     AutoTestHandlers,    CardFormatHandlers, CardHandlers,         DisplayHandlers,
    EventHandlers,    FolderSpaceHandlers, GpsHandlers,        IpcRequestHandlers,   KeyHandlers,
    LiveViewHandlers, ParkTimeoutHandlers, PowerInputHandlers, RecordReportHandlers, RecordRequestHandlers,
    ScreenHandlers,   SettingHandlers,     SystemHandlers,     WatchHandlers,
};

// Numbers that have lost their name and their meaning, and are dropped without a word.
constexpr int kRetiredMessages[] = {248, 308, 326, 327, 328, 402, 417, 449, 450, 451, 452, 453};
constexpr int kRetiredTimers[] = {23, 36};

board::Event g_haltAsked, g_halted;

struct DispatchTables {
    std::map<int, MessageHandler> messages;
    std::map<int, TimerHandler> timers;

    DispatchTables() {
        for (const auto subject : kSubjects) {
            const Handlers handlers = subject();
            for (const MessageHandler& handler : handlers.messages)
                messages.emplace(handler.id, handler);
            for (const TimerHandler& handler : handlers.timers)
                timers.emplace(handler.id, handler);
        }
    }
};

const DispatchTables& Tables() {
    static const DispatchTables tables;
    return tables;
}

void OnTimer(int id) {
    AppDebug(kLogTrace, "app Ui msg : APP_MSG_ID_UI_TIMER - %d\n", id);
    if (const auto found = Tables().timers.find(id); found != Tables().timers.end()) {
        if (found->second.kind == kOnce)
            KillTimer(id);
        found->second.handle();
    } else if (!std::ranges::count(kRetiredTimers, id)) {
        AppDebug(kLogError, "app TIMER event : Not used TIMER event - %d\n", id);
    }
}

void LogBlockSize(const char* name, size_t size) {
    AppDebug(kLogInfo, ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> %s size is OK(%zu/%zu).\n", name, size, kIpcPayloadMax);
}

void ResetBlocks() {
    app.fileData = app.sleepWakeupMode ? dashHubInfo.fileCount : FileDataRecord{};
    dashHubInfo = {};
    dashHubInfo.version = kModel;
    dashHubInfo.infoVersion = kProgramVersion;
    dashHubInfo.fileCount = app.fileData;
    dashHubInfo.firstParkStart = std::exchange(app.hasRun, true);
    dashHubInfo.sdStatus = SD_STATUS_UNKNOWN;
    LogBlockSize("DASHHUB_INFO", sizeof dashHubInfo);

    fishEyeInfo = {};
    if (!app.fastWakeup) {
        dashCaptureInfo = {.recordStatus = RECORD_STATUS_UNKNOWN};
        LogBlockSize("DASHCAPTURE_INFO", sizeof dashCaptureInfo);
    }
}

AppPowerCommand AppThread() {
    LogElapse("AppThread");
    history_init();
    AppDebug(kLogInfo, "run App Ui Thread\n");
    StartTimer(APP_TIMER_ID_APP_UPDATE, kInfoUpdatePeriod);
    StartTimer(APP_TIMER_ID_TIME_ADJUST, kTimeAdjustPeriod);
    StartTimer(APP_TIMER_ID_GUI_ALIVE, kGuiAliveTime);
    StartTimer(APP_TIMER_ID_MEMORY, kMemoryReportPeriod);

    while (!app.result) {
        AppPublishInfo();
        AppHaltIfAsked();
        if (const auto message = SystemMessageReceiveBlocked(APP_MSG_TYPE_UI, 1h))
            AppDispatch(*message);
    }
    AppDebug(kLogInfo, "stop App Ui Thread\n");
    return *app.result;
}

}  // namespace

void AppDispatch(const SystemMessage& message) {
    if (message.id == APP_MSG_ID_UI_TIMER)
        return OnTimer(message.param);
    if (const auto found = Tables().messages.find(message.id); found != Tables().messages.end()) {
        if (found->second.logLevel != kNoLine)
            AppDebug(found->second.logLevel, "app Ui msg : %s\n", AppMsgName(message.id));
        found->second.handle(message);
    } else if (!std::ranges::count(kRetiredMessages, message.id)) {
        AppDebug(kLogError, "app Ui msg : Unknown msg - %d\n", message.id);
    }
}

AppPowerCommand AppRun() {
    LogElapse("Init");
    ResetBlocks();
    static_cast<AppRunState&>(app) = {};
    if (app.sleepWakeupType != WAKEUP_DRIVE)
        app.parkGsensorCount = app.parkMotionCount = 0;

    // Both come back when the recorder has started.
    drv.gsensor->Disable();
    drv.key->Disable();

    const AppPowerCommand command = AppThread();
    drv.key->Disable();
    AppExitPlayAndSetting();
    KillAllTimer();
    return command;
}

void AppHalt(board::Duration patience) {
    g_haltAsked.Set();
    SystemMessageInterrupt(APP_MSG_TYPE_UI);
    g_halted.WaitFor(patience);
}

void AppHaltIfAsked() {
    if (!g_haltAsked.IsSet())
        return;
    g_halted.Set();
    board::SleepUntil(board::kNever);
}
