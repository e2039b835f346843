/*
 * Follows messages in both directions through the user interface. The Receiver cases feed in
 * messages from other programs and read, from one shared log, which screens were called and in
 * what order. The Bridge cases queue requests as screens do, pass them through GuiForwardRequest
 * one at a time, and look at the message that comes out for the program addressed. Ids and sizes
 * are compared as plain numbers, so a changed layout or renumbered message shows up here.
 */
#include <sys/stat.h>

#include "common/notification.h"
#include "common/text.h"
#include "platform/os/process.h"
#include "platform/settings/preferences.h"
#include "tests/ui/support/gui_test.h"
#include "ui/core/ui_thread.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all spies, so that the order of calls across screens can be checked, such as one
// screen's exit before another's reload.
std::vector<std::string> g_calls;

// Notes all that reaches it.
class Spy : public CApplicationBase, public LiveScreen {
public:
    explicit Spy(const char* name) : CApplicationBase(0, name, "BB_DEBUG_SPY") {}

    void Reload() override { Note("reload"), m_exit = false; }
    void Reload(int type, int param) override { Note(Format("reload %d %d", type, param)), m_exit = false; }
    void Exit() override { Note("exit"), CApplicationBase::Exit(); }
    void SetParkStartSleep(bool) override { Note("asleep"); }
    void MainMenuOn() override {}

private:
    void Note(const std::string& call) { g_calls.push_back(Format("%s %s", GetName(), call.c_str())); }
    void onKeyEvent(const GuiKeyEvent& event) override { Note(Format("key %d %x", event.id, event.key)); }
    void onTimerEvent(GuiTimerId timer) override { Note(Format("timer %d", timer)); }
    void onUserEvent(const GuiUserEvent& event) override { Note(Format("event %d %d", event.id, event.param1)); }
    void onMouseEvent(const GuiMouseEvent& e) override {
        Note(Format("mouse %d %d,%d %d %d", e.id, e.x, e.y, e.holdTime, e.gesture.direction));
    }
};

class Receiver : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Add<Spy>(GUI_APP_ID_NOTIFICATION, "notice");
        Add<Spy>(GUI_APP_ID_RECORDING, "live");
        Add<Spy>(GUI_APP_ID_GPS_SENSE, "gps");
        Add<Spy>(GUI_APP_ID_DEBUG_SETTING, "debug");
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION);
        // Throws away what opening the first screen noted, so a test starts with the notice active
        // and an empty log.
        Calls();
    }
    // Takes the calls and empties the log, so a later check sees just what came after.
    static std::vector<std::string> Calls() { return std::exchange(g_calls, {}); }
};

TEST_F(Receiver, OnlySomeNoticesGetTheirParameter) {
    Receive(IPC_MSG_ID_DASHVIEW_NOTIFICATION, WordPair{GUI_NOTIFICATION_SD_MOUNT_ERROR, 9});
    Receive(IPC_MSG_ID_DASHVIEW_NOTIFICATION, WordPair{GUI_NOTIFICATION_SD_FORMAT_CONFIRM, 9});
    // The 9 sent with the mount error arrives as 0, while the format question keeps its own. The
    // notice is left and entered again although it was already the active screen.
    EXPECT_THAT(Calls(), ElementsAre("notice exit", "notice reload 6 0", "notice exit", "notice reload 8 9"));
}

TEST_F(Receiver, TheGpsScreenTakesTheLiveViewsPlaceOnEveryWayIn) {
    Receive(IPC_MSG_ID_DASHVIEW_PARK_START_SLEEP, DashHubInfo{.recordMode = RECORD_MODE_PARK});
    EXPECT_THAT(Calls(), ElementsAre("notice exit", "live asleep", "live reload"));
    EXPECT_EQ(GuiGetDashHubInfo().recordMode, RECORD_MODE_PARK);

    // From here gpsSense is set, so the start of a drive, the record menu and the key that follows
    // all go to the GPS screen instead of the live view.
    Receive(IPC_MSG_ID_DASHVIEW_DRIVE_START, DashHubInfo{.gpsSense = 1});
    Receive(IPC_MSG_ID_DASHVIEW_RECORD_MENU_ON);
    Keys(KEY_VALUE_CH);
    EXPECT_THAT(Calls(), ElementsAre("live exit", "gps reload", "gps exit", "gps reload 1 0", "gps key 225 100"));
}

TEST_F(Receiver, TheKeepAliveGoesOutForAnyScreenButOnlyTheLiveViewHearsIt) {
    Receive(IPC_MSG_ID_DASHVIEW_TIMER, GUI_TIMER_ID_GUI_ALIVE);
    Receive(IPC_MSG_ID_DASHVIEW_DRIVE_START);
    Receive(IPC_MSG_ID_DASHVIEW_TIMER, GUI_TIMER_ID_GUI_ALIVE);
    // The first tick came while the notice was active and is not noted by it; the second reaches
    // the live view as timer 29.
    EXPECT_THAT(Calls(), ElementsAre("notice exit", "live reload", "live timer 29"));

    GuiDeleteAllApps();
    Receive(IPC_MSG_ID_DASHVIEW_TIMER, GUI_TIMER_ID_GUI_ALIVE);
    // Three ticks but two messages: after GuiDeleteAllApps there is no screen left, and the tick
    // is not passed on.
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHHUB), ElementsAre(IPC_MSG_ID_DASHHUB_GUI_ALIVE, IPC_MSG_ID_DASHHUB_GUI_ALIVE));
}

TEST_F(Receiver, AGestureKeepsTheLastTouchAndOnlyARealReleaseHoldsTheMenu) {
    Receive(IPC_MSG_ID_DASHVIEW_MOUSE_UP, TouchPoint{10, 20, 300});
    Receive(IPC_MSG_ID_DASHVIEW_GESTURE, TouchGesture{FLICK_LEFT});
    Tap(1, 2);
    // A gesture brings a direction but no position, so its event repeats the last touch, 10,20
    // held for 300. The next touch starts again with direction 0 and no hold time.
    EXPECT_THAT(Calls(), ElementsAre("notice mouse 213 10,20 300 0", "notice mouse 215 10,20 300 4",
                                     "notice mouse 212 1,2 0 0", "notice mouse 213 1,2 0 0"));
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHHUB), ElementsAre(IPC_MSG_ID_DASHHUB_ENTER_MENU_UPDATE));
}

TEST_F(Receiver, APayloadChangesNoMoreThanItsOwnPartOfTheCopies) {
    Receive(IPC_MSG_ID_DASHVIEW_MANUAL_START, DashHubInfo{.temperature = 40, .chipId = 7});
    // This payload and the 200 zero words of the next one must not wash out the 40 and the 7 that
    // the first message stored.
    Receive(IPC_MSG_ID_DASHVIEW_SYNC, int32_t{0});
    Receive(IPC_MSG_ID_DASHVIEW_STOP_OVERWRITE_NOTI, std::array<int32_t, 200>{});
    Receive(IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA, FileDataNotice{{5, 6, 7, 8, 9}, 3});
    Receive(IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE, PlayRequest{.playTime = 500});

    const DashHubInfo& hub = GuiGetDashHubInfo();
    // The 9 is the last of the five file counts; the 3 behind them comes out as the parameter of
    // event 240 instead.
    EXPECT_THAT((std::array{hub.temperature, hub.chipId, hub.fileCount.other, GuiGetPlayerInfo().playTime}),
                ElementsAre(40, 7, 9, 500));
    EXPECT_THAT(Calls(),
                ElementsAre("notice event 303 0", "notice event 241 0", "notice event 240 3", "notice event 404 0"));
}

TEST_F(Receiver, AScreenThatWasLeftHearsNothing) {
    Receive(IPC_MSG_ID_DASHVIEW_DRIVE_START);
    // Drops the calls made on the way to the live view, so that an empty log speaks for the
    // requests below alone.
    Calls();
    CalibrationDoneRequest();
    Keys(KEY_VALUE_REC);
    Tap(1, 1);
    Receive(IPC_MSG_ID_DASHVIEW_TEMP_CLEAR);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Receiver, TheDebugMenuOpensOnlyForAnUnbrokenRowOfItsKeyAndKeepsTheWatchAlive) {
    StartTimer(GUI_TIMER_ID_DATETIME, 500ms);
    // MENU breaks the row after two presses and the count starts afresh; the call after the loop
    // is then the third press running.
    for (const int32_t key :
         {KEY_VALUE_EVT_LONG, KEY_VALUE_EVT_LONG, KEY_VALUE_MENU, KEY_VALUE_EVT_LONG, KEY_VALUE_EVT_LONG})
        EXPECT_FALSE(DebugCheckProcess(key));
    EXPECT_TRUE(DebugCheckProcess(KEY_VALUE_EVT_LONG));
    Run(1s);
    // The 500 ms date timer was started before the menu opened, yet no timer call is noted in the
    // second that follows, while a keep-alive still goes out.
    EXPECT_THAT(Calls(), ElementsAre("notice exit", "debug reload"));
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHHUB), ElementsAre(IPC_MSG_ID_DASHHUB_GUI_ALIVE));
}

class Bridge : public GuiTest {
protected:
    // Does the UI thread's work, and gives the message that comes of it.
    static std::optional<IPCMessage> Forward(const std::string& programDir = "") {
        GuiForwardRequest(SystemMessageReceive(GUI_MSG_TYPE_UI).value(), programDir);
        // Type 0 takes the next message whatever program it is for, so the test can check the type
        // as well. The result is empty if nothing was sent.
        return IPCMessageReceive(0);
    }
};

TEST_F(Bridge, EachKindOfRequestReachesItsProgramWithItsPayload) {
    // Both settings travel in one word, one in each 16-bit half: 1 * 65536 + 1 = 65537. The 5
    // given with the change request is not sent.
    SetAdasTypeValue(SETTING_ID_ADAS_LDWS, 1);
    SetAdasTypeValue(SETTING_ID_ADAS_FCWS, 1);
    GuiSendUiMessage(GUI_MSG_ID_UI_EVENT_MANUAL_START_REQUEST, 5);
    GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST, 2);
    GuiSendUiMessage(GUI_MSG_ID_UI_PARK_EVENT_NOTIFICATION, 3, 4);
    GuiSendUiMessage(GUI_MSG_ID_UI_WARNING_SETTING_CHANGE, 5);
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_REW_STOP);
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_SEEK, 900);
    GuiSendUiZoomMessage(GUI_MSG_ID_UI_PLAYER_ZOOM_EXIT, {1, 2});
    GuiSendUiRecord(GUI_MSG_ID_UI_360_MODE_CHANGE, {1, 2});
    GuiSendUiRecord(GUI_MSG_ID_UI_PLAYER_360_MODE, {3, 4});
    GuiSendUiRecord(GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL_END, {5, 6});
    GuiFileRemoveCommand(GUI_MSG_ID_UI_PLAY_FILE_REMOVE, {RECORD_TYPE_MANUAL, 2});

    // Type, id, size and the first two words.
    const std::array<int32_t, 5> expected[] = {
        {1000, 1036, 0, 0, 0},  {1000, 1007, 4, 2, 0},   {1000, 1018, 8, 3, 4},   {1000, 1042, 4, 65537, 0},
        {3000, 3014, 0, 0, 0},  {3000, 3015, 4, 900, 0}, {3000, 3017, 40, 1, 2},  {1000, 1061, 44, 1, 2},
        {3000, 3025, 44, 3, 4}, {4000, 9008, 44, 5, 6},  {4000, 4056, 136, 8, 2},
    };
    // The requests were queued in the order of this table and are forwarded one per round. The
    // first was given a 5, yet its message has size 0, so an unwanted parameter is dropped.
    for (const auto& fields : expected) {
        const IPCMessage sent = Forward().value();
        EXPECT_EQ((std::array{sent.type, sent.id, sent.size, sent.Word(0), sent.Word(1)}), fields);
    }
}

TEST_F(Bridge, ARequestThatIsUnknownOrLacksItsRecordSendsNothing) {
    for (const GuiMsgId id :
         {GUI_MSG_ID_UI_SD_INSERT, GUI_MSG_ID_UI_RETIRED_REQUEST_A, GUI_MSG_ID_UI_PLAYER_PLAY,
          GUI_MSG_ID_UI_PLAY_FILE_REMOVE, GUI_MSG_ID_UI_PLAYER_ZOOM, GUI_MSG_ID_UI_360_MODE_CHANGE}) {
        // Two bare numbers, even for requests that elsewhere carry a record. They must not be read
        // as one.
        GuiSendUiMessage(id, 1, 1000);
        EXPECT_FALSE(Forward()) << id;
    }
}

TEST_F(Bridge, ThePlayerIsStartedWithItsPathsUntouchedAndThenSentTheRequest) {
    const TempDir programs;
    // This script takes the player's place. It writes its arguments to another name first and then
    // renames the file, so the loop below cannot read half of them; the sleep keeps it running for
    // the second request.
    write_file(programs / "dashreview", "#!/bin/sh\nprintf '%s|' \"$@\" >/tmp/a; mv /tmp/a /tmp/arguments; sleep 60\n");
    chmod((programs / "dashreview").c_str(), 0755);
    PlayRequest play{.playSpeed = 2, .pipType = 3, .zoom = {1, 0, 4, 5, 6, 7, 8, 9}};
    // Blanks, shell characters and a percent sign would be altered if the path went through a
    // shell or a format string. Place 1 stays empty and is left out of the joined list.
    play.filePath[0] = "/mnt/mmc/a b;$(reboot)%s";
    play.filePath[2] = "/mnt/mmc/c";

    GuiSendUiPlayMessage(GUI_MSG_ID_UI_PLAYER_PLAY, play);
    // No message is sent for the first request, because the new process gets it as arguments.
    EXPECT_FALSE(Forward(programs.path()));
    // Waits up to 1000 * 10 ms = 10 seconds for the other process.
    for (int tries = 0; tries < 1000 && !ExistsFile("/tmp/arguments"); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ReadFile("/tmp/arguments"), "-f/mnt/mmc/a b;$(reboot)%s,/mnt/mmc/c|-s2|-z1|-x4|-y5|-w6|-h7|-d8|-e9|-c3|");

    GuiSendUiPlayMessage(GUI_MSG_ID_UI_PLAYER_PLAY, play);
    // The player is running now, so the same request goes out as a message, and the second path
    // keeps its place 2.
    const IPCMessage sent = Forward(programs.path()).value();
    EXPECT_EQ(sent.id, IPC_MSG_ID_DASHREVIEW_PLAY);
    EXPECT_EQ(sent.As<PlayRequest>()->filePath[2].str(), "/mnt/mmc/c");
}

}  // namespace
