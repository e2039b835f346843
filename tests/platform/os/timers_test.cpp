/*
 * Tests periodic timers on a simulated clock. The callback notes each timer's number and the time
 * in milliseconds, and Advance() moves the clock on.
 */
#include "platform/os/timers.h"

#include <gtest/gtest.h>

#include "platform/os/guarded.h"
#include "tests/support/test_board.h"

namespace {

using Expiries = std::vector<std::pair<int, int64_t>>;

class Timers : public testing::Test {
protected:
    Timers() {
        // Three timers have the numbers 0 to 2.
        TimerInit("Test", 3, [this](int id) {
            m_expiries.With([&](Expiries& all) { all.emplace_back(id, board::Now().time_since_epoch() / 1ms); });
        });
    }
    // Runs before the members go, so no callback can reach a destroyed list.
    ~Timers() override { TimerDestroy(); }

    TestBoard m_board;
    Guarded<Expiries> m_expiries;
};

TEST_F(Timers, FireEveryPeriodUntilKilled) {
    StartTimer(0, 100ms);
    StartTimer(2, 250ms);
    m_board.Advance(250ms);
    KillTimer(0);
    m_board.Advance(250ms);
    EXPECT_EQ(m_expiries.Load(), (Expiries{{0, 100}, {0, 200}, {2, 250}, {2, 500}}));
    EXPECT_FALSE(IsTimerStart(0));
}

// Started again at 90 ms, timer 1 fires at 290 and not at 100. Number 3 is out of range and never
// fires.
TEST_F(Timers, StartingAgainMovesTheExpiry) {
    StartTimer(1, 100ms);
    StartTimer(3, 10ms);
    m_board.Advance(90ms);
    StartTimer(1, 200ms);
    m_board.Advance(200ms);
    EXPECT_EQ(m_expiries.Load(), (Expiries{{1, 290}}));
}

}  // namespace
