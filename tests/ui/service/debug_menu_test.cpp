/*
 * Works the debug menu with keys alone and checks which marker files its Save leaves in the card's
 * configuration folder. The fixture keeps its own copy of the screen's focus and works out from it
 * how many key presses reach the next place. That copy has to be set by hand whenever the focus
 * moves in another way, as on a new visit.
 */
#include "tests/ui/support/gui_test.h"
#include "ui/screens/service/debug_setting.h"

namespace {

using testing::ElementsAre;

class DebugMenu : public GuiTest {
protected:
    enum Place { kNothing, kSave, kReboot, kPrev, kNext, kFirstItem, kPlaces = kFirstItem + 4 };

    void Open() {
        Add<CDebugSetting>(GUI_APP_ID_DEBUG_SETTING);
        GoToDebugMode();
    }

    void Choose(int place, int times = 1) {
        // The focus moves in a ring of nine places, with "nothing" as one of them. From the last
        // item (8) to kPrev (3) it takes (3 - 8 + 9) % 9 = 4 presses: 0, 1, 2, 3.
        Keys(KEY_VALUE_MENU, (place - m_focus + kPlaces) % kPlaces);
        m_focus = place;
        Keys(KEY_VALUE_REC, times);
    }

    static std::string Path(const std::string& name) { return "/mnt/mmc/CONFIG/" + name; }
    static std::vector<std::string> Markers() { return ListFolder(kCardConfigDir).value(); }

    int m_focus = kNothing;
};

TEST_F(DebugMenu, SavingWritesWhatWasChangedAndNothingElse) {
    MakeFolder(kCardConfigDir);
    write_file(Path("volume.txt"), "50\n");
    write_file(Path("boot.log"), "3 2 1");
    Open();
    Choose(kFirstItem + 1);     // BOOT LOG
    Choose(kFirstItem + 2, 2);  // AUTO EVENT
    Choose(kFirstItem + 3, 8);  // AUTO G EVENT, round to off
    Look();
    Choose(kPrev);
    Choose(kFirstItem + 3, 21);  // ACC VOLT CHECK
    Look();
    // Nothing reaches the card before Save, however many values have been changed on either page.
    EXPECT_THAT(Markers(), ElementsAre("boot.log", "volume.txt"));

    Choose(kSave);
    EXPECT_THAT(Markers(), ElementsAre("acc_check_voltage.txt", "autoevent.txt", "boot.log", "bootlog.txt",
                                       "vmbootcount.txt", "volume.txt"));
    EXPECT_EQ(ReadValueFromPath(Path("autoevent.txt")), 30);
    EXPECT_EQ(ReadValueFromPath(Path("acc_check_voltage.txt")), 7000);
    EXPECT_EQ(ReadValueFromPath(Path("volume.txt")), 50);

    // A second visit starts from the card.
    GoToDebugMode();
    m_focus = kNothing;
    // The menu reopens on the page it was left on, so one step forward leads back to the page with
    // BOOT LOG.
    Choose(kNext);
    Choose(kFirstItem + 1);
    Choose(kFirstItem + 2);
    Choose(kSave);
    // Switching BOOT LOG off removes boot.log and vmbootcount.txt along with its own marker.
    EXPECT_THAT(Markers(), ElementsAre("acc_check_voltage.txt", "autoevent.txt", "volume.txt"));
    EXPECT_EQ(ReadValueFromPath(Path("autoevent.txt")), 40);
}

TEST_F(DebugMenu, AMarkerThatCouldNotBeWrittenShowsThatAndIsTriedAgain) {
    RemoveFolder(kCardConfigDir);
    Open();
    // MODE walks the ring backwards: four presses from "nothing" pass 8, 7 and 6 and stop at 5,
    // the first item.
    Keys(KEY_VALUE_MODE, 4);
    m_focus = kFirstItem;
    Choose(kFirstItem);
    Choose(kSave);
    EXPECT_THAT(Look({2, 130, 1, 1}), ElementsAre(ResourceGetColor(GUI_COLOR_RED)));

    MakeFolder(kCardConfigDir);
    // The item is not touched again, so a failed write has to stay pending for this Save to pick
    // it up.
    Choose(kSave);
    EXPECT_THAT(Markers(), ElementsAre("option_sensor_check.txt"));
    EXPECT_EQ(Shown(2, 130), ResourceGetColor(GUI_COLOR_GREEN));
}

}  // namespace
