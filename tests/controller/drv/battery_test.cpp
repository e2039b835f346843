/*
 * Tests the battery driver on a simulated board: commands set the voltage and the ignition,
 * simulated time is moved on, and the posted ids are compared. The Supply tests call the
 * conversion and the filter directly; the fixture's tests work on a driver.
 */
#include "controller/drv/CBattery.h"
#include "tests/controller/drv/driver_test.h"

namespace {

class Battery : public DriverTest {
protected:
    // The ignition is set before the driver exists and the park mode before Enable, so the driver
    // never runs with the wrong ones. emplace destroys an earlier driver, so a test may call this
    // twice. The three quiet seconds show that starting posts nothing.
    void Start(bool park) {
        m_board.Do(park ? "acc off" : "acc on");
        m_battery.emplace(1, "Battery Driver", m_host);
        m_board.Advance(10ms);
        m_battery->SetParkMode(park);
        m_battery->Enable();
        ASSERT_THAT(Posted(3s), IsEmpty());
    }

    std::optional<CBattery> m_battery;
};

// The slope changes along the curve: about 7.1 mV a step from 1081 to 1915, and about 7.8 from
// there to 2000.
TEST(Supply, FollowsEachPieceOfTheDividersCurve) {
    for (const auto& [adc, millivolts] : {std::pair{1080, 9000}, {1081, 9007}, {1915, 14964}, {2000, 15629}})
        EXPECT_EQ(SupplyMillivolts(adc), millivolts) << adc;
    EXPECT_EQ(CorrectInputDrop(9000, false), 8200);
    EXPECT_EQ(CorrectInputDrop(9000, true), 8300);
    // A reading smaller than the drop of 800 gives 0, not -300.
    EXPECT_EQ(CorrectInputDrop(500, false), 0);
}

// After two readings of 12000, a jump of 500 is taken at once, one of 501 to 1000 is refused once,
// and one of 2000 twice.
TEST(Supply, TheGreaterAJumpTheLongerItCountsAsNoise) {
    for (const auto& [to, expected] : {std::pair{12500, 0}, {12501, 1}, {13000, 1}, {14000, 2}}) {
        SupplyFilter filter;
        filter.Add({1, 12000});
        filter.Add({1, 12000});
        int rejected = 0;
        for (int tick = 0; tick < 5; ++tick)
            rejected += !filter.Add({1, to});
        EXPECT_EQ(rejected, expected) << to;
    }
}

TEST_F(Battery, EighteenVoltsMakeALorry) {
    for (const auto& [volts, type, limit] : {std::tuple{"volts 17.98", 12, 11.9f}, {"volts 18", 24, 23.9f}}) {
        m_board.Do(volts);
        Start(false);
        EXPECT_EQ(m_battery->GetVoltageType(), type);
        EXPECT_EQ(m_battery->GetLowVoltageLimit(), limit);
        EXPECT_NEAR(m_battery->GetVoltage(), 18, 0.03);
    }
}

TEST_F(Battery, TheIgnitionMustHoldForTwoSecondsAndIsReportedOncePerEnable) {
    Start(false);
    for (int bounce = 0; bounce < 3; ++bounce) {
        // Two seconds are not quite enough, and the return of the ignition starts the count again,
        // so three bounces do not add up.
        EXPECT_THAT(PostedAfter("acc off", 2s), IsEmpty());
        EXPECT_THAT(PostedAfter("acc on", 50ms), IsEmpty());
    }
    EXPECT_THAT(PostedAfter("acc off", 2050ms), ElementsAre(APP_MSG_ID_UI_BATTERY_ACC_OUT));
    EXPECT_FALSE(m_battery->GetAcc());

    // The ignition's return stays unreported until Enable is called again.
    EXPECT_THAT(PostedAfter("acc on", 5s), IsEmpty());
    m_battery->Enable();
    EXPECT_THAT(Posted(2100ms), ElementsAre(APP_MSG_ID_UI_BATTERY_ACC_IN));
}

TEST_F(Battery, LowVoltageMustLastEighteenSecondsWithTheIgnitionOff) {
    Start(true);
    m_battery->SetLowVoltageEvent(true);
    // The limit is 11.9 V: 11.92 never counts as low, 11.88 does. The 17 seconds are lost when
    // 12.3 V comes between, so the next 18 begin from nothing.
    EXPECT_THAT(PostedAfter("volts 11.92", 25s), IsEmpty());
    EXPECT_THAT(PostedAfter("volts 11.88", 17s), IsEmpty());
    EXPECT_THAT(PostedAfter("volts 12.3", 2s), IsEmpty());
    EXPECT_THAT(PostedAfter("volts 11.88", 18s), IsEmpty());
    EXPECT_THAT(Posted(2s), ElementsAre(APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE));

    Start(false);
    m_battery->SetLowVoltageEvent(true);
    EXPECT_THAT(Posted(25s), IsEmpty());
}

TEST_F(Battery, StartingTheEngineIsSatOutWhileDrivingButNotWhileParked) {
    Start(false);
    EXPECT_THAT(PostedAfter("volts 5", 400ms), IsEmpty());
    // GetDc already shows the loss while the message is still held back.
    EXPECT_FALSE(m_battery->GetDc());
    EXPECT_THAT(PostedAfter("volts 12.6", 3s), IsEmpty());
    EXPECT_THAT(PostedAfter("volts 5", 800ms), ElementsAre(APP_MSG_ID_UI_BATTERY_DC_OUT));
    EXPECT_FALSE(m_battery->IsEnable());

    m_board.Do("volts 12.6");
    Start(true);
    EXPECT_THAT(PostedAfter("volts 5", 400ms), ElementsAre(APP_MSG_ID_UI_BATTERY_DC_OUT));
}

// The driver is not enabled here: CheckDc follows the voltage at once, with no time passing
// between command and call.
TEST_F(Battery, SevenVoltsAreNoSupply) {
    m_battery.emplace(1, "Battery Driver", m_host);
    m_board.Do("volts 7.02");
    EXPECT_TRUE(m_battery->CheckDc());
    m_board.Do("volts 7");
    EXPECT_FALSE(m_battery->CheckDc());
}

}  // namespace
