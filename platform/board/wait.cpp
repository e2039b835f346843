/*
 * Builds waiting on eventfds, so that a flag, a device and a deadline can share one poll.
 * Condition lends each waiting thread an Event of its own, and NotifyAll() sets those that are
 * registered at that moment.
 */
#include "platform/board/wait.h"

#include <sys/eventfd.h>

namespace board {

Event::Event() : m_signal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void Event::Set() {
    m_set = true;
    eventfd_write(fd(), 1);
}

void Event::Clear() {
    m_set = false;
    eventfd_t count;
    eventfd_read(fd(), &count);
    if (m_set)  // a Set() came in between, and its wake-up has just been swallowed
        eventfd_write(fd(), 1);
}

bool Event::WaitUntil(Instant deadline) const {
    if (IsSet())
        return true;
    const bool signalled = WaitReadable(fd(), deadline);
    return IsSet() || signalled;
}

bool WaitReadable(int fd, Instant deadline, const Event* interrupt) {
    pollfd descriptors[] = {{fd, POLLIN, 0}, {interrupt ? interrupt->fd() : -1, POLLIN, 0}};
    return Poll(descriptors, deadline) > 0 && descriptors[1].revents == 0;
}

void Condition::NotifyAll() {
    const std::lock_guard guard(m_mutex);
    for (Event* waiter : m_waiters)
        waiter->Set();
    m_waiters.clear();
}

bool Condition::WaitOnce(Lock& lock, Instant deadline) {
    thread_local Event notified;
    {
        // Registers while the caller's lock is still held, so a notification that follows a change
        // made under that lock is not missed.
        const std::lock_guard guard(m_mutex);
        m_waiters.push_back(&notified);
    }
    lock.unlock();
    const bool inTime = notified.WaitUntil(deadline);
    {
        // After a timeout the entry is still listed. It must go before Clear(), or a late Set()
        // would end this thread's next wait.
        const std::lock_guard guard(m_mutex);
        std::erase(m_waiters, &notified);
    }
    notified.Clear();
    lock.lock();
    return inTime;
}

}  // namespace board
