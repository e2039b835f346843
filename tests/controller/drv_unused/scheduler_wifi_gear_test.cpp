/*
 * Puts a scheduler, a wifi power switch and a gear driver through their rules about time and
 * enabling. The scheduler tests set a job, move the board's clock on by hand and look at the
 * messages posted since. The wifi test drives a fault line and reads the level of the power line.
 */
#include "controller/drv/CGear.h"
#include "controller/drv/CScheduler.h"
#include "controller/drv/CWifi.h"
#include "tests/controller/drv_unused/driver_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEvent = APP_MSG_ID_UI_MANUAL;

// The scheduler is built before the constructor's body runs, so jobs are set 300 ms into its life,
// out of step with its whole seconds.
struct Scheduler : DriverFixture {
    Scheduler() { m_board.Advance(300ms); }
    CScheduler m_scheduler{1, "scheduler"};
};

TEST_F(Scheduler, FiresAOneShotJobOnceAndNeverEarly) {
    m_scheduler.Enable();
    ASSERT_TRUE(m_scheduler.SetScheduler(0, {.interval = 5s, .start = true, .eventId = kEvent}));
    EXPECT_FALSE(m_scheduler.SetScheduler(1, {}));
    EXPECT_FALSE(m_scheduler.ClearScheduler(1));
    m_scheduler.StopScheduler(1);

    // The job is due at 5 s: nothing may be there at 4.9 s, and it must be there at 6 s. The later
    // empty check relies on Posted handing over each message once.
    m_board.Advance(4900ms);
    EXPECT_THAT(Posted(), IsEmpty());
    m_board.Advance(1100ms);
    EXPECT_THAT(Posted(), ElementsAre(kEvent));
    EXPECT_TRUE(m_scheduler.GetSchedulerExpire(0));
    m_board.Advance(20s);
    EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(Scheduler, RepeatsWithoutDriftUntilStopped) {
    m_scheduler.Enable();
    m_scheduler.SetScheduler(0, {.interval = 2500ms, .start = true, .repeat = true, .eventId = kEvent});
    // 51 s hold 20 periods of 2.5 s, the last due at 50 s. If each period were counted from a late
    // firing, an average delay above 50 ms would lose one.
    m_board.Advance(51s);
    EXPECT_EQ(Posted().size(), 20u);
    m_scheduler.StopScheduler(0);
    m_board.Advance(10s);
    EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(Scheduler, RemainTimeTellsHowLongAgoTheTargetPassed) {
    m_scheduler.SetScheduler(0, {.interval = 5s});  // not started, so the target stays where it is
    m_board.Advance(4900ms);
    EXPECT_EQ(m_scheduler.GetSchedulerRemainTime(0), 0s);
    m_board.Advance(1100ms);
    EXPECT_EQ(m_scheduler.GetSchedulerRemainTime(0), 1s);
    m_scheduler.ClearScheduler(0);
    EXPECT_EQ(m_scheduler.GetSchedulerRemainTime(0), 0s);
    EXPECT_EQ(m_scheduler.GetSchedulerRemainTime(1), 0s);
}

TEST_F(Scheduler, FiresWhileDisabledOnlyAJobThatAsksForIt) {
    for (const bool asks : {false, true}) {
        m_scheduler.SetScheduler(0, {.interval = 1s, .start = true, .runWhileDisabled = asks, .eventId = kEvent});
        m_board.Advance(3s);
        EXPECT_EQ(Posted().size(), asks ? 1u : 0u);
    }
}

using Wifi = DriverFixture;

TEST_F(Wifi, CutsThePowerAtAnOverCurrentOnceEnabledAndLeavesItOff) {
    constexpr int kPowerLine = 366, kFaultLine = 0;
    const auto powered = [&] { return m_board.With([](auto& h) { return h.board().bus.Level(kPowerLine); }); };
    // The fault line is active low, so a fault drives it to 0.
    const auto fault = [&](bool on) { m_board.With([&](auto& h) { h.board().bus.DriveInput(kFaultLine, !on); }); };
    m_board.With([](auto& h) { h.board().bus.AddOutput(kPowerLine); });
    fault(true);

    CWifi wifi(1, "wifi");
    m_board.Advance(3s);
    EXPECT_TRUE(powered());
    wifi.Enable();
    m_board.Advance(1s);
    EXPECT_FALSE(powered());

    fault(false);
    // The end of the fault does not bring the power back; it takes a call of SetPower.
    m_board.Advance(3s);
    EXPECT_FALSE(wifi.IsPowerOn());
    wifi.SetPower(true);
    m_board.Advance(3s);
    EXPECT_TRUE(powered());
}

TEST(Gear, CannotBeEnabledAfterItIsDestroyed) {
    CGear gear(1, "gear");
    gear.Enable();
    EXPECT_TRUE(gear.IsEnable());
    gear.Destroy();
    gear.Enable();
    EXPECT_FALSE(gear.IsEnable());
}

}  // namespace
