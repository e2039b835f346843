#include "platform/board/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/text.h"

namespace board {

std::optional<Child> Child::Start(const Arguments& arguments, const Fd& output) {
    std::vector<char*> vector;
    for (const std::string& argument : arguments)
        vector.push_back(const_cast<char*>(argument.c_str()));
    vector.push_back(nullptr);

    // Signals that this program ignores or blocks are none of the child's business.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO);

    pid_t pid;
    const int error = posix_spawnp(&pid, vector[0], &actions, &attributes, vector.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    errno = error;
    return error ? std::nullopt : std::optional(Child(pid));
}

int Child::Wait() const {
    int status;
    return TEMP_FAILURE_RETRY(waitpid(m_pid, &status, 0)) < 0 ? kCannotStart : ExitStatusOf(status);
}

std::optional<int> Child::TryWait() const {
    int status;
    const pid_t ended = waitpid(m_pid, &status, WNOHANG);
    if (ended == 0)
        return std::nullopt;
    return ended < 0 ? kCannotStart : ExitStatusOf(status);
}

int ExitStatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

int Run(const Arguments& arguments) {
    const auto child = Child::Start(arguments);
    return child ? child->Wait() : kCannotStart;
}

std::optional<std::string> OutputOf(const Arguments& arguments) {
    Pipe pipe = Pipe::Make();
    const auto child = Child::Start(arguments, std::exchange(pipe.writeEnd, Fd()));
    if (!child)
        return std::nullopt;
    const auto output = pipe.readEnd.ReadToEnd();
    return child->Wait() == 0 ? output : std::nullopt;
}

std::vector<pid_t> FindProcesses(std::string_view name) {
    // /proc/PID/stat begins "PID (name) STATE", and the kernel keeps 15 characters of a name.
    const std::string wanted = " (" + std::string(name.substr(0, 15)) + ") ";
    std::vector<pid_t> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; entry != end; entry.increment(error)) {
        const auto pid = ParseInt(entry->path().filename().native());
        if (!pid)
            continue;
        const std::string stat = Fd::Open(entry->path() / "stat", O_RDONLY).ReadToEnd().value_or("");
        const size_t at = stat.find(wanted);
        if (at != std::string::npos && stat[at + wanted.size()] != 'Z')
            found.push_back(*pid);
    }
    return found;
}

}  // namespace board
