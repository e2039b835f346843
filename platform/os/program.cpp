#include "platform/os/program.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "common/product.h"
#include "common/text.h"
#include "platform/board/clock.h"
#include "platform/board/fd.h"
#include "platform/board/system.h"
#include "platform/os/log.h"

namespace {

constexpr board::Duration kTimeAfterCrash = 5s;

// Made ready beforehand, because the handler can neither format nor allocate.
struct SignalCatcher {
    std::vector<int> signals;
    std::string announcement[NSIG];
    board::Pipe caught = board::Pipe::Make();
};
std::atomic<SignalCatcher*> g_catcher;  // never destroyed: a signal can come at any time

void OnSignal(int signal) {
    const int callersError = errno;
    const SignalCatcher& catcher = *g_catcher;
    const std::string& text = catcher.announcement[signal];
    std::ignore = write(STDOUT_FILENO, text.data(), text.size());
    if (IsCrashSignal(signal))
        API_PrintCallStack();
    catcher.caught.writeEnd.Write(BytesOf(signal));
    if (IsCrashSignal(signal)) {
        board::Sleep(kTimeAfterCrash);
        _exit(1);
    }
    errno = callersError;
}

}  // namespace

void PrintBanner(const char* title) {
    const std::string rule(40, '-');
    Print("%s\n%s\n%s\n Build   - %s, %s\n Version - %s\n%s\n", rule.c_str(), title, rule.c_str(), __DATE__, __TIME__,
          kProgramVersion, rule.c_str());
}

ProgramPath LocateProgram(const std::string& argv0) {
    const size_t slash = argv0.rfind('/');
    if (slash == std::string::npos)
        return {.directory = kBinDir, .given = argv0};

    std::error_code error;
    ProgramPath path{.current = std::filesystem::current_path(error), .given = argv0.substr(0, slash)};
    if (path.given == "." || path.given.starts_with("./"))
        path.directory = path.current + path.given.substr(1);
    else
        path.directory = path.given.starts_with('.') ? path.current + "/" + path.given : path.given;
    return path;
}

void CatchSignals(const char* name, std::initializer_list<int> signals, std::function<void(int)> react) {
    // The first use of each allocates.
    board::Require();
    void* frame;
    backtrace(&frame, 1);

    auto* catcher = new SignalCatcher{.signals = signals};
    for (const int signal : signals)
        catcher->announcement[signal] = Format("%s Aborted by signal %s (%d)..\n%s SIG%s..\n", name, strsignal(signal),
                                               signal, name, sigabbrev_np(signal));
    g_catcher = catcher;

    std::thread([catcher, react = std::move(react)] {
        pthread_setname_np(pthread_self(), "signals");
        int signal;
        while (catcher->caught.readEnd.Read(std::as_writable_bytes(std::span(&signal, 1))) > 0) {
            react(signal);
            if (IsCrashSignal(signal))
                _exit(1);
        }
    }).detach();

    for (const int signal : signals)
        std::signal(signal, OnSignal);
}

void IgnoreCaughtSignals() {
    if (const SignalCatcher* catcher = g_catcher)
        for (const int signal : catcher->signals)
            std::signal(signal, SIG_IGN);
}

bool IsCrashSignal(int signal) {
    return signal == SIGABRT || signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
}

void ExitNow(int status) {
    std::fflush(stdout);
    _exit(status);
}

void API_PrintCallStack() {
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDOUT_FILENO);
}
