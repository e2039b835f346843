/*
 * Plays the controller and the user to the live recording screen, and judges it by the panel's
 * pixels, its requests and, in places, its step; the text of the information line is checked
 * directly. What a start depends on, in settings or in m_hub, is prepared before Start, and
 * commands, keys and stretches of time from Run follow. Requests() hands over what was sent since
 * its last call, so a check covers only the stretch after the previous one. A limit is pinned down
 * by a run that ends just short of it and another that passes it.
 */
#include <cmath>

#include "platform/settings/pip.h"
#include "tests/ui/screens/screens_test.h"

namespace {

// Top left corners in panel pixels, as Shows takes them. The GPS, microphone and camera icons
// stand 32 pixels apart, so the 32 by 32 cell that is read for an erased GPS icon ends where the
// microphone begins.
constexpr GuiPoint kGpsAt{224, 0}, kMicAt{256, 0}, kCamerasAt{288, 0}, kEventFullAt{144, 0};
constexpr GuiPoint kWarningAt{0, 32}, kPopupAt{50, 42};

class LiveTest : public ScreensTest {
protected:
    // Going to a blank notice first makes the start command bring the live screen up anew, so a
    // test can call this in a loop. The command depends on m_hub.recordMode, which must be set
    // before. The last call throws away the requests of the start itself, so that later checks
    // don't see them.
    void Start() {
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, GUI_NOTIFICATION_BLANK);
        Tell(m_hub.recordMode == RECORD_MODE_PARK ? IPC_MSG_ID_DASHVIEW_PARK_START : IPC_MSG_ID_DASHVIEW_DRIVE_START);
        Requests();
    }
    // The counts are the room left in each folder, so 0 means full. They also stay in m_hub, or
    // the next Tell would carry the old counts and contradict this report.
    void ReportFiles(FileDataRecord room, int status = 1) {
        m_hub.fileCount = room;
        Receive(IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA, FileDataNotice{room, status});
    }
    // With 0 these folders are not overwritten, and only then does a count of 0 in them matter.
    static void KeepEvents() {
        SaveSettingValue(SETTING_ID_OVERWRITE_EVENT, 0);
        SaveSettingValue(SETTING_ID_OVERWRITE_MANUAL, 0);
    }
    // Either picture of the colon will do, so the result doesn't hang on the moment of the check.
    static bool ShowsClock() { return Shows(IMG_CLOCK_COLON, {130, 59}) || Shows(IMG_CLOCK_COLON_DIM, {130, 59}); }
};

TEST_F(LiveTest, TheBarsFollowTheCamera) {
    Start();
    EXPECT_TRUE(ShowsCamera());
    EXPECT_TRUE(Shows(IMG_STATE_DRIVE) && Shows(IMG_STATUS_MIC_ON, kMicAt));
    EXPECT_TRUE(Shows(IMG_STATUS_FRONT_AND_REAR, kCamerasAt));

    Press({KEY_VALUE_MENU});
    EXPECT_TRUE(Shows(IMG_STATUS_MIC_OFF, kMicAt));
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_VOICE_SETTING_CHANGE)));
    EXPECT_EQ(GetVoiceRecordValue(), 0);

    Tell(IPC_MSG_ID_DASHVIEW_GPS_RECEIVE_OK);
    EXPECT_TRUE(Shows(IMG_STATUS_GPS_FIX, kGpsAt));
    Tell(IPC_MSG_ID_DASHVIEW_GPS_DISCONNECT);
    // No picture stands for a lost fix, so the whole cell has to be black again.
    EXPECT_THAT(Look({kGpsAt.x, 0, 32, 32}), testing::Each(ResourceGetColor(GUI_COLOR_BLACK)));

    // The order matters, because the states overlap. The snapshot starts while the manual
    // recording runs and hides its icon, and the end of the snapshot must bring that icon back
    // instead of the plain drive one.
    const std::pair<IpcId, int> events[] = {{IPC_MSG_ID_DASHVIEW_GSENSOR_START, IMG_STATE_DRIVE_IMPACT},
                                            {IPC_MSG_ID_DASHVIEW_MANUAL_START, IMG_STATE_MANUAL},
                                            {IPC_MSG_ID_DASHVIEW_SNAPSHOT_START, IMG_STATE_DRIVE},
                                            {IPC_MSG_ID_DASHVIEW_SNAPSHOT_STOP, IMG_STATE_MANUAL},
                                            {IPC_MSG_ID_DASHVIEW_MANUAL_STOP, IMG_STATE_DRIVE}};
    for (const auto& [id, icon] : events) {
        Tell(id);
        EXPECT_TRUE(Shows(icon)) << id;
    }

    const auto line = Look(kInfoLineRect);
    // One and a half seconds contain at least one change of the clock's second.
    Run(1500ms);
    EXPECT_NE(Look(kInfoLineRect), line);
}

TEST(InfoLine, ShowsWhatATestModeAsksForInPlaceOfTheDate) {
    // The last second of 29 February 2024 in UTC. A further second would show 1 March, so a wrong
    // leap year or offset changes the text.
    constexpr std::time_t kLeapDay = 1709251199;
    EXPECT_EQ(InfoLineText({}, kLeapDay), "2024/02/29 23:59:59");
    // The speed is cut and not rounded: 88.9 gives 88. In the next case a speed that is not a
    // number gives 0.
    EXPECT_EQ(InfoLineText({.tempOn = 1, .gpsSpeed = 88.9f, .temperature = -5}, kLeapDay), "2024/02/29 23:59:59 -5 88");
    EXPECT_EQ(InfoLineText({.bootCountOn = 1, .wakeupCount = 7, .gpsSpeed = NAN}, kLeapDay), "000:000:007 59 0 0");
    EXPECT_EQ(InfoLineText({.gsensorZ = -1, .gsensorCalibration = GSENSOR_CALIBRATION_OK, .chipId = 3}, kLeapDay),
              "x:0.00  y:0.00  z:-1.00  /3/");
}

TEST_F(LiveTest, ChStepsThroughTheViewsTheRearCameraAndADarkPanel) {
    for (const bool rear : {true, false}) {
        // Both fields have to agree for the rear camera to count as present or absent.
        m_hub.rearConnect = m_hub.rearNum = rear;
        Start();
        // The list ends with 30, the mode from which the second pass again expects 32 as its first
        // step.
        for (const int mode : {32, 31, 33, 34, 30}) {
            Keys(KEY_VALUE_CH);
            EXPECT_EQ(GetFishEyeViewMode().mode, mode);
        }
        // With a rear camera the five presses have also asked for its picture, and a sixth puts
        // the front one back and darkens the panel. Without one the fifth press is the last before
        // the dark panel.
        if (rear) {
            EXPECT_THAT(Requests(), Contains(Pair(GUI_MSG_ID_UI_PIP_TYPE_CHANGE, PIP_TYPE_REAR)));
            Keys(KEY_VALUE_CH);
            EXPECT_EQ(GetSettingValue(SETTING_ID_PIP_TYPE), PIP_TYPE_FRONT);
        }
        EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_LCD_OFF_REQUEST)));
        EXPECT_FALSE(ShowsCamera());

        // On a panel darkened by CH the key does its own work as well: one press lights the panel
        // and starts a manual recording. Compare the panel that went dark by its timer, where the
        // waking key is used up.
        Keys(KEY_VALUE_EVT);
        EXPECT_TRUE(ShowsCamera());
        EXPECT_THAT(Requests(), testing::IsSupersetOf({Key(GUI_MSG_ID_UI_LCD_ON_REQUEST),
                                                       Key(GUI_MSG_ID_UI_EVENT_MANUAL_START_REQUEST)}));
    }
}

TEST_F(LiveTest, TheFormatQuestionGoesAwayUnlessItIsConfirmed) {
    Start();
    // The question opens with Cancel in focus, so REC alone drops it, while MODE first moves to
    // OK.
    Press({KEY_VALUE_CH_LONG, KEY_VALUE_REC});
    EXPECT_TRUE(ShowsCamera());
    Press({KEY_VALUE_CH_LONG, KEY_VALUE_MODE});
    // The question is still there after 59 s and gone after 61 s, even with OK in focus. The
    // requests are read only afterwards, so the check covers both the cancelled question and the
    // one that ran out.
    Run(59s);
    EXPECT_TRUE(ShowsQuestion(IMG_QUESTION_FORMAT));
    Run(2s);
    EXPECT_TRUE(ShowsCamera());
    EXPECT_THAT(Requests(), Not(Contains(Key(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST))));

    Press({KEY_VALUE_CH_LONG, KEY_VALUE_MODE, KEY_VALUE_REC});
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST)));
}

// Had one of them ended the wait, the stop would have left the live view up and the camera not recording.
TEST_F(LiveTest, NothingEndsTheWaitForTheRecordingToStop) {
    m_hub.parkGsensorEventNum = 1;
    Start();
    Press({KEY_VALUE_CH, KEY_VALUE_MODE});
    // MODE only asks for the stop. The playlist may open when the controller reports DRIVE_STOP,
    // and all that follows here falls into the gap between the two.
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_RECORD_DRIVE_STOP_REQUEST)));

    Tell(IPC_MSG_ID_DASHVIEW_FCWS_END);
    Tell(IPC_MSG_ID_DASHVIEW_DRIVE_EVENT_GSENSOR_POPUP);
    Press({KEY_VALUE_CH, KEY_VALUE_REC});
    // Longer than the minute after which an unanswered format question closes.
    Run(70s);
    Tell(IPC_MSG_ID_DASHVIEW_DRIVE_STOP);
    EXPECT_EQ(GuiGetActiveAppId(), GUI_APP_ID_PLAYLIST);
}

TEST_F(LiveTest, AWarningShowsOnlyWhenItIsSwitchedOn) {
    const struct {
        SettingId setting;
        IpcId start, end;
        int picture;
    } warnings[] = {
        {SETTING_ID_ADAS_LDWS, IPC_MSG_ID_DASHVIEW_LDWS_LEFT, IPC_MSG_ID_DASHVIEW_LDWS_END, IMG_WARNING_LANE_LEFT},
        {SETTING_ID_ADAS_LDWS, IPC_MSG_ID_DASHVIEW_LDWS_RIGHT, IPC_MSG_ID_DASHVIEW_LDWS_END, IMG_WARNING_LANE_RIGHT},
        {SETTING_ID_ADAS_FCWS, IPC_MSG_ID_DASHVIEW_FCWS, IPC_MSG_ID_DASHVIEW_FCWS_END, IMG_WARNING_FRONT_COLLISION},
        {SETTING_ID_ADAS_STOP_GO, IPC_MSG_ID_DASHVIEW_STOP_GO, IPC_MSG_ID_DASHVIEW_STOP_GO_END,
         IMG_WARNING_VEHICLE_START},
        {SETTING_ID_ADAS_SIGNAL, IPC_MSG_ID_DASHVIEW_SIGNAL, IPC_MSG_ID_DASHVIEW_SIGNAL_END, IMG_WARNING_GREEN_LIGHT},
        {SETTING_ID_ADAS_RCWS, IPC_MSG_ID_DASHVIEW_RCWS, IPC_MSG_ID_DASHVIEW_RCWS_END, IMG_WARNING_REAR_COLLISION}};
    Start();
    for (const auto& warning : warnings) {
        // Names the failing row by its start command, since all rows share the same checks.
        SCOPED_TRACE(warning.start);
        Tell(warning.start);
        EXPECT_TRUE(ShowsCamera());
        // The same command is sent before and after this line, so the setting alone makes the
        // difference. It goes back to 0 at the end of the row, because the two lane rows share one
        // setting and the second must also begin with it off.
        SaveSettingValue(warning.setting, 1);
        Tell(warning.start);
        Run(1s);
        EXPECT_TRUE(Shows(warning.picture, kWarningAt));
        Tell(warning.end);
        EXPECT_TRUE(ShowsCamera());
        SaveSettingValue(warning.setting, 0);
    }
}

TEST_F(LiveTest, ThePanelGoesDarkAndAWarningOrAKeyLightsIt) {
    SaveSettingValue(SETTING_ID_LCD_OFF_TIME, 1);
    SaveSettingValue(SETTING_ID_ADAS_FCWS, 1);
    Start();
    // Nothing at all is sent in the first 9 s, and exactly one request by 11 s.
    Run(9s);
    EXPECT_THAT(Requests(), IsEmpty());
    Run(2s);
    EXPECT_THAT(Requests(), ElementsAre(Key(GUI_MSG_ID_UI_LCD_OFF_REQUEST)));

    Tell(IPC_MSG_ID_DASHVIEW_FCWS);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_LCD_ON_REQUEST)));
    // No time runs between the end of the warning and the check, so the panel goes dark at once
    // instead of waiting out the timer again.
    Tell(IPC_MSG_ID_DASHVIEW_FCWS_END);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_LCD_OFF_REQUEST)));

    // The key that wakes it does nothing else.
    Keys(KEY_VALUE_REC);
    EXPECT_THAT(Requests(), AllOf(Contains(Key(GUI_MSG_ID_UI_LCD_ON_REQUEST)),
                                  Not(Contains(Key(GUI_MSG_ID_UI_RECORD_DRIVE_STOP_REQUEST)))));
}

TEST_F(LiveTest, HeatDarkensAPanelThatWouldStayLitUnlessItMust) {
    for (const bool mustStayLit : {false, true}) {
        // Start and Tell send m_hub along, so the screen learns of this with the commands below.
        m_hub.lcdOn = mustStayLit;
        Start();
        Tell(IPC_MSG_ID_DASHVIEW_TEMP_AUTO_LCD_OFF_ENABLE);
        Run(31s);
        // The bool serves as the count: Times(1) for a panel that may go dark, Times(0) for one
        // that must stay lit. The light comes back just as often once the heat is over, and the 61
        // s then show that heat no longer darkens it.
        EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_LCD_OFF_REQUEST)).Times(!mustStayLit));
        Tell(IPC_MSG_ID_DASHVIEW_TEMP_AUTO_LCD_OFF_DISABLE);
        Run(61s);
        EXPECT_THAT(Requests(), AllOf(Contains(Key(GUI_MSG_ID_UI_LCD_ON_REQUEST)).Times(!mustStayLit),
                                      Not(Contains(Key(GUI_MSG_ID_UI_LCD_OFF_REQUEST)))));
    }
}

TEST_F(LiveTest, TheScreensaverGivesWayToOneWarningAndToAKey) {
    SaveSettingValue(SETTING_ID_LCD_OFF_TIME, 1);
    SaveSettingValue(SETTING_ID_ADAS_LDWS, 1);
    for (const bool clock : {true, false}) {
        SaveSettingValue(SETTING_ID_SCREENSAVER, clock ? 1 : 2);
        Start();
        // The wallpaper is recognised by the line printed when it is chosen, so the 11 s have to
        // run inside Printed. The value 1 of the setting gives the clock and 2 the wallpaper.
        const bool wallpaper = Printed([&] { Run(11s); }).find("Wallpaper Image is /") != std::string::npos;
        EXPECT_EQ(ShowsClock(), clock);
        EXPECT_EQ(wallpaper, !clock);
        EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_SCREENSAVER_ON_REQUEST)));

        Tell(IPC_MSG_ID_DASHVIEW_LDWS_LEFT);
        // The second warning comes while the first is up and must not replace it: the left lane
        // picture is still there 1.5 s later.
        Tell(IPC_MSG_ID_DASHVIEW_LDWS_RIGHT);
        Run(1500ms);
        EXPECT_TRUE(Shows(IMG_WARNING_LANE_LEFT, kWarningAt));
        Tell(IPC_MSG_ID_DASHVIEW_LDWS_END);
        EXPECT_EQ(ShowsClock(), clock);
        // The end of a warning leads back to the screensaver and not to the live bars, which would
        // show the drive icon.
        EXPECT_FALSE(Shows(IMG_STATE_DRIVE));

        Keys(KEY_VALUE_MODE);
        EXPECT_TRUE(ShowsCamera());
        EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_SCREENSAVER_OFF_REQUEST)));
    }
}

TEST_F(LiveTest, OnlyAFolderThatIsKeptCanBeFull) {
    KeepEvents();
    Start();
    // The drive folder has no room either, but it is still overwritten, so nothing is told.
    ReportFiles({.drive = 0, .event = 3, .manual = 3});
    EXPECT_TRUE(ShowsCamera());

    ReportFiles({.drive = 0, .event = 0, .manual = 3});
    EXPECT_TRUE(Shows(IMG_NOTICE_EVENT_FOLDER_FULL));
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_OVERWRITE_AUDIO_OUT)));
    // REC would otherwise stop the recording. Here it only closes the notice, and the small icon
    // in the bar keeps telling that the folder is full.
    Keys(KEY_VALUE_REC);
    EXPECT_TRUE(ShowsCamera() && Shows(IMG_STATE_DRIVE) && Shows(IMG_FULL_EVENT, kEventFullAt));
    EXPECT_THAT(Requests(), Not(Contains(Key(GUI_MSG_ID_UI_RECORD_DRIVE_STOP_REQUEST))));

    // Told once, and the picture still comes back after another screen.
    ReportFiles({.drive = 0, .event = 0, .manual = 3});
    EXPECT_TRUE(ShowsCamera());
    Start();
    EXPECT_TRUE(ShowsCamera());
}

TEST_F(LiveTest, TheWarningOfAFullDriveFolderOutlastsTheRecording) {
    KeepEvents();
    SaveSettingValue(SETTING_ID_OVERWRITE_DRIVE, 0);
    Start();
    ReportFiles({.drive = 0, .event = 3, .manual = 3});
    Tell(IPC_MSG_ID_DASHVIEW_DRIVE_STOP);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_RECORD_STOP_LIVE_ON)));
    // The test answers the request as the controller would. The status must change before Tell,
    // which sends m_hub as it stands.
    m_hub.recordStatus = RECORD_STATUS_LIVE;
    Tell(IPC_MSG_ID_DASHVIEW_LIVE_START);
    Run(30s);
    EXPECT_TRUE(Shows(IMG_NOTICE_DRIVE_FOLDER_FULL));

    // The way to the setting that the warning names.
    Press({KEY_VALUE_CH, KEY_VALUE_MENU});
    // The key has only asked for the settings; their screen opens when the controller reports that
    // the live picture has stopped.
    Tell(IPC_MSG_ID_DASHVIEW_LIVE_STOP);
    EXPECT_EQ(GuiGetActiveAppId(), GUI_APP_ID_LIST_SETTING);
}

TEST_F(LiveTest, AHeldIgnitionOffIsReleasedOnceTheWarningHasBeenShown) {
    constexpr int kHeld = 5;
    KeepEvents();
    for (const bool parksWithoutEvents : {true, false}) {
        SaveSettingValue(SETTING_ID_OVERWRITE_PARK_EVENT, parksWithoutEvents);
        Start();
        const board::Instant start = board::Now();
        ReportFiles({.drive = 3, .event = 0, .manual = 3}, kHeld);
        // The report is handled within one call, which returns only after the notice has had its 8
        // s. The ignition-off must not be released before that.
        EXPECT_GE(board::Now() - start, 8s);
        EXPECT_TRUE(Shows(IMG_NOTICE_EVENT_FOLDER_FULL));
        // The release comes exactly once, at one of two moments. With parksWithoutEvents false it
        // is among the requests of the report itself, and none follows in the next 25 s; with true
        // it is missing here and comes within those 25 s.
        EXPECT_THAT(Requests(), AllOf(Contains(Key(GUI_MSG_ID_UI_OVERWRITE_POPUP_VIEW_OFF)),
                                      Contains(Key(GUI_MSG_ID_UI_BATTERY_ACC_OUT)).Times(!parksWithoutEvents)));
        Run(25s);
        EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_BATTERY_ACC_OUT)).Times(parksWithoutEvents));
    }
}

TEST_F(LiveTest, TheParkReportComesOnceAndThenAFullCardIsTold) {
    KeepEvents();
    m_hub.parkMotionEventNum = 7;
    // The full folder comes with the start command here, not with a separate report, and has to
    // wait until the park report is over.
    m_hub.fileCount.event = 0;
    Start();
    // The two digits are on different lines: the 7 motion events on the lower one, and above them
    // a count that was left at 0.
    EXPECT_TRUE(Shows(IMG_PARK_REPORT_DIGIT_0, {162, 111}) && Shows(IMG_PARK_REPORT_DIGIT_7, {162, 133}));
    Run(20s);
    EXPECT_TRUE(Shows(IMG_NOTICE_EVENT_FOLDER_FULL));
    // m_hub still carries the same counts, so only the screen's memory of having told them keeps
    // both pictures away.
    Start();
    EXPECT_TRUE(ShowsCamera());
}

TEST_F(LiveTest, AParkedCameraLightsUpForAnEventAndGoesDarkAgain) {
    SaveSettingValue(SETTING_ID_PARK_EVENT_ALARM, 1);
    m_hub.recordMode = RECORD_MODE_PARK;
    Start();
    Run(8s);
    EXPECT_EQ(m_live->step(), LIVE_GUI_STEP_LCD_OFF);

    Tell(IPC_MSG_ID_DASHVIEW_PARK_EVENT_GSENSOR_POPUP);
    EXPECT_TRUE(Shows(IMG_EVENT_IMPACT, kPopupAt));
    Run(7s);
    EXPECT_EQ(m_live->step(), LIVE_GUI_STEP_LCD_OFF);

    // The radar's alarm flashes for ten seconds, and then tells what was recorded meanwhile.
    Tell(IPC_MSG_ID_DASHVIEW_PARK_EVENT_OPTION_SENSOR_POPUP);
    Tell(IPC_MSG_ID_DASHVIEW_PARK_EVENT_MOTION_POPUP);
    // Each picture lasts 500 ms, and 20 of them make the ten seconds. The check comes before the
    // wait, so the even turns, from 0 on, are dark and the odd ones lit.
    for (int flash = 0; flash < 20; ++flash) {
        EXPECT_TRUE(Shows(flash % 2 ? IMG_NOTICE_PARK_ALARM_LIT : IMG_NOTICE_PARK_ALARM_DARK)) << flash;
        Run(500ms);
    }
    EXPECT_TRUE(Shows(IMG_EVENT_PARK_MOTION, kWarningAt));
    // The alarm covered this corner, so a transparent pixel shows that it has gone.
    EXPECT_EQ(Shown(5, 200), kTransparent);
    Run(7s);
    EXPECT_EQ(m_live->step(), LIVE_GUI_STEP_LCD_OFF);
}

TEST_F(LiveTest, TheSmallWindowIsDraggedFromWhereItIs) {
    SaveSettingValue(SETTING_ID_MENU_ALWAYS_ON, 0);
    SetPIPTypeValue(PIP_TYPE_FRONT_REAR);
    Start();
    Run(11s);
    // This gesture begins at the left, where the window is not, and leaves the position at 1. The
    // next one begins at the right, on the window, and takes it to 2. That is why there is only
    // one request for the two gestures.
    Receive(IPC_MSG_ID_DASHVIEW_GESTURE, TouchGesture{.downX = 20, .downY = 50, .upX = 20, .upY = 180});
    EXPECT_EQ(GetPIPPosValue(), 1);
    Receive(IPC_MSG_ID_DASHVIEW_GESTURE, TouchGesture{.downX = 300, .downY = 50, .upX = 20, .upY = 180});
    EXPECT_EQ(GetPIPPosValue(), 2);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_PIP_POSITION_CHANGE)).Times(1));
}

TEST_F(LiveTest, AKeyLeavesEveryPageThatHasNothingToChoose) {
    SaveSettingValue(SETTING_ID_MENU_ALWAYS_ON, 0);
    const std::function<void()> pages[] = {[&] { Run(11s); }, [&] { Tell(IPC_MSG_ID_DASHVIEW_RECORD_MENU_ON); },
                                           [&] { Tell(IPC_MSG_ID_DASHVIEW_REAR_SENSOR_ERROR); }};
    for (const auto& enter : pages) {
        Start();
        enter();
        // Without this check a page that never opened would pass, because the menu would already
        // be there before the key.
        EXPECT_NE(m_live->step(), LIVE_GUI_STEP_LIVEMENU);
        Keys(KEY_VALUE_CH);
        EXPECT_EQ(m_live->step(), LIVE_GUI_STEP_LIVEMENU);
    }
}

}  // namespace
