#pragma once

#include "platform/board/sim/link.h"
#include "platform/board/wait.h"

namespace board::sim {

// The frames of a camera or the samples of a microphone, which come at a steady rate and are numbered from power-on.
class Pace {
public:
    // `buffered` of them wait for a slow reader. When the board's time runs faster it is as many times more, because
    // the host's hiccups get no shorter.
    Pace(int perSecond, int buffered)
        : m_perSecond(perSecond),
          m_buffered(static_cast<int64_t>(buffered * std::max(State().clock.speed, 1.0))),
          m_next(Latest() + 1) {}

    Instant TimeOf(int64_t number) const { return Instant(Duration(1s) * number / m_perSecond); }

    // Waits until `count` have come, and returns the number of the first; nothing, and ETIMEDOUT, when interrupted.
    std::optional<int64_t> Take(int64_t count, const Event& interrupt) {
        if (Latest() - m_next > m_buffered)
            m_next = Latest();
        if (interrupt.WaitUntil(TimeOf(m_next + count - 1))) {
            errno = ETIMEDOUT;
            return std::nullopt;
        }
        return std::exchange(m_next, m_next + count);
    }

private:
    int64_t Latest() const { return Now().time_since_epoch() * m_perSecond / 1s; }

    const int m_perSecond;
    const int64_t m_buffered;
    int64_t m_next;
};

}  // namespace board::sim
