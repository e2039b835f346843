#include <gmock/gmock.h>

#include "platform/board/gpio.h"
#include "platform/board/node.h"
#include "tests/support/test_board.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void Watchdog(const char* node, const char* text) {
    ASSERT_TRUE(board::WriteNode(std::string("/sys/devices/platform/pmic-watchdog/") + node, text));
}

void DropPowerLine() { board::Gpio(363).MakeOutput(false); }

TEST(Power, StaysOffUntilTheIgnitionComesOn) {
    TestBoard board;
    board.Do("acc off");
    DropPowerLine();
    board.Advance(1h);
    EXPECT_THAT(board.Log(), ElementsAre("power off: the power line dropped"));
    board.Do("acc on");
    EXPECT_EQ(board.Log().back(), "power on");
}

TEST(Power, AForcedWatchdogBootsAgainOnlyWithASupply) {
    TestBoard board;
    Watchdog("force", "2000");
    DropPowerLine();
    EXPECT_EQ(board.Log().back(), "power on");

    board.Do("volts 0");
    Watchdog("force", "2000");
    DropPowerLine();
    EXPECT_EQ(board.Log().back(), "power off: the power line dropped");
}

TEST(Power, TheWatchdogRestsDuringSuspend) {
    TestBoard board;
    Watchdog("interval", "20");
    Watchdog("refresh", "1");
    board.Advance(19s);
    EXPECT_THAT(board.Log(), IsEmpty());

    board::WriteNode("/sys/power/sunxi_debug/time_to_wakeup_ms", "60000");
    board::WriteNode("/sys/power/state", "mem");
    board.Advance(81s);
    EXPECT_THAT(board.Log(), ElementsAre("suspend", "resume: timer", "power off: the watchdog ran out", "power on"));
}

}  // namespace
