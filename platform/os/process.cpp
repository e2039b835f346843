#include "platform/os/process.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "platform/board/system.h"
#include "platform/board/wait.h"
#include "platform/os/guarded.h"

namespace {

constexpr board::Duration kTimeToEnd = 500ms;

Guarded<std::vector<board::Child>> g_launched;

void ReapLaunched() {
    g_launched.With([](auto& children) {
        std::erase_if(children, [](const board::Child& child) { return child.TryWait().has_value(); });
    });
}

bool IsRunningAs(std::string_view name, int pid) { return std::ranges::count(board::FindProcesses(name), pid) > 0; }

}  // namespace

int AppIsRunning(std::string_view name) {
    board::Require();
    ReapLaunched();
    const auto pids = board::FindProcesses(name);
    return pids.empty() ? -1 : pids.front();
}

void KillApp(std::string_view name, int pid) {
    board::Require();
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (pid <= 0 || !IsRunningAs(name, pid))
            break;
        const board::Fd ended(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
        kill(pid, signal);
        board::WaitReadable(ended.get(), board::Now() + kTimeToEnd);
    }
    ReapLaunched();
}

bool LaunchApp(const board::Arguments& arguments) {
    board::Require();
    ReapLaunched();
    const auto child = board::Child::Start(arguments);
    if (child)
        g_launched.With([&](auto& children) { children.push_back(*child); });
    return child.has_value();
}

int RunApp(const board::Arguments& arguments, board::Duration limit) {
    const board::Instant deadline = board::Now() + limit;
    const auto child = board::Child::Start(arguments);
    if (!child)
        return board::kCannotStart;
    const board::Fd ended(static_cast<int>(syscall(SYS_pidfd_open, child->pid(), 0)));
    if (ended && !board::WaitReadable(ended.get(), deadline))
        kill(child->pid(), SIGKILL);
    return child->Wait();
}

std::string CommandText(const board::Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text.append(text.empty() ? "" : " ").append(argument);
    return text;
}
