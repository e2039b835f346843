/*
 * Shows notices by the controller's command and checks their pictures, their timing and the
 * answers they send back. SetUp leaves the power-on picture running, so a notice always has to
 * replace another. The answers are mostly compared as a complete list, which also catches one that
 * is sent twice.
 */
#include "tests/ui/screens/screens_test.h"

class NoticesTest : public ScreensTest {
protected:
    static void Notify(int type, int param = 0) { Receive(IPC_MSG_ID_DASHVIEW_NOTIFICATION, WordPair{type, param}); }
    void SetUp() override {
        ScreensTest::SetUp();
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, GUI_NOTIFICATION_POWER_ON);
    }
};

TEST_F(NoticesTest, ThePowerOnPictureMovesUntilSomethingReplacesIt) {
    // The fourth turn expects frame 0 again, so the three pictures go round.
    for (const int frame : {0, 1, 2, 0}) {
        Run(500ms);
        EXPECT_TRUE(Shows(IMG_UPGRADE_MODE_POWER_ON_FRAME_1 + frame, {130, 81})) << frame;
    }
    Notify(GUI_NOTIFICATION_HIGH_TEMPERATURE);
    Run(2s);
    EXPECT_TRUE(Shows(IMG_NOTICE_TOO_HOT));
}

TEST_F(NoticesTest, ACardThatNeedsFormattingIsFormattedOnlyOnPurpose) {
    Notify(GUI_NOTIFICATION_SD_NEED_FORMAT);
    EXPECT_TRUE(Shows(IMG_NOTICE_CARD_ERROR));
    Run(3s);
    EXPECT_TRUE(ShowsQuestion(IMG_QUESTION_FORMAT));
    EXPECT_THAT(Requests(), ElementsAre(Key(GUI_MSG_ID_UI_SDFORMAT_POPUP)));

    // A press must not move the focus as well as its release.
    Receive(IPC_MSG_ID_DASHVIEW_KEY_DOWN, KEY_VALUE_MODE);
    // Cancel is the answer only if the KEY_DOWN moved nothing; one more step of the focus would
    // have made REC confirm.
    Press({KEY_VALUE_CH, KEY_VALUE_EVT, KEY_VALUE_REC});
    EXPECT_THAT(Requests(), ElementsAre(Key(GUI_MSG_ID_UI_SD_FORMAT_CANCEL)));

    Notify(GUI_NOTIFICATION_SD_FORMAT_CONFIRM, 2);
    Press({KEY_VALUE_MODE});
    EXPECT_TRUE(Shows(IMG_BUTTON_OK_FOCUS, {14, 191}) && Shows(IMG_BUTTON_CANCEL, {162, 191}));
    // The second REC meets the formatting picture and must not ask again. The 2 of the
    // notification comes back in the request.
    Press({KEY_VALUE_REC, KEY_VALUE_REC});
    EXPECT_TRUE(Shows(IMG_NOTICE_FORMATTING));
    EXPECT_THAT(Requests(), ElementsAre(Pair(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST, 2)));
}

TEST_F(NoticesTest, ATouchAnswersOnce) {
    Notify(GUI_NOTIFICATION_SD_FORMAT_CONFIRM);
    Tap(100, 100);
    Tap(200, 200);
    EXPECT_THAT(Requests(), ElementsAre(Key(GUI_MSG_ID_UI_SD_FORMAT_CANCEL)));
}

TEST_F(NoticesTest, TheLastCardErrorBeforePowerOffOffersNoFormat) {
    // With 1 the error stays for 10 s, long after a card that needs formatting would have led to
    // the question.
    Notify(GUI_NOTIFICATION_SD_ERROR, 1);
    Run(10s);
    EXPECT_TRUE(Shows(IMG_NOTICE_CARD_ERROR));
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(NoticesTest, TheControllerGetsTheAnswerThatItWaitsFor) {
    const struct {
        Notification type;
        int32_t key;
        GuiMsgId answer;
    } cases[] = {{GUI_NOTIFICATION_NO_SD, KEY_VALUE_EVT, GUI_MSG_ID_UI_LIVE_START},
                 {GUI_NOTIFICATION_SD_NOT_SUPPORTED, KEY_VALUE_CH, GUI_MSG_ID_UI_LIVE_START},
                 {GUI_NOTIFICATION_FORMAT_FAIL, KEY_VALUE_MENU, GUI_MSG_ID_UI_SDFORMAT_POPUP},
                 {GUI_NOTIFICATION_SD_SELECT, KEY_VALUE_CH, GUI_MSG_ID_UI_SD_FORMAT_CANCEL},
                 {GUI_NOTIFICATION_FORMAT_SUCCESS, KEY_VALUE_NONE, GUI_MSG_ID_UI_FORMAT_SUCCESS_CHECK_POPUP},
                 {GUI_NOTIFICATION_1CH_RECORD_CHECK, KEY_VALUE_NONE, GUI_MSG_ID_UI_1CH_RECORD_CHECK_POPUP},
                 {GUI_NOTIFICATION_UPGRADE_CHECK, KEY_VALUE_NONE, GUI_MSG_ID_UI_FIRMWAREUPGRADE_CHECK_POPUP}};
    for (const auto& each : cases) {
        Notify(each.type);
        Keys(each.key);
        // Rows with KEY_VALUE_NONE have to answer by themselves in this time, and the others must
        // not add a second answer to that of their key.
        Run(21s);
        EXPECT_THAT(Requests(), ElementsAre(Key(each.answer))) << each.type;
    }
}
