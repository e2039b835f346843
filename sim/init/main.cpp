// Process 1 on the simulated board. It does for dashsim what can only be done from inside the sandbox, and takes every
// program with it when dashsim goes.
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>

#include "common/product.h"
#include "common/text.h"
#include "platform/board/child.h"
#include "platform/board/sim/protocol.h"
#include "sim/init/init.h"

namespace {

using board::Fd;
using board::sim::Reply;
using board::sim::Words;

constexpr pid_t kEveryOtherProcess = -1;

// For each program that dashsim waits for, a pipe that closes when it has ended.
std::map<pid_t, Fd> g_awaited;

// Where a program that dashsim waits for prints, and then its exit status.
int g_answers = STDOUT_FILENO;

Reply ResultOf(int result) { return {result == 0 ? 0 : errno}; }

// A bind mount keeps the restrictions of what it came from.
int Remount(const char* path, bool readOnly) {
    struct statvfs current {};
    statvfs(path, &current);
    const unsigned long kept = current.f_flag & (ST_NOSUID | ST_NODEV | ST_NOEXEC);
    return mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | kept | (readOnly ? MS_RDONLY : 0), nullptr);
}

// Under root, what is in /proc/sys and not of a namespace would be the host's.
void SealKernelSettings() {
    Fd::Open("/proc/sys/kernel/msgmnb", O_WRONLY).Write(std::string_view("1048576"));
    if (mount("/proc/sys", "/proc/sys", nullptr, MS_BIND, nullptr) != 0 || Remount("/proc/sys", true) != 0) {
        std::perror("dashsim: /proc/sys");
        _exit(1);
    }
}

[[noreturn]] void BecomeProgram(Words arguments) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2]{};
    syscall(SYS_capset, &header, none);

    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigprocmask(SIG_SETMASK, &noSignals, nullptr);

    std::vector<char*> vector;
    for (std::string& argument : arguments)
        vector.push_back(argument.data());
    vector.push_back(nullptr);
    execvp(vector[0], vector.data());
    std::perror(vector[0]);
    _exit(board::kCannotStart);
}

// By its full path, as the start-up does: the programs find their siblings and their files through it.
std::string Locate(const std::string& program) {
    const std::string installed = kBinDir + program;
    return access(installed.c_str(), X_OK) == 0 ? installed : program;
}

Reply Start(Words arguments, bool awaited) {
    arguments.at(0) = Locate(arguments.at(0));
    const pid_t pid = fork();
    if (pid == 0 && awaited) {
        dup2(g_answers, STDOUT_FILENO);
        dup2(g_answers, STDERR_FILENO);
    }
    if (pid == 0)
        BecomeProgram(arguments);
    if (pid < 0 || !awaited)
        return {pid < 0 ? errno : 0};
    board::Pipe ended = board::Pipe::Make();
    g_awaited[pid] = std::move(ended.writeEnd);
    return {.fd = std::move(ended.readEnd)};
}

void Reap(int options) {
    int status;
    for (pid_t pid; (pid = waitpid(-1, &status, options)) > 0; g_awaited.erase(pid))
        if (g_awaited.contains(pid))
            dprintf(g_answers, "exit %d\n", board::ExitStatusOf(status));
}

Reply Signal(const std::string& name, int signal) {
    const auto pids = board::FindProcesses(name);
    for (const pid_t pid : pids)
        kill(pid, signal);
    return {pids.empty() ? ESRCH : 0};
}

Reply MountCard(bool readOnly) {
    struct stat card {
    }, mountPoint{};
    stat(sim::init::kCardSource, &card);
    stat(kCardDir, &mountPoint);
    const bool mounted = card.st_dev == mountPoint.st_dev && card.st_ino == mountPoint.st_ino;
    if (!mounted && mount(sim::init::kCardSource, kCardDir, nullptr, MS_BIND, nullptr) != 0)
        return {errno};

    // It cannot turn read-only under a file that is open for writing; the card's state then refuses the writes.
    Remount(kCardDir, readOnly);
    return {};
}

Reply Obey(const std::string& order, const Words& arguments) {
    using namespace sim::init;
    if (order == kRun || order == kStart)
        return Start(arguments, order == kRun);
    if (order == kSignal)
        return Signal(arguments.at(0), ParseInt(arguments.at(1)).value_or(0));
    if (order == kFreeze || order == kThaw)
        return ResultOf(kill(kEveryOtherProcess, order == kFreeze ? SIGSTOP : SIGCONT));
    if (order == kMount || order == kMountReadOnly)
        return MountCard(order == kMountReadOnly);
    if (order == kUnmount)
        return ResultOf(umount2(kCardDir, MNT_DETACH));
    return {EINVAL};
}

}  // namespace

int main(int argc, char** argv) {
    if (getpid() != 1 || argc != 3) {
        std::fprintf(stderr, "Only dashsim starts this.\n");
        return 1;
    }
    const Fd dashsim(std::atoi(argv[1]));
    fcntl(dashsim.get(), F_SETFD, FD_CLOEXEC);
    g_answers = std::atoi(argv[2]);
    fcntl(g_answers, F_SETFD, FD_CLOEXEC);
    prctl(PR_SET_DUMPABLE, 0);  // or a program could borrow this process's capabilities
    SealKernelSettings();

    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childSignal, nullptr);
    const Fd childEnded(signalfd(-1, &childSignal, SFD_CLOEXEC | SFD_NONBLOCK));

    for (;;) {
        pollfd waitFor[] = {{dashsim.get(), POLLIN, 0}, {childEnded.get(), POLLIN, 0}};
        poll(waitFor, std::size(waitFor), -1);
        signalfd_siginfo ignored;
        childEnded.Read(std::as_writable_bytes(std::span(&ignored, 1)));
        Reap(WNOHANG);
        if (waitFor[0].revents == 0)
            continue;
        const auto order = board::sim::ReceiveRequest(dashsim);
        if (!order)
            break;
        board::sim::SendReply(dashsim, Obey(order->target, board::sim::SplitWords(order->data)));
    }
    kill(kEveryOtherProcess, SIGKILL);
    Reap(0);
    _exit(0);
}
