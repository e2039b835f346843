// Waiting for another thread or for a device, on the board's clock.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/board/clock.h"
#include "platform/board/fd.h"

namespace board {

// A flag that threads can wait for. It stays set until it is cleared. Any thread; Set() also from a signal handler.
class Event {
public:
    Event();

    void Set();
    void Clear();
    bool IsSet() const { return m_set; }

    // Whether it was set by then.
    bool WaitUntil(Instant deadline) const;
    bool WaitFor(Duration timeout) const { return WaitUntil(Now() + timeout); }
    void Wait() const { WaitUntil(kNever); }

    // Readable while the flag is set.
    int fd() const { return m_signal.get(); }

private:
    Fd m_signal;
    std::atomic<bool> m_set = false;
};

// False when the deadline passed, or `interrupt` was set, before `fd` had something to read.
bool WaitReadable(int fd, Instant deadline, const Event* interrupt = nullptr);

// std::condition_variable, with deadlines on the board's clock.
class Condition {
public:
    using Lock = std::unique_lock<std::mutex>;

    void NotifyAll();

    // These return `done()`, which is called with the lock held.
    bool WaitUntil(Lock& lock, Instant deadline, auto done) {
        while (!done())
            if (!WaitOnce(lock, deadline))
                return done();
        return true;
    }
    bool WaitFor(Lock& lock, Duration timeout, auto done) { return WaitUntil(lock, Now() + timeout, done); }
    void Wait(Lock& lock, auto done) { WaitUntil(lock, kNever, done); }

    // Until the next notification; false when the deadline came first.
    bool WaitOnce(Lock& lock, Instant deadline);

private:
    std::mutex m_mutex;
    std::vector<Event*> m_waiters;
};

}  // namespace board
