#include "ui/core/gui.h"

#include <csignal>

#include "platform/board/node.h"
#include "platform/os/program.h"
#include "platform/os/pump.h"
#include "platform/settings/store.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/display.h"
#include "ui/core/file_list.h"
#include "ui/core/ipc_thread.h"
#include "ui/core/switching.h"
#include "ui/core/ui_thread.h"

namespace {

constexpr char kName[] = "DashView";

// The main thread starts it. That thread or the one that takes the signals stops it, whichever comes first.
class Gui {
public:
    void GuiInit(GuiStartMode mode, const GuiScreens& screens, const std::string& programDir);

    // `farewell` is the last line.
    [[noreturn]] void Stop(const char* farewell);

private:
    void GuiOpenDisp();
    void StartUiThread(GuiStartMode mode, const std::string& programDir);
    void StartIpcThread(GuiStartMode mode, const GuiScreens& screens);
    void GuiDestroy();

    std::mutex m_mutex;
    board::Fd m_disp;
    std::optional<SystemPump> m_uiThread;
    std::optional<IpcPump> m_ipcThread;
};

void LogThreadStart(const char* name, bool started, long handle, GuiStartMode mode) {
    if (started)
        GuiDebug(kLogInfo, "%s - create ok : pid - %d, tid - %ld, param:%d\n", name, 0, handle, mode);
    else
        GuiDebug(kLogError, "%s - create error:%d(%s)\n", name, errno, ErrorText());
}

void Gui::GuiInit(GuiStartMode mode, const GuiScreens& screens, const std::string& programDir) {
    const std::lock_guard guard(m_mutex);
    IPCMessageInit(kName);
    SystemMessageInit(kName);
    TimerInit("Gui", kGuiTimers, GuiTimerCallback);
    Print("Gui start. type:%d\n", mode);

    GuiOpenDisp();
    GuiDebug(kLogInfo, "GUI backup config load %s.\n", SettingBackupLoad() > 0 ? "Success" : "Fail");
    if (!SDLInit())
        return GuiDebug(kLogError, "SDLInit fail\n");
    GuiFishEyeSharedMemInit();
    FileListInit();
    screens.createApps();
    StartUiThread(mode, programDir);
    StartIpcThread(mode, screens);
}

void Gui::GuiOpenDisp() {
    m_disp = board::OpenDevice("/dev/disp");
    if (!m_disp)
        std::fprintf(stderr, "Can't open /dev/disp(%s)\n", ErrorText());
}

void Gui::StartUiThread(GuiStartMode mode, const std::string& programDir) {
    const auto forward = [programDir](const SystemMessage& request) { GuiForwardRequest(request, programDir); };
    const bool started = m_uiThread.emplace().Start("Gui Ui", GUI_MSG_TYPE_UI, forward);
    LogThreadStart("GuiInit", started, m_uiThread->Handle(), mode);
    if (started)
        GuiDebug(kLogInfo, "run Gui Ui Thread\n");
}

void Gui::StartIpcThread(GuiStartMode mode, const GuiScreens& screens) {
    const auto showFirst = [mode, screens] {
        StartTimer(GUI_TIMER_ID_GUI_ALIVE, kGuiAlivePeriod);
        GuiDebug(kLogInfo, "run IPC Gui Thread : %d\n", mode);
        if (!GuiShowFirstScreen(mode))
            screens.showSamples(mode);
    };
    const bool started = m_ipcThread.emplace().Start("Gui IPC", IPC_MSG_TYPE_DASHVIEW, GuiHandleMessage, showFirst);
    LogThreadStart("IPC Gui Interface", started, m_ipcThread->Handle(), mode);
}

void Gui::GuiDestroy() {
    GuiCancelPauses();
    if (m_uiThread) {
        m_uiThread->Stop();
        GuiDebug(kLogInfo, "stop Gui Ui Thread\n");
        GuiDebug(kLogInfo, "GuiDestroy\n");
    }
    if (m_ipcThread) {
        m_ipcThread->Stop();
        GuiDebug(kLogInfo, "stop IPC Gui Thread\n");
        GuiDebug(kLogInfo, "IPC Gui Destroy\n");
    }
    GuiDeleteAllApps();
    FileListDeinit();
    m_disp = {};
    SDLDestroy();
}

void Gui::Stop(const char* farewell) {
    IgnoreCaughtSignals();
    const std::lock_guard guard(m_mutex);
    GuiDestroy();
    TimerDestroy();
    SystemMessageRemove();
    const std::string rule(40, '-');
    Print("%s\n%s\n%s\n", rule.c_str(), farewell, rule.c_str());
    ExitNow(EXIT_FAILURE);
}

void GuiSignalHandler(Gui& gui, int signal) {
    if (signal == SIGINT)
        return;
    if (IsCrashSignal(signal)) {
        Print("gui process send IPC_MSG_ID_DASHHUB_GUI_SIG_ERROR msg in handler\n");
        GuiSendIpcToControllerParam(IPC_MSG_ID_DASHHUB_GUI_SIG_ERROR, signal);
    }
    gui.Stop("         gui stoppped in handler        ");
}

GuiMsgId WaitForStopRequest() {
    for (;;)
        if (const auto message = SystemMessageReceiveBlocked(GUI_MSG_TYPE_SYSTEM, 1h))
            if (message->id >= GUI_MSG_ID_SYSTEM_EXIT && message->id <= GUI_MSG_ID_SYSTEM_POWER_OFF)
                return static_cast<GuiMsgId>(message->id);
}

}  // namespace

int GuiMain(int argc, char** argv, const GuiScreens& screens) {
    PrintBanner(" Blackbox Gui Info");
    const ProgramPath path = LocateProgram(argv[0]);
    GuiDebug(kLogError, "Gui Curr Path:%s(%s, %s)\n", path.directory.c_str(), path.current.c_str(), path.given.c_str());
    const auto mode = GuiParseOptions(argc, argv);
    if (!mode)
        return EXIT_SUCCESS;

    Gui gui;
    CatchSignals(kName, {SIGINT, SIGTERM, SIGABRT, SIGSEGV}, [&gui](int signal) { GuiSignalHandler(gui, signal); });
    SettingSetDebeg("Gui-Config");
    gui.GuiInit(*mode, screens, path.directory);

    Print("Gui control msg : %s\n", GuiMsgName(WaitForStopRequest()));
    gui.Stop("               gui stoppped             ");
}
