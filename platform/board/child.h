// Other programs. They are started by argument vector, never through a shell.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/board/fd.h"

namespace board {

using Arguments = std::vector<std::string>;

// A program that this one has started, and has to wait for. One thread at a time.
class Child {
public:
    // A name without '/' is looked for in PATH. With `output`, the program prints there. errno tells of a failure.
    static std::optional<Child> Start(const Arguments& arguments, const Fd& output = Fd());

    pid_t pid() const { return m_pid; }

    // Its exit status, or 128 and the signal that ended it.
    int Wait() const;

    // Wait(), if that would not block.
    std::optional<int> TryWait() const;

private:
    explicit Child(pid_t pid) : m_pid(pid) {}
    pid_t m_pid;
};

inline constexpr int kCannotStart = 127;

// Starts the program and waits: its status, or kCannotStart.
int Run(const Arguments& arguments);

// What the program printed, if it ended with status 0.
std::optional<std::string> OutputOf(const Arguments& arguments);

// The living processes of that name.
std::vector<pid_t> FindProcesses(std::string_view name);

int ExitStatusOf(int waitStatus);

}  // namespace board
