// Time as the hardware sees it. Unlike the programs' uptime it runs on while the board is off or suspended.
#pragma once

#include <functional>
#include <map>

#include "platform/board/clock.h"

namespace sim {

using board::Duration;
using Moment = Duration;  // since the simulation began

class Timeline {
public:
    explicit Timeline(std::function<Moment()> now);

    Moment Now() const { return m_now(); }

    // The true time of day, whatever the board's clocks have been set to.
    board::WallTime TimeOfDay() const { return m_began + Now(); }

    // Moment::max() when no timer runs.
    Moment NextDue() const;
    void RunDue();

private:
    friend class Timer;

    std::function<Moment()> m_now;
    board::WallTime m_began;
    std::multimap<Moment, class Timer*> m_running;
};

// Calls back once for each Start().
class Timer {
public:
    Timer(Timeline& timeline, std::function<void()> expired) : m_timeline(timeline), m_expired(std::move(expired)) {}
    ~Timer() { Stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void Start(Duration delay);
    void Stop();
    bool IsRunning() const;

private:
    friend class Timeline;

    Timeline& m_timeline;
    std::function<void()> m_expired;
};

}  // namespace sim
