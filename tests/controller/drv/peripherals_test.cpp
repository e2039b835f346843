/*
 * Tests the smaller drivers on the simulated board: rear camera, clock, watchdog, LEDs and sound.
 * Each test builds its driver, changes the hardware by text command and moves simulated time on,
 * then checks posted ids, the board's log or the state of a simulated part. The clock tests in
 * RegisterRtc run once for each chip in the list at their end. There a restart is a second CRtc on
 * the same chip, which shows what the chip itself has kept.
 */
#include "controller/drv/CAudio.h"
#include "controller/drv/CLed.h"
#include "controller/drv/CRearCam.h"
#include "controller/drv/CRtc.h"
#include "controller/drv/CWatchdog.h"
#include "platform/os/file.h"
#include "sim/hardware/models/leds.h"
#include "sim/hardware/models/register_clocks.h"
#include "tests/controller/drv/driver_test.h"

namespace {

using RearCam = DriverTest;
using Rtc = DriverTest;
using Watchdog = DriverTest;
using Leds = DriverTest;

TEST_F(RearCam, AChangeIsReportedOncePerEnable) {
    CRearCam rear(15, "RearCam Driver");
    rear.Enable();
    EXPECT_THAT(Posted(1s), IsEmpty());
    EXPECT_EQ(rear.GetRearResolution(0), 1920);
    // An input that does not exist is answered with false and kNoResolution.
    for (const int input : {-1, 3, 1000}) {
        EXPECT_FALSE(rear.GetRearStatus(input));
        EXPECT_EQ(rear.GetRearResolution(input), CRearCam::kNoResolution);
    }

    EXPECT_THAT(PostedAfter("rear out", 1s), ElementsAre(APP_MSG_ID_UI_REAR_OUT));
    // The one report of this Enable() went to the removal, so the return is told only after the
    // next Enable().
    EXPECT_THAT(PostedAfter("rear in", 1s), IsEmpty());
    rear.Enable();
    EXPECT_THAT(Posted(1s), ElementsAre(APP_MSG_ID_UI_REAR_IN));
}

TEST_F(Rtc, ALostTimeStartsAnewAndTheAlarmRingsUntilCleared) {
    m_board.Do("clock lost");
    CRtc rtc(10, "RTC Driver");
    EXPECT_TRUE(rtc.GetRTCReset());
    std::tm time = rtc.GetRTCTime().value();
    // tm_year counts from 1900, so this is 2020.
    EXPECT_EQ(time.tm_year, 120);

    time.tm_hour = 13;
    time.tm_min = 4;
    rtc.SetSystemRtcTime(time, true);
    // The clock is set to 13:04 and the alarm to 13:05, which leaves the 59 quiet seconds checked
    // below.
    time.tm_min = 5;
    ASSERT_TRUE(rtc.S35390ASetInterrupt(time));
    rtc.Enable();
    EXPECT_THAT(Posted(59s), IsEmpty());
    m_board.Advance(1500ms);
    // Throws away what the first rings posted, so that the next two seconds show the rate alone:
    // one message a second until the alarm is cleared.
    Posted();
    EXPECT_THAT(Posted(2s), ElementsAre(APP_MSG_ID_UI_RTC_INTERRUPT, APP_MSG_ID_UI_RTC_INTERRUPT));
    rtc.S35390AClearInterrupt();
    EXPECT_THAT(Posted(2s), IsEmpty());
}

// The clock chips other than the S-35390A, each fitted alone.
struct RtcChipCase {
    const char* chip;
    RtcType type;

    // GoogleTest finds this overload by itself and names the chip in its messages instead of
    // dumping the bytes of the row.
    friend void PrintTo(const RtcChipCase& row, std::ostream* out) { *out << row.chip; }
};

class RegisterRtc : public DriverTest, public testing::WithParamInterface<RtcChipCase> {
protected:
    RegisterRtc() {
        // The board's usual clock goes out first, so that the chip under test is the only one to
        // be found.
        m_board.Do("clock none");
        m_board.Do(std::string(GetParam().chip) + " in");
    }

    // The driver is built directly in the caller's variable, without a copy or move.
    CRtc Start() { return CRtc(10, "RTC Driver", GetParam().type); }

    // Takes the year and month as people write them and shifts them to what std::tm wants: 2031
    // and 12 become 131 and 11. The weekday is not filled in, so a right weekday in the results
    // has been worked out elsewhere.
    static std::tm At(int year, int month, int day, int hour, int minute, int second) {
        return {.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - kTmBaseYear,
                .tm_isdst = -1};
    }
};

// Undoes the shifts of At() and adds the weekday, counted from Sunday as 0, so that a whole time
// can be compared at once.
auto Fields(const std::tm& time) {
    return std::tuple(time.tm_year + kTmBaseYear, time.tm_mon + 1, time.tm_mday, time.tm_wday, time.tm_hour,
                      time.tm_min, time.tm_sec);
}

TEST_P(RegisterRtc, KeepsTheTimeItIsSetToAcrossRestarts) {
    {
        CRtc rtc = Start();
        EXPECT_EQ(rtc.GetRTCType(), GetParam().type);
        EXPECT_FALSE(rtc.GetRTCReset());
        rtc.SetSystemRtcTime(At(2031, 12, 31, 23, 59, 30), true);
        m_board.Advance(90s);
        // 90 seconds after 23:59:30 is 00:01:00 on the next day, here also the next month and
        // year. 1 January 2032 is a Thursday, hence the 4.
        EXPECT_EQ(Fields(rtc.GetRTCTime().value()), std::tuple(2032, 1, 1, 4, 0, 1, 0));
    }
    // The first driver ended with its block, so this one starts from what the chip holds.
    CRtc again = Start();
    EXPECT_FALSE(again.GetRTCReset());
    EXPECT_EQ(board::LocalTime().tm_year + kTmBaseYear, 2032);

    // Only the years that the chip can hold sensibly are believed.
    for (const auto& [year, believed] : {std::pair{2040, true}, {2041, false}, {2019, false}}) {
        again.SetSystemRtcTime(At(year, 6, 15, 12, 0, 0), true);
        CRtc restarted = Start();
        // A year that is not believed counts as a lost time. 2040 is the last that passes, and
        // 2019 lies before the first.
        EXPECT_EQ(restarted.GetRTCReset(), !believed) << year;
    }
}

TEST_P(RegisterRtc, ALostTimeStartsAnewOnce) {
    m_board.Do(std::string(GetParam().chip) + " lost");
    {
        CRtc rtc = Start();
        EXPECT_TRUE(rtc.GetRTCReset());
        EXPECT_EQ(Fields(rtc.GetRTCTime().value()), std::tuple(2020, 4, 1, 3, 0, 0, 0));
    }
    m_board.Advance(1h);
    CRtc again = Start();
    // The starting time was written to the chip and has run on for an hour, so the second start
    // finds a valid clock and does not set it back.
    EXPECT_FALSE(again.GetRTCReset());
    EXPECT_EQ(Fields(again.GetRTCTime().value()), std::tuple(2020, 4, 1, 3, 1, 0, 0));
}

// Only the S-35390A's alarm is wired to wake the board.
TEST_P(RegisterRtc, HasNoAlarm) {
    CRtc rtc = Start();
    const std::tm now = rtc.GetTime();
    std::tm soon = now;
    // Wraps from 59 to 0 to keep the minute in range. The three minutes of waiting below go well
    // past it.
    soon.tm_min = (now.tm_min + 1) % 60;
    EXPECT_FALSE(rtc.S35390ASetInterrupt(soon));
    rtc.Enable();
    EXPECT_THAT(Posted(3min), IsEmpty());
    EXPECT_FALSE(rtc.S35390ACheckInterrupt());
}

TEST_P(RegisterRtc, WithoutTheChipTheSystemKeepsItsOwnTime) {
    m_board.Do(std::string(GetParam().chip) + " out");
    CRtc rtc = Start();
    EXPECT_EQ(rtc.GetRTCType(), RTC_TYPE_INTERNAL);
    EXPECT_TRUE(rtc.GetRTCReset());
    // Without a chip there is no chip time to give, yet GetTime() goes on working from the
    // system's clock.
    EXPECT_FALSE(rtc.GetRTCTime());
    rtc.SetSystemRtcTime(At(2030, 1, 2, 3, 4, 5), true);
    EXPECT_EQ(Fields(rtc.GetTime()), std::tuple(2030, 1, 2, 3, 3, 4, 5));
}

INSTANTIATE_TEST_SUITE_P(Chips, RegisterRtc,
                         testing::Values(RtcChipCase{"ds1337", RTC_TYPE_DS1337},
                                         RtcChipCase{"em3027", RTC_TYPE_EM3027}),
                         [](const auto& info) { return std::string(info.param.chip); });

using Em3027Rtc = DriverTest;

// In its EEPROM, which takes a write only while it is neither busy nor being refreshed.
TEST_F(Em3027Rtc, SetsTheCrystalUpForThisBoard) {
    m_board.Do("clock none");
    m_board.Do("em3027 in");
    CRtc rtc(10, "RTC Driver", RTC_TYPE_EM3027);
    // Building the driver is enough to have these set, as no Enable() comes before. The values are
    // copied out of the simulated chip and compared afterwards.
    const auto eeprom = m_board.With([](sim::Hardware& hardware) {
        const auto& chip = hardware.Find<sim::Em3027>();
        return std::array{chip.Register(0x30), chip.Register(0x31), chip.Register(0x32), chip.Register(0x33)};
    });
    EXPECT_THAT(eeprom, ElementsAre(0x02, 0x00, 0x0d, 0x15));
}

TEST_F(Watchdog, BitesOnlyWhenItIsNoLongerFed) {
    CWatchdog watchdog(11, "Watchdog Driver");
    m_board.Advance(1min);
    watchdog.RefreshStop();
    // Seventeen seconds without feeding are still survived, but by 21 the power is off. The minute
    // before shows that the driver feeds the watchdog from its construction on.
    m_board.Advance(17s);
    EXPECT_THAT(m_board.Log(), IsEmpty());
    m_board.Advance(4s);
    EXPECT_THAT(m_board.Log(), testing::Contains("power off: the watchdog ran out"));
}

TEST_F(Leds, APatternStartsFromItsBeginning) {
    CLed led(5, "Led Driver", m_host);
    led.Enable();
    // The second round selects the same mode again during the pause, and the pattern has to begin
    // anew instead of staying dark.
    for (int selection = 0; selection < 2; ++selection) {
        led.SetStatusMode(LED_STATUS_PARK);
        // The looks fall at 30, 80, 130, 180 and 680 ms after the selection: two flashes, then a
        // long pause. Starting at 30 keeps them away from the moments of change.
        for (const auto& [after, look] :
             {std::pair{30ms, "on off"}, {50ms, "off off"}, {50ms, "on off"}, {50ms, "off off"}, {500ms, "off off"}}) {
            m_board.Advance(after);
            EXPECT_EQ(m_board.With([](sim::Hardware& hardware) { return hardware.Find<sim::Leds>().Look(); }), look);
        }
    }
}

class Audio : public DriverTest {
protected:
    enum Sound { kA, kB, kC, kMissing };

    Audio() {
        using namespace std::string_literals;
        // Each file plays for one second, so the number of sounds can be read from the time taken.
        // The s suffix keeps the zeros inside the text, where a plain C string would end.
        const std::string oneSecond =
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x10\0\0\0\x10\0\0\0\1\0\x08\0data\x10\0\0\0"s + std::string(16, 0);
        // Sound is the index into this list, so both must keep the same order. The last path is
        // never written.
        m_host.sounds = {m_dir / "a.wav", m_dir / "b.wav", m_dir / "c.wav", m_dir / "missing.wav"};
        for (const Sound sound : {kA, kB, kC})
            write_file(m_host.sounds[sound], oneSecond);
    }

    TempDir m_dir;
    // Declared after m_dir, so that it is destroyed before the directory with its sounds. It is
    // also built before the constructor's body fills in the paths.
    CAudio m_audio{0, "Audio Driver", m_host};
};

TEST_F(Audio, AnUrgentSoundComesNextAndTheWaitEndsWithTheLast) {
    const board::Instant start = board::Now();
    m_audio.Push({.first = kA, .second = kB, .volume = 50});
    ASSERT_TRUE(m_audio.WaitPlay());
    // a.wav is already playing and runs to its end, then c.wav passes b.wav, which the first
    // Push() had left waiting. Three sounds of a second each make the 3s.
    m_audio.HighPriorityPush({.first = kC, .volume = 50});
    EXPECT_TRUE(m_audio.WaitStop());
    EXPECT_EQ(board::Now() - start, 3s);
    EXPECT_THAT(m_board.Log(), ElementsAre("sound: a.wav", "sound: c.wav", "sound: b.wav"));
}

TEST_F(Audio, ASoundThatCannotStartLeavesItIdle) {
    AddCommand("aplay", [](const sim::Words&) { return sim::Reply{ENOMEM}; });
    // The first sound has no file and the second has one but no working player. Both must let
    // WaitStop() return, and the first failure must not block the second sound.
    for (const Sound sound : {kMissing, kA}) {
        m_audio.Push({.first = sound, .volume = 50});
        EXPECT_TRUE(m_audio.WaitStop());
        EXPECT_EQ(m_audio.GetPlayId(), kNoSound);
    }
}

}  // namespace
