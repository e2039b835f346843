/*
 * Runs a program's periodic timers on one worker thread, which sleeps until the earliest is due
 * and then calls back with its index. The calls that start and stop timers only edit the shared
 * list under its mutex. The callback runs with the mutex released, so it can make those same
 * calls.
 */
#include "platform/os/timers.h"

#include <algorithm>

#include "platform/os/worker.h"

namespace {

struct Timer {
    board::Instant due = board::kNever;
    board::Duration period{};
};

struct TimerSet {
    std::mutex mutex;
    board::Condition changed;
    std::vector<Timer> timers;
    Worker worker;

    bool Has(int id) const { return id >= 0 && id < std::ssize(timers); }
};

TimerSet& g_set = *new TimerSet;  // never destroyed: threads may outlive main()

// Nothing once the set has been destroyed.
std::optional<int> WaitForExpiry() {
    std::unique_lock lock(g_set.mutex);
    while (!g_set.timers.empty()) {
        Timer& next = *std::ranges::min_element(g_set.timers, {}, &Timer::due);
        const board::Instant now = board::Now();
        if (next.due > now) {
            // The list may be replaced during the sleep, so the earliest timer is looked up
            // afresh.
            g_set.changed.WaitOnce(lock, next.due);
            continue;
        }
        // It keeps its beat, but periods that were missed altogether are not made up for.
        next.due += next.period;
        // With a period of 100 ms, a timer due at 1000 and served at 1030 is next due at 1100;
        // served at 1250, at 1350.
        if (next.due <= now)
            next.due = now + next.period;
        return static_cast<int>(&next - g_set.timers.data());
    }
    return std::nullopt;
}

void Resize(int count) {
    const std::lock_guard guard(g_set.mutex);
    g_set.timers.assign(count, {});
    g_set.changed.NotifyAll();
}

}  // namespace

void TimerInit(const char* name, int count, std::function<void(int)> expired) {
    TimerDestroy();
    Resize(count);
    g_set.worker.Start((std::string(name) + " timers").c_str(), [expired = std::move(expired)] {
        while (const auto id = WaitForExpiry())
            expired(*id);
    });
}

void TimerDestroy() {
    // The thread ends on an empty list and does not look at the worker's stop flag, so the list is
    // emptied before the join.
    Resize(0);
    g_set.worker.Stop();
}

void StartTimer(int id, board::Duration period) {
    const std::lock_guard guard(g_set.mutex);
    if (!g_set.Has(id))
        return;
    g_set.timers[id] = period > 0s ? Timer{board::Now() + period, period} : Timer{};
    // A kill needs no wake-up: the thread wakes at the old time, looks again and sleeps on.
    if (period > 0s)
        g_set.changed.NotifyAll();
}

void KillTimer(int id) { StartTimer(id, 0s); }

void KillAllTimer() {
    const std::lock_guard guard(g_set.mutex);
    std::ranges::fill(g_set.timers, Timer{});
}

bool IsTimerStart(int id) {
    const std::lock_guard guard(g_set.mutex);
    return g_set.Has(id) && g_set.timers[id].due != board::kNever;
}
