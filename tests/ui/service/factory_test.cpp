/*
 * Checks the factory page through the text it logs at each refresh and through the state of the
 * simulated codec. Each test starts with the page open and its log switched on; board changes, hub
 * messages and taps then have to show up in a later refresh. Simulated time moves only when a test
 * runs the clock, so a check straight after a tap sees the state before any timer has fired.
 */
#include "sim/hardware/models/codec.h"
#include "tests/ui/support/gui_test.h"
#include "ui/screens/service/simple_factory.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class Factory : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The tests read the page from its log, so the level is set before the screen is built.
        setenv("BB_DEBUG_FACTORY", "4", true);
        Add<CSimpleFactory>(GUI_APP_ID_SIMPLE_FACTORY);
        GoToSimpleFactory();
    }

    // As the next refresh logs it.
    std::string Page() {
        const std::string page = Printed([this] { Run(1s); });
        Look();
        return page;
    }

    bool HearsMicrophone() {
        return m_board.With([](sim::Hardware& hardware) {
            return hardware.Find<sim::Codec>().Value("SPXMIX Mixer Mic1", "playback switch");
        });
    }
};

TEST_F(Factory, ThePageFollowsTheBoard) {
    EXPECT_THAT(Page(), AllOf(HasSubstr("(Ext RTC Error)"), HasSubstr("SD: IN"), HasSubstr("GSensor: --"),
                              HasSubstr("Voltage: --(0.0V)"), HasSubstr("ACC: OUT")));

    m_board.Do("card out");
    Receive(IPC_MSG_ID_DASHVIEW_APPUPDATE, DashHubInfo{.rawRearStatus = {1920},
                                                       .rawAccStatus = 1,
                                                       .rtcTime = {2024, 1, 31, 23, 59, 7},
                                                       .rtcType = RTC_TYPE_DS1337,
                                                       .voltageLevel = 12.6f,
                                                       .gsensorZ = 1});
    // One refresh passes unchecked after the change, and the values are expected in the following
    // one.
    Page();
    EXPECT_THAT(Page(), AllOf(HasSubstr("RTC: 2024/01/31 23:59:07"), HasSubstr("SD: OUT"),
                              HasSubstr("GSensor: OK(X:+0.00G,Y:+0.00G,Z:+1.00G)"), HasSubstr("Voltage: OK(12.6V)"),
                              HasSubstr("ACC: IN"), HasSubstr("Rear: IN")));
    // Nothing has emptied the request queue since the page opened, so the two speaker tests are
    // counted over three pages of a second each plus these six seconds.
    Run(6s);
    EXPECT_THAT(Requests(), AllOf(testing::SizeIs(2), testing::Each(testing::Key(GUI_MSG_ID_UI_SPEAKER_TEST))));
}

TEST_F(Factory, ATapMarksItsTargetAndOpensTheMicrophoneForASecond) {
    // This tap misses all three targets and still opens the microphone.
    Tap(71, 50);
    EXPECT_TRUE(HearsMicrophone());
    EXPECT_THAT(Page(), HasSubstr("TOUCH: OK(L:X, R:X, C:X)"));
    EXPECT_FALSE(HearsMicrophone());

    Tap(70, 70);
    Tap(140, 100);
    // Marks add up over taps: left and centre are both reported, though they were hit one after
    // the other.
    EXPECT_THAT(Page(), HasSubstr("TOUCH: OK(L:O, R:X, C:O)"));
    Tap(0, 0);
    // No time passes after the last tap, so it is leaving the page, not the one-second timer, that
    // has to close the microphone.
    GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION);
    EXPECT_FALSE(HearsMicrophone());
}

}  // namespace
