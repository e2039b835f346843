/*
 * Presses a simulated touch screen and checks the messages the driver puts in the screen program's
 * queue. Time moves with the board: a press, a pause and a release are separate steps, and hold
 * times come from that clock. A driver has to be enabled before touches are sent. The fish-eye
 * calls are made directly and return their result instead of queueing it.
 */
#include "common/text.h"
#include "sim/hardware/models/touch_screen.h"
#include "tests/ui/support/gui_test.h"
#include "ui/core/touch_driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touch : public GuiTest {
protected:
    // The id and the first three words.
    using Message = std::array<int32_t, 4>;
    // Empties the queue, so a later call gives just the newer messages.
    static std::vector<Message> Sent() {
        std::vector<Message> sent;
        while (const auto message = IPCMessageReceive(IPC_MSG_TYPE_DASHVIEW))
            sent.push_back({message->id, message->Word(0), message->Word(1), message->Word(2)});
        return sent;
    }

    // Presses at the second point without letting go in between, so the driver sees one touch that
    // moves. The pauses give it time to notice each position.
    void Stroke(GuiPoint from, GuiPoint to) {
        for (const GuiPoint at : {from, to}) {
            m_board.With([&](sim::Hardware& hardware) { hardware.Find<sim::TouchScreen>().Press(at.x, at.y); });
            m_board.Advance(50ms);
        }
        m_board.With([](sim::Hardware& hardware) { hardware.Find<sim::TouchScreen>().Release(); });
        m_board.Advance(50ms);
    }

    static constexpr int32_t kDown = IPC_MSG_ID_DASHVIEW_MOUSE_DOWN, kUp = IPC_MSG_ID_DASHVIEW_MOUSE_UP;
};

TEST_F(Touch, ATapIsSentInTheScreensPixelsAndThenTheDriverWaits) {
    CTouch touch(0, "Touch");
    m_board.Do("touch 100 60");
    EXPECT_THAT(Sent(), IsEmpty());

    touch.Enable();
    m_board.Do("touch 100 60 0.3");
    // Comes right after a finished touch and is ignored; the same touch is accepted once 5 seconds
    // have passed.
    m_board.Do("touch 200 60");
    EXPECT_THAT(Sent(), ElementsAre(Message{kDown, 100, 60, 0}, Message{kUp, 100, 60, 300}));
    m_board.Advance(5s);
    m_board.Do("touch 200 60");
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(Touch, TheRimStartsNoTouchButMayEndOne) {
    CTouch touch(0, "Touch");
    touch.Enable();
    // These lie one pixel beyond x = 15 to 305 or y = 15 to 225. The stroke starts on the corner
    // 15,225, still inside, and may end at x = 2.
    for (const char* rim : {"14 100", "306 100", "100 14", "100 226"})
        m_board.Do(Format("touch %s", rim));
    Stroke({15, 225}, {2, 100});
    EXPECT_THAT(Sent(), ElementsAre(Message{kDown, 15, 225, 0}, ElementsAre(kUp, 2, 100, testing::_)));
}

TEST_F(Touch, TenSecondsInTheMiddleAskOnceForACalibration) {
    CTouch touch(0, "Touch");
    touch.Enable();
    m_board.Do("touch 160 120 10.5");
    // The question comes while the finger is still down, and holding on for another half second
    // does not repeat it.
    EXPECT_THAT(Sent(), ElementsAre(Message{kDown, 160, 120, 0}, Message{IPC_MSG_ID_DASHVIEW_RE_CALIBRATION},
                                    Message{kUp, 160, 120, 10500}));
}

TEST_F(Touch, InGestureModeAStrokeIsAFlickThatMovesTheViewUnderIt) {
    CTouch touch(0, "Touch");
    touch.Enable();
    touch.SetGestureMode(true);
    // Moves 30 pixels right and 30 up; the tie counts as a flick to the right, reported with its
    // starting point and without a press or release.
    Stroke({200, 150}, {230, 120});
    EXPECT_THAT(Sent(), ElementsAre(Message{IPC_MSG_ID_DASHVIEW_GESTURE, FLICK_RIGHT, 200, 150}));

    touch.SetFishEyeView(FISHEYE_MODE_QUAD, 0);
    // In the four-way view 200,150 lies in the lower right part, view 3. A start at x = 160, on
    // the dividing line, belongs to no view, nor does a tap that crosses it.
    const auto move = touch.GestureToFishEyeMove({FLICK_UP, 200, 150, 200, 90, 60}).value();
    EXPECT_THAT((std::array{move.view, move.pan, move.tilt}), ElementsAre(3, 0, 11));
    EXPECT_FALSE(touch.GestureToFishEyeMove({FLICK_UP, 160, 150}));
    EXPECT_FALSE(touch.TapToFishEyeView({FLICK_NONE, 150, 20, 170, 20}));
    EXPECT_EQ(touch.TapToFishEyeView({FLICK_NONE, 170, 20, 180, 20})->view, 1);
}

TEST_F(Touch, WithoutItsDeviceItStaysOff) {
    setenv("TSLIB_TSDEVICE", "/dev/input/none", true);
    CTouch touch(0, "Touch");
    touch.Enable();
    EXPECT_FALSE(touch.IsEnable());
}

}  // namespace
