/*
 * Works the settings screen by its keys and checks three results: the values in memory and in the
 * file, the pictures, and the order of the requests to the controller. Open walks from the first
 * tab and row to an entry and enters it, so the tests rely on the order in SettingTabs(). Values
 * are often loaded again before a check, to tell a stored change from one that is only in memory.
 * The date editor is also tested alone, without the screen.
 */
#include <random>

#include "platform/board/node.h"
#include "platform/board/system.h"
#include "tests/ui/screens/screens_test.h"

namespace {

// The values are numbers of key presses from the first tab, so they have to follow the order of
// SettingTabs().
enum Tab { kRecord, kPark, kAssist, kEvent, kSystem };

class SettingsTest : public ScreensTest {
protected:
    void Enter() {
        // No command brings the state to this screen here, so it is copied by hand. A change to
        // m_hub, such as rearNum = 0, counts from the next Enter.
        g_gui.dashHubInfo = m_hub;
        GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING);
    }
    void Open(int tab, int row) {
        Enter();
        Keys(KEY_VALUE_EVT, tab);
        Keys(KEY_VALUE_MENU, row);
        // Drops what the walk has sent but not what the last REC sends, so a test can still see
        // what opening the entry asks for, such as the front live picture.
        Requests();
        Keys(KEY_VALUE_REC);
    }
    // Finds the tab and row of a page, so that a test need not know them. The first match is
    // taken, and without a match no key is pressed.
    void Open(SettingPage page) {
        for (int tab = 0; const SettingTab& each : SettingTabs()) {
            if (const auto list = std::ranges::find(each.lists, page, &SettingList::page); list != each.lists.end())
                return Open(tab, list - each.lists.begin());
            ++tab;
        }
    }
    static int InFile(SettingId id) {
        // Replaces the values in memory with those of the file, so a change that was not stored is
        // lost here and the check fails.
        SettingLoad();
        return GetSettingValue(id);
    }
    static std::vector<int> Values(std::initializer_list<SettingId> ids) {
        std::vector<int> values;
        for (const SettingId id : ids)
            values.push_back(GetSettingValue(id));
        return values;
    }
    // 10:00 in UTC is 19:00 in the zone that the date test sets, so the day is the same in both.
    static void SetClock(std::chrono::sys_days day) { board::SetWallTime(day + 10h); }
    static auto Today() { return std::chrono::floor<std::chrono::days>(board::WallNow()); }
};

TEST_F(SettingsTest, EveryValueCanBeReachedAndIsFoundAgainAfterALoad) {
    // Four choices fit on the panel, and the fifth is back at the top: value 5 is looked for at
    // 83.
    constexpr int kChoiceTops[] = {30, 83, 135, 187};
    for (int tab = 0; tab < std::ssize(SettingTabs()); ++tab) {
        for (int row = 0; row < std::ssize(SettingTabs()[tab].lists); ++row) {
            const SettingList& list = SettingTabs()[tab].lists[row];
            // The bit rate is left out because it is stored only after a format has been
            // confirmed; another test covers it. An entry without values is passed over by the
            // same loop.
            for (int value = 0; value < list.values && list.setting != SETTING_ID_REC_BITRATE; ++value) {
                SCOPED_TRACE(testing::Message() << "setting " << list.setting << ", value " << value);
                Open(tab, row);
                // Each value has two pictures in a row, and 2 * value - 1 picks the focused one:
                // value 3 is firstChoice + 5. The cut at 280 by 52 leaves out what lies beside the
                // choice.
                const auto focused = [&] {
                    return Shows(list.firstChoice + 2 * value - 1, {0, kChoiceTops[value % 4]}, GuiRect{0, 0, 280, 52});
                };
                // The list opens at the present value, not at the first, so the keys go on until
                // the wanted one has the focus. One full round is enough, and the limit keeps a
                // missing picture from looping for ever.
                for (int moves = 0; moves < list.values && !focused(); ++moves)
                    Keys(KEY_VALUE_MODE);
                ASSERT_TRUE(focused());
                Press({KEY_VALUE_REC, KEY_VALUE_CH});

                // The load comes before Enter, so the row shows what the file holds and not what
                // memory still had.
                SettingLoad();
                Enter();
                Keys(KEY_VALUE_EVT, tab);
                Keys(KEY_VALUE_MENU, row);
                EXPECT_TRUE(Shows(list.firstValue + 2 * value - 1, {213, 30 + 45 * (row % 4)}));
            }
        }
    }
}

TEST_F(SettingsTest, AnEntryWritesAllTheSettingsThatItStandsFor) {
    // Load, change and store as one step, so each call starts from what the calls before it have
    // stored.
    const auto choose = [](SettingId id, int value) {
        SettingCache cache;
        cache.Load();
        cache.Set(id, value);
        cache.Store(id);
    };
    choose(SETTING_ID_OVERWRITE_EVENT, 1);
    // One choice sets five values: drive, park and park event folders are overwritten, while event
    // and manual ones are kept.
    EXPECT_THAT(Values({SETTING_ID_OVERWRITE_DRIVE, SETTING_ID_OVERWRITE_PARK, SETTING_ID_OVERWRITE_PARK_EVENT,
                        SETTING_ID_OVERWRITE_EVENT, SETTING_ID_OVERWRITE_MANUAL}),
                ElementsAre(1, 1, 1, 0, 0));
    choose(SETTING_ID_ADAS_RCWS, 4);
    EXPECT_THAT(Values({SETTING_ID_ADAS_RCWS, SETTING_ID_ADAS_RCWS_AUDIO, SETTING_ID_ADAS_RCWS_DISPLAY,
                        SETTING_ID_ADAS_RCWS_EVENT}),
                ElementsAre(1, ADAS_AUDIO_TONE, 1, 1));
    choose(SETTING_ID_PARK_CUTOFF_12V, 4);
    EXPECT_EQ(GetSettingValue(SETTING_ID_PARK_CUTOFF_24V), 4);

    // The rows build on each other. Turning automatic parking back on gives no sleep only because
    // the first row's time lapse is still the park type, and the change to impacts only then
    // brings the sleep back.
    const std::tuple<SettingId, int, bool> sleeps[] = {{SETTING_ID_EVT_PARK_TYPE, PARK_TYPE_TIMELAPSE, false},
                                                       {SETTING_ID_REC_AUTOPARK, 0, true},
                                                       {SETTING_ID_REC_AUTOPARK, 1, false},
                                                       {SETTING_ID_EVT_PARK_TYPE, PARK_TYPE_IMPACT_ONLY, true}};
    for (const auto& [id, value, sleep] : sleeps) {
        choose(id, value);
        EXPECT_EQ(GetSleepMode(), sleep) << id << " " << value;
    }
    // A park type that sleeps between events leaves the sleep to its own choice.
    SaveSettingValue(SETTING_ID_SLEEP_MODE, 0);
    choose(SETTING_ID_REC_AUTOPARK, 1);
    EXPECT_EQ(GetSleepMode(), 0);
}

TEST_F(SettingsTest, AWarningThatIsOffShowsAsOffWhateverItsSound) {
    // The test means something only if a sound is set while the warning is off.
    ASSERT_EQ(GetAdasAudioAlarm(ADAS_LDWS), ADAS_AUDIO_VOICE);
    Enter();
    Keys(KEY_VALUE_EVT, kAssist);
    EXPECT_TRUE(Shows(IMG_VALUE_WARNING_OFF_FOCUS, {213, 30}));
}

TEST_F(SettingsTest, TheControllerLoadsAChangeBeforeItRecordsAndAPowerOffKeepsOne) {
    Open(kRecord, 1);
    Press({KEY_VALUE_MENU, KEY_VALUE_REC});
    // Leaves only the requests of CH for the next check. The load has to come before the exit, or
    // the controller would start recording with the old settings.
    Requests();
    Keys(KEY_VALUE_CH);
    EXPECT_THAT(Requests(), ElementsAre(Key(GUI_MSG_ID_UI_GUI_EFFECT_SOUND), Key(GUI_MSG_ID_UI_LOADSETTING_REQEUST),
                                        Key(GUI_MSG_ID_UI_EXIT_SETTING_REQUEST)));
    EXPECT_EQ(InFile(SETTING_ID_VOICE_RECORD), 0);

    Open(kRecord, 1);
    Press({KEY_VALUE_MENU, KEY_VALUE_REC});
    // The controller ends the settings here without CH, and the chosen value must be in the file
    // all the same. It is 1 again because the part above stored 0.
    Tell(IPC_MSG_ID_DASHVIEW_EXIT_SETTING);
    EXPECT_EQ(InFile(SETTING_ID_VOICE_RECORD), 1);

    Open(kPark, 0);
    Press({KEY_VALUE_MENU, KEY_VALUE_REC});
    // Neither CH nor an exit came before this, so choosing this entry has to store it at once.
    EXPECT_EQ(InFile(SETTING_ID_REC_AUTOPARK), 0);
}

TEST_F(SettingsTest, GoingBackUndoesWhatWasTried) {
    Open(kSystem, 1);
    Keys(KEY_VALUE_MENU);
    // Moving the focus already tries the value out on the panel. Going back without REC has to
    // send the old one, 1, or the panel would keep the 2.
    EXPECT_THAT(Requests(), Contains(Pair(GUI_MSG_ID_UI_LIVE_BRIGHTNESS_TEST, 2)));
    Keys(KEY_VALUE_CH);
    EXPECT_THAT(Requests(), Contains(Pair(GUI_MSG_ID_UI_LIVE_BRIGHTNESS_TEST, 1)));

    Open(kSystem, 3);
    Press({KEY_VALUE_MENU, KEY_VALUE_CH, KEY_VALUE_CH});
    EXPECT_THAT(Requests(), AllOf(Contains(Pair(GUI_MSG_ID_UI_SPEAKER_VOLUME, GetSpeakerDefaultVolumeValue())),
                                  Contains(Key(GUI_MSG_ID_UI_LOADSETTING_REQEUST))));
}

TEST_F(SettingsTest, WhatChangesTheCardsLayoutNeedsAFormatAndAYes) {
    Open(kRecord, 0);
    // The second REC meets the question with Cancel in focus, so the rate stays at 1 and nothing
    // is formatted.
    Press({KEY_VALUE_MENU, KEY_VALUE_REC, KEY_VALUE_REC, KEY_VALUE_CH, KEY_VALUE_CH});
    EXPECT_EQ(GetSettingValue(SETTING_ID_REC_BITRATE), 1);
    EXPECT_THAT(Requests(), Not(Contains(Key(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST))));

    // MODE moves from Cancel to OK. The requests are dropped between the keys, so the result holds
    // only what the answer itself causes.
    const auto confirm = [] {
        Keys(KEY_VALUE_MODE);
        Requests();
        Keys(KEY_VALUE_REC);
        return Requests();
    };
    // The controller has to load the new settings before it formats, or it would lay out the card
    // by the old ones.
    const auto loadThenFormat = ElementsAre(Key(GUI_MSG_ID_UI_GUI_EFFECT_SOUND), Key(GUI_MSG_ID_UI_LOADSETTING_REQEUST),
                                            Key(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST));
    Open(kRecord, 0);
    Press({KEY_VALUE_MENU, KEY_VALUE_REC});
    EXPECT_THAT(confirm(), loadThenFormat);
    EXPECT_EQ(InFile(SETTING_ID_REC_BITRATE), 2);

    // The rate is 2 by now and the reset takes it to 1, which changes the layout, so a second
    // question follows the first. The next reset finds it at 1 already and goes through with a
    // single yes.
    Open(SettingPage::Reset);
    confirm();
    EXPECT_TRUE(ShowsQuestion(IMG_QUESTION_CHANGE_NEEDS_FORMAT));
    EXPECT_THAT(confirm(), loadThenFormat);
    EXPECT_EQ(InFile(SETTING_ID_REC_BITRATE), 1);

    Open(SettingPage::Reset);
    EXPECT_THAT(confirm(), ElementsAre(Key(GUI_MSG_ID_UI_GUI_EFFECT_SOUND), Key(GUI_MSG_ID_UI_SETTING_INIT_REQUEST)));
}

TEST_F(SettingsTest, ImpactLevelsStopAtTheirLimitsAndAnEditCanBeDropped) {
    Open(kEvent, 3);
    // One turn for each of X, Y and Z: REC opens the field, 45 presses run past its limit, the end
    // key keeps or drops the edit, and MENU goes to the next field. X stops at 2 and Z at 40,
    // while CH gives Y its 5 back. The drive level at 15 shows that only the park levels were
    // written.
    for (const auto& [key, end] : {std::pair{KEY_VALUE_MENU, KEY_VALUE_REC}, std::pair{KEY_VALUE_MODE, KEY_VALUE_CH},
                                   std::pair{KEY_VALUE_MODE, KEY_VALUE_REC}}) {
        Keys(KEY_VALUE_REC);
        Keys(key, 45);
        Press({end, KEY_VALUE_MENU});
    }
    Keys(KEY_VALUE_CH);
    EXPECT_THAT(Values({SETTING_ID_EVT_PARK_X, SETTING_ID_EVT_PARK_Y, SETTING_ID_EVT_PARK_Z, SETTING_ID_EVT_DRIVE_X}),
                ElementsAre(2, 5, 40, 15));
}

TEST_F(SettingsTest, TheDateIsSetWithinItsMonthAndCancelDropsIt) {
    using namespace std::chrono;
    setenv("TZ", "KST-9", 1);
    tzset();
    SetClock(2024y / March / 31);
    Open(SettingPage::Date);
    Press({KEY_VALUE_MODE, KEY_VALUE_CH, KEY_VALUE_REC, KEY_VALUE_CH});
    EXPECT_EQ(Today(), sys_days(2024y / March / 31));
    EXPECT_THAT(Requests(), Not(Contains(Key(GUI_MSG_ID_UI_TIME_CHANGE))));

    // Backwards to Save, so that the focus never passes the day.
    Open(SettingPage::Date);
    Press({KEY_VALUE_EVT, KEY_VALUE_MENU, KEY_VALUE_CH, KEY_VALUE_CH, KEY_VALUE_CH, KEY_VALUE_REC, KEY_VALUE_CH});
    // February has no 31st, so one month back from 31 March gives the 29th. The hour is kept, and
    // rounding down to it hides the time that the keys took.
    EXPECT_EQ(floor<hours>(board::WallNow()), sys_days(2024y / February / 29) + 10h);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_TIME_CHANGE)).Times(1));
}

TEST(DateEditor, WrapsEachField) {
    using namespace std::chrono;
    const struct {
        sys_seconds from;
        DateEditor::Focus field;
        int step;
        sys_seconds to;
    } cases[] = {{sys_days(2020y / 2 / 29), DateEditor::kYear, 1, sys_days(2021y / 2 / 28)},
                 {sys_days(2020y / 5 / 1), DateEditor::kYear, -1, sys_days(2040y / 5 / 1)},
                 {sys_days(2001y / 7 / 7), DateEditor::kYear, 1, sys_days(2020y / 1 / 1) + 12h},
                 {sys_days(2025y / 12 / 5), DateEditor::kMonth, 1, sys_days(2025y / 1 / 5)},
                 {sys_days(2025y / 4 / 1), DateEditor::kDay, -1, sys_days(2025y / 4 / 30)},
                 {sys_days(2025y / 4 / 1), DateEditor::kHour, -1, sys_days(2025y / 4 / 1) + 23h},
                 {sys_days(2025y / 4 / 1) + 30s, DateEditor::kSecond, -1, sys_days(2025y / 4 / 1) + 59s}};
    for (const auto& each : cases) {
        DateEditor date(each.from.time_since_epoch().count());
        // Ends only because MoveFocus(1) comes past each of the fields used above.
        while (date.focus() != each.field)
            date.MoveFocus(1);
        date.Change(each.step);
        EXPECT_EQ(date.Time(), each.to) << &each - cases;
    }
}

TEST_F(SettingsTest, TheWarningCalibrationsSaveWhatTheyFind) {
    Open(SettingPage::FrontCalibration);
    EXPECT_THAT(Requests(), Contains(Key(GUI_MSG_ID_UI_FRONT_LIVE_ON)));
    // The page has asked for the live picture, and the test has to report it as started before the
    // keys go on.
    Tell(IPC_MSG_ID_DASHVIEW_LIVE_START);
    Press({KEY_VALUE_MODE, KEY_VALUE_REC, KEY_VALUE_CH});
    EXPECT_TRUE(Shows(IMG_TITLE_FRONT_CALIBRATION));
    Press({KEY_VALUE_REC, KEY_VALUE_REC});
    Receive(IPC_MSG_ID_DASHVIEW_FISHEYE_ADAS_SAVE, WordPair{4, 6});
    Tell(IPC_MSG_ID_DASHVIEW_LIVE_STOP);
    Keys(KEY_VALUE_CH);
    // Loading first shows that the tilt, the second number of the pair, was stored.
    SettingLoad();
    EXPECT_EQ(GetFishEyeViewMode().view[kFishEyeAdasView].tilt, 6);

    Open(SettingPage::RearCalibration);
    Tell(IPC_MSG_ID_DASHVIEW_LIVE_START);
    Press({KEY_VALUE_REC, KEY_VALUE_CH});
    EXPECT_TRUE(Shows(IMG_TITLE_REAR_CALIBRATION));
    Press({KEY_VALUE_REC, KEY_VALUE_MENU, KEY_VALUE_REC});
    EXPECT_EQ(GetAdasCarType(), 1);

    m_hub.rearNum = 0;
    Open(SettingPage::RearCalibration);
    EXPECT_TRUE(Shows(IMG_NOTICE_NO_REAR_CAMERA));
    // The notice closes by itself and leaves the focus on the row that was opened.
    Run(3s);
    EXPECT_TRUE(Shows(IMG_ROW_REAR_CALIBRATION_FOCUS, {0, 75}));
}

TEST_F(SettingsTest, OnlyACropThatIsKnownReachesTheBootLoader) {
    board::SetBootVariable("crop_left", "336");
    board::WriteNode("/sys/devices/platform/vipp_crop/crop_top", "23");
    // An empty node stands for a crop that can't be read. Its boot variable must keep the 336 from
    // above, while crop_top, which reads 23, is written as 24.
    board::WriteNode("/sys/devices/platform/vipp_crop/crop_left", "");
    Open(SettingPage::Information);
    Keys(KEY_VALUE_MODE_LONG, 3);
    Tell(IPC_MSG_ID_DASHVIEW_LIVE_START);
    Press({KEY_VALUE_MODE, KEY_VALUE_MODE, KEY_VALUE_CH});
    EXPECT_EQ(board::GetBootVariable("crop_top"), "24");
    EXPECT_EQ(board::GetBootVariable("crop_left"), "336");
    EXPECT_THAT(m_board.Log(), Contains(testing::HasSubstr("reboot")));
}

// The test answers as the controller would, and a format or a reset starts the walk anew.
TEST_F(SettingsTest, WhereverKeysLeadChAndRecLeadBackToTheRecording) {
    bool left = false;
    // Each live request is answered at once, because the pages wait for that answer. A walk also
    // counts as over when a format or a reset is asked for, since both take the user out of the
    // settings.
    const auto press = [&](int32_t key) {
        Keys(key);
        for (const auto& [id, param] : Requests()) {
            if (id == GUI_MSG_ID_UI_FRONT_LIVE_ON || id == GUI_MSG_ID_UI_REAR_LIVE_ON)
                Tell(IPC_MSG_ID_DASHVIEW_LIVE_START);
            if (id == GUI_MSG_ID_UI_FRONT_LIVE_OFF || id == GUI_MSG_ID_UI_REAR_LIVE_OFF)
                Tell(IPC_MSG_ID_DASHVIEW_LIVE_STOP);
            left |= id == GUI_MSG_ID_UI_EXIT_SETTING_REQUEST || id == GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST ||
                    id == GUI_MSG_ID_UI_SETTING_INIT_REQUEST;
        }
    };
    constexpr int32_t kKeys[] = {KEY_VALUE_MODE, KEY_VALUE_MENU, KEY_VALUE_REC, KEY_VALUE_EVT, KEY_VALUE_REC_LONG};
    // The default seed gives the same keys in every run, so a failure can be repeated.
    std::mt19937 random;
    for (int tab = 0; tab < std::ssize(SettingTabs()); ++tab) {
        for (int row = 0; row < std::ssize(SettingTabs()[tab].lists); ++row) {
            Enter();
            left = false;
            Keys(KEY_VALUE_EVT, tab);
            Keys(KEY_VALUE_MENU, row);
            press(KEY_VALUE_REC);
            for (int count = random() % 12; count > 0; --count)
                press(kKeys[random() % std::size(kKeys)]);
            // Up to 11 random keys may end deep in a page or on a question. CH goes back a level,
            // and the REC after three of them answers what CH alone does not leave; eight such
            // rounds have to be enough.
            for (int round = 0; round < 8 && !left; ++round)
                for (const int32_t key : {KEY_VALUE_CH, KEY_VALUE_CH, KEY_VALUE_CH, KEY_VALUE_REC})
                    press(key);
            EXPECT_TRUE(left) << "tab " << tab << ", row " << row;
        }
    }
}

}  // namespace
