#pragma once

#include <functional>
#include <thread>

#include "platform/board/wait.h"

// A thread, and the flag that asks it to end. The owner starts and stops it; the body uses IsRunning() and the sleeps.
// Make it the last member of its owner, so that it ends before what it uses.
class Worker {
public:
    Worker() { m_stop.Set(); }
    ~Worker() { Stop(); }

    // The name is what ps and gdb show. An earlier body is stopped first. errno tells of a failure.
    bool Start(const char* name, std::function<void()> body);

    // Any thread.
    void RequestStop() { m_stop.Set(); }

    // RequestStop(), and wait for the end of the body. Harmless when there is none.
    void Stop();

    // Started, and not asked to stop.
    bool IsRunning() const { return !m_stop.IsSet(); }

    // False when a request to stop cut the sleep short.
    bool SleepFor(board::Duration duration) const { return !m_stop.WaitFor(duration); }
    bool SleepUntil(board::Instant deadline) const { return !m_stop.WaitUntil(deadline); }

    // For board::WaitReadable().
    const board::Event* StopEvent() const { return &m_stop; }

    // For log lines.
    long Handle() { return static_cast<long>(m_thread.native_handle()); }

private:
    board::Event m_stop;
    std::thread m_thread;
};
