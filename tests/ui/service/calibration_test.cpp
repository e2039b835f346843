/*
 * Drives the touch calibration screen on a simulated board: it touches five crosses in turn, then
 * judges the result by the saved file, the requests sent and the readings the panel gives
 * afterwards. The fixture removes the calibration file first, so its absence later means that the
 * screen has not saved. The last two tests call the shape check and the median directly, without
 * opening the screen.
 */
#include "ui/screens/service/calibration.h"

#include "common/text.h"
#include "tests/ui/support/gui_test.h"

namespace {

using board::kTouchCalibrationFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Calibration : public GuiTest {
protected:
    static constexpr GuiPoint kCrosses[] = {{50, 50}, {270, 50}, {270, 190}, {50, 190}, {160, 120}};

    void SetUp() override {
        GuiTest::SetUp();
        RemoveFile(kTouchCalibrationFile);
        Add<CCalibration>(GUI_APP_ID_CALIBRATION);
    }

    // Each cross has to be on the screen when it is its turn.
    void TouchCrosses(int centreMissedBy = 0) {
        for (const auto [x, y] : kCrosses) {
            Run(100ms);
            EXPECT_THAT(Look({x, y, 1, 1}), ElementsAre(ResourceGetColor(GUI_COLOR_YELLOW)));
            // Only the centre has x 160, so only that touch is shifted: with 30 it lands at 190,
            // 120.
            m_board.Do(Format("touch %d %d", x == 160 ? x + centreMissedBy : x, y));
        }
        Run(100ms);
    }
};

TEST_F(Calibration, BadTouchesAreAskedForAgainAndGoodOnesMapToWithinAPixel) {
    GoToCalibrationFirst();
    TouchCrosses(30);
    EXPECT_FALSE(ExistsFile(kTouchCalibrationFile));
    EXPECT_THAT(Requests(), IsEmpty());

    // A refused round leaves the screen open at its first cross, so this round starts without
    // opening it again.
    TouchCrosses();
    EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_CALIBRATION_DONE, 0}));
    EXPECT_THAT(ReadFile(kTouchCalibrationFile).value(), testing::EndsWith(" 65536 240 320"));

    const auto panel = board::TouchPanel::Open(std::getenv("TSLIB_TSDEVICE"));
    ASSERT_TRUE(panel->Configure());
    for (const auto [x, y] : kCrosses) {
        m_board.Do(Format("touch %d %d", x, y));
        int samples = 0;
        // Drains the samples of one touch. The panel's y runs along the screen's x, and its x runs
        // against the screen's y. Without the count, a touch that gave no samples would pass
        // unchecked.
        for (; const auto sample = panel->Read(); ++samples) {
            EXPECT_NEAR(sample->y, x, 1);
            EXPECT_NEAR(board::kTouchWidth - sample->x, y, 1);
        }
        EXPECT_GT(samples, 0);
    }
}

TEST_F(Calibration, ItCanBeLeftHalfWayAndFromTheLiveViewItRestartsTheRecording) {
    GoToCalibration();
    Run(100ms);
    m_board.Do("touch 50 50");
    GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION);
    EXPECT_FALSE(ExistsFile(kTouchCalibrationFile));

    for (int visit = 0; visit < 2; ++visit) {
        GoToCalibration();
        TouchCrosses();
        EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_RECORD_START_REQUEST, 0}));
    }
}

TEST_F(Calibration, EachKindOfBadShapeIsRefusedByName) {
    const Logger log("", "BB_DEBUG_CALIBRATION");
    // The corners go round the shape and the centre comes last. In the first case x edges of 850
    // and 3240 have their middle at 2045, so 2251 is 206 off and refused; in the second the middle
    // is 2050, and 201 off still passes.
    const std::pair<TouchReadings, const char*> cases[] = {
        {{{{850, 640}, {3240, 640}, {3240, 3450}, {850, 3450}, {2251, 1843}}}, "center x error"},
        {{{{850, 640}, {3250, 640}, {3250, 3450}, {850, 3450}, {2251, 1843}}}, "valid check ok"},
        {{{{850, 700}, {3250, 700}, {3250, 3500}, {850, 3500}, {2047, 2252}}}, "center y error"},
        {{{{850, 640}, {3240, 640}, {3450, 3450}, {1060, 3450}, {2047, 2047}}}, "x diff error"},
        {{{{850, 640}, {3240, 640}, {3240, 3450}, {850, 3700}, {2047, 2047}}}, "y diff error"},
        {{{{1640, 640}, {2458, 640}, {2458, 3450}, {1640, 3450}, {2047, 2047}}}, "x gap error"},
    };
    for (const auto& [readings, verdict] : cases) {
        const TouchReadings& shape = readings;
        EXPECT_THAT(Printed([&] { CheckCalibration(shape, log); }), HasSubstr(verdict));
    }
}

TEST_F(Calibration, AStraySampleDoesNotMoveAReading) {
    const board::TouchSample press[] = {{4000, 3}, {500, 700}, {502, 702}, {504, 704}, {9, 4000}};
    // Each axis is sorted by itself: x gives 9, 500, 502, 504, 4000, and 501 lies halfway between
    // the second and third values.
    EXPECT_EQ(MedianOf(press).x, 501);
    EXPECT_EQ(MedianOf(press).y, 701);
    EXPECT_EQ(MedianOf(std::span(press).first(1)).y, 3);
}

}  // namespace
