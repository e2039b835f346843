/*
 * Opens the smaller service screens one at a time and checks what they paint, print and request as
 * time, touches, keys and hub messages arrive. Screens without a place of their own borrow the id
 * of the debug menu. Several tests fill the shared hub data before opening the screen, because it
 * decides what the screen shows or which cameras it offers. Reading the requests empties their
 * queue, so each expected list covers just the time since the previous reading.
 */
#include "common/text.h"
#include "platform/settings/preferences.h"
#include "tests/ui/support/gui_test.h"
#include "ui/screens/service/back_door.h"
#include "ui/screens/service/gps_sense.h"
#include "ui/screens/service/image_viewer.h"
#include "ui/screens/service/main_menu.h"
#include "ui/screens/service/menu_factory.h"
#include "ui/screens/service/sys_info.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Pages : public GuiTest {
protected:
    // One of the screens that dashview has no place for.
    template <class Screen>
    void OpenSpare() {
        Add<Screen>(GUI_APP_ID_DEBUG_SETTING, 0, "Spare App");
        GuiChangeActiveApp(GUI_APP_ID_DEBUG_SETTING);
    }

    static Request Pip(int type) { return {GUI_MSG_ID_UI_PIP_TYPE_CHANGE, type}; }
    static Request Led(int mode) { return {GUI_MSG_ID_UI_FACTORY_LED_CONTROL, mode}; }

    static constexpr DashHubInfo kHub{.rearNum = 1,
                                      .gpsStatus = GPS_STATUS_RECEIVING,
                                      .voltageLevel = 12.6f,
                                      .temperature = 41,
                                      .gsensorZ = 1,
                                      .memUsed = 100,
                                      .memTotal = 256,
                                      .cpuUser = 31,
                                      .cpuSystem = 12};
};

TEST_F(Pages, TheViewerStepsThroughTheCardsPicturesAndSurvivesABrokenOne) {
    const std::string ok = *ReadFile(ResourceGetImagePath(IMG_BUTTON_OK_FOCUS));
    write_file("/mnt/mmc/a.PNG", ok);
    // Starts like a JPEG and then breaks off, so it is listed by its name but fails to load.
    write_file("/mnt/mmc/b.jpg", "\xff\xd8\xff\xe0 and no more");
    write_file("/mnt/mmc/c.png", *ReadFile(ResourceGetImagePath(IMG_NOTICE_NO_CARD)));
    // None of these may be counted: the total of 3 below shows that .jpeg, a second dot, a leading
    // dot and a folder are all passed over, while .PNG in capitals is accepted.
    for (const char* other : {"photo.jpeg", "README", "pic.old.png", ".hidden.png"})
        write_file(Format("/mnt/mmc/%s", other), ok);
    MakeFolder("/mnt/mmc/folder.png");

    Add<CImageViewer>(GUI_APP_ID_IMAGE_VIEWER);
    EXPECT_THAT(Printed([] { GuiChangeActiveApp(GUI_APP_ID_IMAGE_VIEWER); }), HasSubstr("load[1/3]:/mnt/mmc/a.PNG"));
    EXPECT_EQ(Shown(10, 10), GuiLoadImage(IMG_BUTTON_OK_FOCUS)->At(10, 10));
    EXPECT_THAT(Printed([] { Tap(161, 0); }), HasSubstr("IMG_Load:"));
    // A picture that fails to load leaves black, not the pixels of the one before.
    EXPECT_THAT(Look({10, 10, 1, 1}), ElementsAre(ResourceGetColor(GUI_COLOR_BLACK)));
    // The left half of the panel, up to 160, steps back. Together with MODE that makes two steps,
    // from the second picture to the first and round to the third.
    Tap(160, 0);
    Keys(KEY_VALUE_MODE);
    EXPECT_EQ(Look(), GuiLoadImage(IMG_NOTICE_NO_CARD)->pixels);
    EXPECT_THAT(Printed([] { Keys(KEY_VALUE_EVT); }), HasSubstr("load[1/3]"));
}

TEST_F(Pages, TheGpsPageChartsTheStrongestSatellitesFirst) {
    setenv("BB_DEBUG_GPSSENSE", "4", true);
    Add<CGPSSense>(GUI_APP_ID_GPS_SENSE);
    GuiChangeActiveApp(GUI_APP_ID_GPS_SENSE);
    const GpsSenseInfo gps{GPS_STATUS_RECEIVING, 37.5f, 127.1f, 54, 3, 0.9f, 125, 4, {20, 45, 0, 60}, {7, 1012, 3, 22}};
    const std::string log = Printed([&] { Receive(IPC_MSG_ID_DASHVIEW_GPS_SENSE_UPDATE, gps); });
    // The average is taken over five places, with zeros for the empty ones: (60 + 45 + 20 + 0 + 0)
    // / 5 = 25. The number in brackets after the maximum is that satellite's id.
    EXPECT_THAT(log, HasSubstr("Satellite : 4, MAX : 60[22], AVG : 25[60 45 20 0 0]"));
    EXPECT_THAT(log, HasSubstr("TTFF      : 2 MIN 05 SEC"));

    const auto bar = [&](int place, GuiColorId color) {
        // Counts the pixels of one colour in a column through the bar, so a bar of the right
        // height in the wrong colour gives 0.
        return std::ranges::count(Look({45 + 16 * place, 115, 1, 105}), ResourceGetColor(color));
    };
    // Bars are two pixels high per unit of strength, up to 100: 45 gives 90 and 20 gives 40, while
    // 60 would give 120 and is cut off.
    EXPECT_THAT((std::array{bar(0, GUI_COLOR_BLUE), bar(1, GUI_COLOR_BLUE), bar(2, GUI_COLOR_YELLOW)}),
                ElementsAre(100, 90, 40));
}

TEST_F(Pages, TheGpsPageAsksForAColdStartAndGivesWayToEachCamera) {
    g_gui.dashHubInfo = kHub;
    Add<CGPSSense>(GUI_APP_ID_GPS_SENSE);
    GuiChangeActiveApp(GUI_APP_ID_GPS_SENSE);
    Tap(240, 39);
    Keys(KEY_VALUE_REC);
    EXPECT_THAT(Requests(),
                ElementsAre(testing::Key(GUI_MSG_ID_UI_GPS_COLD_START), testing::Key(GUI_MSG_ID_UI_GPS_COLD_START)));

    // Pressed on the button and let go beside it: the panel goes, and the button stays pressed.
    CApplicationBase& page = *GuiFindApp(GUI_APP_ID_GPS_SENSE);
    page.Deliver(GuiMouseEvent{GUI_MSG_ID_UI_MOUSE_DOWN, 300, 20});
    // The button starts at x 240, where the tap above still hit it; 239 is the first column
    // outside.
    page.Deliver(GuiMouseEvent{GUI_MSG_ID_UI_MOUSE_UP, 239, 39});
    Receive(IPC_MSG_ID_DASHVIEW_GPS_SENSE_UPDATE);
    EXPECT_THAT(Look(), Each(kTransparent));
    Keys(KEY_VALUE_CH, 3);
    EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_RECORD_PREVIEW_ON, 0}, Pip(3), Pip(0), Pip(2)));
    // After the third press the panel is back: its corner is black again and no longer
    // transparent.
    EXPECT_EQ(Shown(0, 0), ResourceGetColor(GUI_COLOR_BLACK));
    EXPECT_EQ(Shown(245, 5), ResourceGetColor(GUI_COLOR_BLUE));
}

TEST_F(Pages, TheMainMenuAsksOnceForRecordingAMinuteAfterTheLastTouch) {
    OpenSpare<CMainMenu>();
    Run(10s);
    Tap(5, 5);
    // The menu has now been open for 69 seconds, so a minute counted from its opening would
    // already have asked.
    Run(59s);
    EXPECT_THAT(Requests(), IsEmpty());
    // This makes 121 seconds since the tap, enough for a timer that repeats every minute to ask
    // twice.
    Run(62s);
    EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_RECORD_START_REQUEST, 0}));
}

TEST_F(Pages, SystemInformationWarmsUpAndThenPaintsABandAtATime) {
    OpenSpare<CSysInfo>();
    // One pixel from each of three bands tells which have been painted so far; 0 means still
    // untouched.
    const auto painted = [] { return std::array{Shown(0, 0) != 0, Shown(0, 100) != 0, Shown(0, 180) != 0}; };
    Run(8s);
    EXPECT_THAT(painted(), Each(false));
    // The hub data is still empty here, so the page has to cope with a memory total of zero.
    Run(4s);  // with no memory reported
    EXPECT_THAT(painted(), ElementsAre(true, true, false));
    Receive(IPC_MSG_ID_DASHVIEW_APPUPDATE, kHub);
    Run(6s);
    const auto before = Look({0, 60, kPanelWidth, 20});

    // The dip has passed, and its minimum stays.
    for (const float volts : {9.0f, kHub.voltageLevel}) {
        g_gui.dashHubInfo.voltageLevel = volts;
        Run(6s);
    }
    // The voltage is back at its old value, so the band can differ only by what it remembers of
    // the 9.0 volts.
    EXPECT_NE(Look({0, 60, kPanelWidth, 20}), before);
    Tap(5, 5);
    Run(6s);
    EXPECT_THAT(painted(), Each(false));
}

// Its buttons overlap, and a touch acts on each one under it in turn.
TEST_F(Pages, TheServicePageTakesTouchesFromTwoSecondsOnUntilOk) {
    g_gui.dashHubInfo = kHub;
    OpenSpare<CBackDoor>();
    ASSERT_EQ(std::pair(GetVoiceMentValue(), GetVoiceRecordValue()), std::pair(1, 1));
    // Comes before the two seconds are over and must change nothing; both requests below stem from
    // the next tap.
    Tap(20, 210);
    Run(2s);
    Tap(100, 230);
    EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_VOICE_MENT_CHANGE, 0},
                                        Request{GUI_MSG_ID_UI_VOICE_SETTING_CHANGE, 0}));
    EXPECT_EQ(std::pair(GetVoiceMentValue(), GetVoiceRecordValue()), std::pair(0, 0));
    Run(1s);
    Look();

    const std::string closing = Printed([] { Tap(300, 230); });
    EXPECT_THAT(closing, HasSubstr("Event : BACKDOOR_BUTTON_OK"));
    // For a text that is not there, find returns npos, the largest value, so this also fails if
    // the voice button was never reported.
    EXPECT_LT(closing.find("Event : BACKDOOR_BUTTON_VOICE_REC"), closing.find("Event : BACKDOOR_BUTTON_OK"));
    Tap(20, 210);
    // The one request comes from the closing tap, which switched voice recording back on; the tap
    // after OK adds none. The parameter is 0 whether the setting goes on or off.
    EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_VOICE_SETTING_CHANGE, 0}));
    EXPECT_EQ(std::pair(GetVoiceMentValue(), GetVoiceRecordValue()), std::pair(0, 1));
}

TEST_F(Pages, TheFactoryMenuShowsItsColoursAndAgesUntilATap) {
    g_gui.dashHubInfo = kHub;
    g_gui.dashHubInfo.rearNum = 2;
    OpenSpare<CMenuFactory>();
    Run(2s);
    Look();
    // Each tap moves on by one colour, and the sixth, after the loop, ends the series.
    for (const GuiColorId color : {GUI_COLOR_BLACK, GUI_COLOR_BLUE, GUI_COLOR_GREEN, GUI_COLOR_RED, GUI_COLOR_WHITE}) {
        Tap(100, 210);
        EXPECT_EQ(Shown(0, 0), ResourceGetColor(color));
    }
    Tap(100, 210);
    Run(1s);
    EXPECT_EQ(Shown(0, 0), kTransparent);

    Tap(260, 130);
    // The end of the microphone test is handed straight to the open screen, as no message brings
    // it here.
    GuiFindApp(GuiGetActiveAppId())->Deliver(GuiUserEvent{GUI_MSG_ID_UI_FACTORY_MIC_TEST_END});
    Run(18s);
    EXPECT_EQ(Shown(0, 0), ResourceGetColor(GUI_COLOR_WHITE));
    Run(10s);
    Tap(0, 0);
    // Nothing was read before this, so the list runs from the opening of the menu to the last tap,
    // and it ends as it began, with Led(0).
    EXPECT_THAT(Requests(), ElementsAre(Led(0), Led(29), Pip(3), Pip(7), Pip(2), Pip(4), Led(0)));
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHHUB),
                ElementsAre(IPC_MSG_ID_DASHHUB_FACTORY_MIC_TEST_START, IPC_MSG_ID_DASHHUB_FACTORY_MIC_TEST_START));
}

}  // namespace
