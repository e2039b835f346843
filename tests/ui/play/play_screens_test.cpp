/*
 * Drives the folder menu, the list and the player screen by keys, taps and time, with small files
 * on the card as recordings. Nothing plays: when a screen asks for a start or stop, the test sends
 * the player's answer through Started or Stopped, or holds it back to see what the screen does
 * then. Results are read from the shared play list information, the queued requests and the
 * panel's pixels. In the list, currNum is the first recording of the page and listSelectIndex the
 * row; in the player, currNum is the recording itself.
 */
#include "common/text.h"
#include "platform/settings/preferences.h"
#include "tests/ui/support/gui_test.h"
#include "ui/screens/play/play_folder_menu.h"
#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/play_list.h"
#include "ui/screens/play/play_video.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;

// The test answers in the player's place. The list shows names, so no file is ever decoded.
class PlayScreens : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        FileListInit();
        // Stored before the screens are made, so that they begin with names and ask for no
        // thumbnails.
        SetPlayListTypeValue(PLAY_VIEW_NAMES);
        Add<CPlayFolderMenu>(GUI_APP_ID_PLAY_FOLDER_MENU);
        Add<CPlayList>(GUI_APP_ID_PLAYLIST);
        m_video = &Add<CPlayVideo>(GUI_APP_ID_PLAY_VIDEO);
    }

    void Record(const char* folder, const char* mark, int cameras = 1) {
        MakeFolder(Format("/mnt/mmc/%s", folder));
        // Counted once per recording, not per file, so both cameras' files share number and time
        // and differ in the last digit.
        ++m_recordings;
        for (int camera = 1; camera <= cameras; ++camera)
            TouchFile(Format("/mnt/mmc/%s/%08d_20240101_120000_%s_%d.avi", folder, m_recordings, mark, camera));
    }

    static void OpenList() {
        GuiSetPlayFolder(PLAY_FILE_LIST_ALL);
        GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
    }

    void PlayFirstOf(int recordings) {
        // Tops up the card and leaves recordings made earlier in place.
        while (m_recordings < recordings)
            Record(kFolderDrive, kMarkDrive);
        OpenList();
        Keys(KEY_VALUE_REC);
        Started();
    }

    static void Started() {
        // Sizes are given for the first camera alone. The zoom case below depends on 1920 by 1080.
        Receive(IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_START, PlayRequest{.playStatus = PLAY_STATUS_PLAYING,
                                                                   .totalTime = 60'000,
                                                                   .playSpeed = 1,
                                                                   .chNum = 1,
                                                                   .width = {1920},
                                                                   .height = {1080}});
    }
    static void Stopped() { Receive(IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_STOP, PlayRequest{}); }

    static void Delete() {
        // The long press raises the question, and the other two keys answer it with yes.
        for (const int32_t key : {KEY_VALUE_EVT_LONG, KEY_VALUE_MENU, KEY_VALUE_REC})
            Keys(key);
    }

    // "MARK_CAMERA class channel"
    static std::vector<std::string> Removals() {
        std::vector<std::string> removals;
        // Empties the whole request queue; requests other than removals are dropped on the way.
        while (const auto message = SystemMessageReceive(GUI_MSG_TYPE_UI))
            if (const auto command = message->As<FileRemoveCommand>(); message->id == GUI_MSG_ID_UI_PLAY_FILE_REMOVE) {
                const auto name = RecordFileName::Parse(command->path.str()).value();
                removals.push_back(
                    Format("%s_%d %d %d", name.mark.c_str(), name.channel, command->type, command->channel));
            }
        return removals;
    }

    // Where a finger finds the row and the two halves of the switch between the views.
    static constexpr int kRowX = 100;
    // Rows are 45 pixels high and start at y = 30; 22 more is about the middle, so row 2 is
    // touched at 142.
    static int RowY(int row) { return 30 + 45 * row + 22; }
    static constexpr GuiPoint kNamesKey{308, 70}, kThumbnailsKey{308, 160};

    // Whether anything is written on the row.
    static bool ShowsText(int row) {
        // Searches a band of 20 lines around the middle of the row for a pixel in the text's
        // white.
        for (int y = RowY(row) - 10; y < RowY(row) + 10; ++y)
            for (int x = 14; x < 290; ++x)
                if (Shown(x, y) == ResourceGetColor(GUI_COLOR_WHITE))
                    return true;
        return false;
    }

    // A reference to the shared information, so it follows what the screens change.
    const PlayListInfo& m_info = GetPlayListInfo();
    CPlayVideo* m_video = nullptr;
    int m_recordings = 0;
};

TEST_F(PlayScreens, EveryKindOfRecordingIsDeletedWithBothItsFilesFromTheFolderAll) {
    Record(kFolderDrive, kMarkDriveTimelapse, 2);
    Record(kFolderDrive, kMarkPark);
    Record(kFolderEvent, kMarkRearCollision);
    Record(kFolderManual, kMarkManual);
    OpenList();
    Delete();
    Delete();
    // One request per file, with the folder's type and the camera: the time-lapse has two files
    // and so gives two.
    EXPECT_THAT(Removals(), ElementsAre("TIME_1 1 1", "TIME_2 1 2", "PRKN_1 1 1"));

    Keys(KEY_VALUE_REC);
    // Deleting the clip being played leads on to the next one, which needs its own start. After
    // the last one the list opens, empty.
    for (int left = 2; left > 0; --left) {
        ASSERT_EQ(GuiGetActiveAppId(), GUI_APP_ID_PLAY_VIDEO);
        Started();
        Delete();
        Stopped();
    }
    EXPECT_THAT(Removals(), ElementsAre("EVRC_1 2 1", "EVSW_1 8 1"));
    EXPECT_EQ(std::pair(GuiGetActiveAppId(), m_info.totalNum), std::pair(GUI_APP_ID_PLAYLIST, 0));

    // With an empty list the long press must raise no question, or the next key would answer that
    // instead of leaving.
    Keys(KEY_VALUE_EVT_LONG);
    Keys(KEY_VALUE_CH);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_EXIT_PLAY_REQUEST))) << "there was nothing to ask about";
}

TEST_F(PlayScreens, AStoredNameViewListsThePageByNameAndATapOnARowPlaysIt) {
    for (int recording = 1; recording <= 3; ++recording)
        Record(kFolderDrive, kMarkDrive);
    OpenList();
    Look();
    // Names need no pictures, so no thumbnail may have been announced.
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHVIEW), Not(Contains(IPC_MSG_ID_DASHVIEW_PLAYER_THUMB_OK)));
    EXPECT_EQ(std::tuple(ShowsText(0), ShowsText(1), ShowsText(2), ShowsText(3)), std::tuple(true, true, true, false));
    EXPECT_THAT(m_info.rows[2].fileName, testing::StartsWith("00000003_"));

    Tap(kRowX, RowY(3));
    EXPECT_EQ(GuiGetActiveAppId(), GUI_APP_ID_PLAYLIST) << "the row holds no recording";
    Tap(kRowX, RowY(2));
    EXPECT_EQ(std::pair(GuiGetActiveAppId(), m_info.currNum), std::pair(GUI_APP_ID_PLAY_VIDEO, 3));
}

TEST_F(PlayScreens, TheViewSwitchStoresTheViewAndOpensItOnTheNewestPage) {
    for (int recording = 1; recording <= 10; ++recording)
        Record(kFolderDrive, kMarkDrive);
    OpenList();
    // Drops the requests made so far, so that the one found below comes from the switch.
    Requests();

    Tap(kThumbnailsKey.x, kThumbnailsKey.y);
    // Ten recordings in pages of four put 9 and 10 on the last page, which opens at 9 with its
    // first row selected.
    EXPECT_EQ(std::tuple(m_info.listType, GetPlayListTypeValue(), m_info.currNum, m_info.listSelectIndex),
              std::tuple(PLAY_VIEW_THUMBNAILS, int{PLAY_VIEW_THUMBNAILS}, 9, 0));
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_PLAY_LIST_TYPE_CHANGE)));
    Run(1s);
    EXPECT_FALSE(ShowsText(0));

    Keys(KEY_VALUE_MENU);
    Tap(kNamesKey.x, kNamesKey.y);
    EXPECT_EQ(std::tuple(m_info.listType, GetPlayListTypeValue(), m_info.currNum, m_info.listSelectIndex),
              std::tuple(PLAY_VIEW_NAMES, int{PLAY_VIEW_NAMES}, 9, 0));
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_PLAY_LIST_TYPE_CHANGE)));
    // The page holds just 9 and 10, so the third row stays empty.
    EXPECT_EQ(std::tuple(ShowsText(0), ShowsText(1), ShowsText(2)), std::tuple(true, true, false));
}

TEST_F(PlayScreens, TheUsersStepsWrapAroundAndTheEndOfTheLastClipLeadsToTheList) {
    PlayFirstOf(7);
    // Steps back from the first clip, which wraps round to the seventh once the player has
    // stopped.
    Keys(KEY_VALUE_MODE);
    Stopped();
    EXPECT_EQ(m_info.currNum, 7);
    Started();
    Receive(IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE, PlayRequest{});
    // The end of the last clip does not wrap. The list opens on the page from 5 with row 2
    // selected, which is 5 + 2 = 7.
    EXPECT_EQ(std::tuple(GuiGetActiveAppId(), m_info.currNum, m_info.listSelectIndex),
              std::tuple(GUI_APP_ID_PLAYLIST, 5, 2));
}

TEST_F(PlayScreens, AStopThatCrossesTheEndOfTheClipStepsOnceAndKeepsWatchingThePlayer) {
    PlayFirstOf(3);
    Keys(KEY_VALUE_MENU);
    // The clip ends while the stop asked for by the key is still on its way. Two steps would lead
    // to 3.
    Receive(IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE, PlayRequest{});
    Stopped();
    EXPECT_EQ(m_info.currNum, 2);

    // Back, while the start's time-out is waiting for its stop.
    Run(16s);
    // The player has answered nothing for 16 seconds and gets no Stopped here either, so the
    // screen has to find its own way back to the list.
    Keys(KEY_VALUE_CH);
    Run(5s);
    EXPECT_EQ(std::pair(GuiGetActiveAppId(), m_info.Selected()), std::pair(GUI_APP_ID_PLAYLIST, 2));
}

TEST_F(PlayScreens, TheQuestionAndThenTheBarsGoByThemselves) {
    const auto play = [&](int seconds) {
        for (; seconds > 0; --seconds) {
            // An update every second keeps the player from seeming dead, so that just the question
            // and the bars run out of time.
            Receive(IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE, PlayRequest{.playSpeed = 1});
            Run(1s);
        }
    };
    PlayFirstOf(1);
    Keys(KEY_VALUE_EVT_LONG);
    // The middle of the panel is covered by the question, and y = 230 by the bars.
    EXPECT_NE(Shown(160, 120), kTransparent);
    play(11);
    // An unanswered question goes away and lets the clip play on. Reading the requests also
    // empties them for the last check.
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_PLAYER_RESUME)));
    EXPECT_EQ(Shown(160, 120), kTransparent);
    EXPECT_NE(Shown(160, 230), kTransparent);

    play(12);
    EXPECT_EQ(Shown(160, 230), kTransparent);
    EXPECT_THAT(Requests(), testing::IsEmpty());
}

TEST_F(PlayScreens, BackEndsTheZoomBeforeItEndsTheClip) {
    PlayFirstOf(1);
    for (const int id :
         {PLAY_VIDEO_ID_GOTO_ZOOM, PLAY_VIDEO_ID_ZOOM_OUT, PLAY_VIDEO_ID_ZOOM_LEFT, PLAY_SNAPSHOT_ID_ZOOM_DOWN})
        m_video->OnTouched(id);
    // Two steps in, the window starts at 800,420; left takes 48 from x and down adds 48 to y. The
    // down key's id comes from the snapshot set and works here too.
    EXPECT_EQ(std::tuple(m_info.zoom.zoomStep, m_info.zoom.x, m_info.zoom.y), std::tuple(2, 752, 468));

    m_video->OnTouched(PLAY_VIDEO_ID_BACK);
    EXPECT_EQ(m_info.zoom.zoomStep, 0);
    // The first press of back leaves the zoom, and the clip goes on.
    EXPECT_THAT(Requests(), Not(Contains(Key(GUI_MSG_ID_UI_PLAYER_STOP))));
}

TEST_F(PlayScreens, TheFolderMenuOpensAFolderOrGivesUpAfterAMinute) {
    Record(kFolderDrive, kMarkDrive);
    Record(kFolderEvent, kMarkImpact);
    GuiChangeActiveApp(GUI_APP_ID_PLAY_FOLDER_MENU);
    Look();
    Tap(230, 70);
    // The drive folder also holds a recording, so opening the wrong folder would show a different
    // name.
    EXPECT_THAT(m_info.rows[0].fileName, testing::HasSubstr(kMarkImpact));

    GuiChangeActiveApp(GUI_APP_ID_PLAY_FOLDER_MENU);
    // Nobody touches the menu for a little over a minute, and it asks to leave by itself.
    Run(61s);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_EXIT_PLAY_REQUEST)));
}

}  // namespace
