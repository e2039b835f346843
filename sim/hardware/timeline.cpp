/*
 * Keeps the running timers in a map sorted by due moment: starting or stopping a timer edits the
 * map, and RunDue() fires its due front.
 */
#include "sim/hardware/timeline.h"

#include <algorithm>

namespace sim {

Timeline::Timeline(std::function<Moment()> now)
    : m_now(std::move(now)), m_began(std::chrono::floor<Duration>(std::chrono::system_clock::now())) {}

Moment Timeline::NextDue() const { return m_running.empty() ? Moment::max() : m_running.begin()->first; }

// Each timer leaves the map before its callback runs, so the callback may start it again. The time
// is read once, so a restart with a positive delay waits for a later call.
void Timeline::RunDue() {
    for (const Moment now = Now(); NextDue() <= now;)
        m_running.extract(m_running.begin()).mapped()->m_expired();
}

void Timer::Start(Duration delay) {
    Stop();
    m_timeline.m_running.emplace(m_timeline.Now() + delay, this);
}

void Timer::Stop() {
    std::erase_if(m_timeline.m_running, [this](const auto& entry) { return entry.second == this; });
}

bool Timer::IsRunning() const {
    return std::ranges::any_of(m_timeline.m_running, [this](const auto& entry) { return entry.second == this; });
}

}  // namespace sim
