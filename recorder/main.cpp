// dashcapture: records what the controller tells it to.
#include <csignal>

#include "platform/os/ipc_queue.h"
#include "platform/os/program.h"
#include "platform/os/system_queue.h"
#include "platform/os/timers.h"
#include "platform/os/trace.h"
#include "recorder/messages.h"
#include "recorder/recorder.h"
#include "recorder/reports.h"

namespace {

constexpr char kName[] = "DashCapture";

board::Event g_destroyed;

// After a crash the program ends when this returns, so it gives the main thread time to close the files.
void OnSignal(int signal) {
    RecordSystemMessage(RECORD_MSG_ID_SYSTEM_EXIT);
    if (IsCrashSignal(signal))
        g_destroyed.Wait();
}

void WaitForExit() {
    for (;;) {
        const auto message = SystemMessageReceiveBlocked(RECORD_MSG_TYPE_SYSTEM, 1h);
        if (!message || message->id != RECORD_MSG_ID_SYSTEM_EXIT)
            continue;
        Print("record control msg : RECORD_MSG_ID_SYSTEM_EXIT(%d)\n", message->param);
        if (message->param <= 0)
            return;
        RecordSendCommand(static_cast<IpcId>(message->param), 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ZRL_TraceInit();
    ZRL_TraceColor(true);
    PrintBanner(" Blackbox Recorder Info");
    const auto options = ParseRecordOptions(argc, argv);
    if (!options)
        return 0;

    SystemMessageInit(kName);
    CatchSignals(kName, {SIGINT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    IPCMessageInit(kName);
    TimerInit("Record", RECORD_TIMER_COUNT, RecordTimerCallback);

    if (RecordInit(*options))
        WaitForExit();

    IgnoreCaughtSignals();
    RecordDestroy();
    TimerDestroy();
    SystemMessageRemove();
    const std::string rule(40, '-');
    Print("%s\n            record stoppped             \n%s\n", rule.c_str(), rule.c_str());
    g_destroyed.Set();
}
