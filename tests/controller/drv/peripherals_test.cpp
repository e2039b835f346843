#include "controller/drv/CAudio.h"
#include "controller/drv/CLed.h"
#include "controller/drv/CRearCam.h"
#include "controller/drv/CRtc.h"
#include "controller/drv/CWatchdog.h"
#include "platform/os/file.h"
#include "sim/hardware/models/leds.h"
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
    for (const int input : {-1, 3, 1000}) {
        EXPECT_FALSE(rear.GetRearStatus(input));
        EXPECT_EQ(rear.GetRearResolution(input), CRearCam::kNoResolution);
    }

    EXPECT_THAT(PostedAfter("rear out", 1s), ElementsAre(APP_MSG_ID_UI_REAR_OUT));
    EXPECT_THAT(PostedAfter("rear in", 1s), IsEmpty());
    rear.Enable();
    EXPECT_THAT(Posted(1s), ElementsAre(APP_MSG_ID_UI_REAR_IN));
}

TEST_F(Rtc, ALostTimeStartsAnewAndTheAlarmRingsUntilCleared) {
    m_board.Do("clock lost");
    CRtc rtc(10, "RTC Driver");
    EXPECT_TRUE(rtc.GetRTCReset());
    std::tm time = rtc.GetRTCTime().value();
    EXPECT_EQ(time.tm_year, 120);

    time.tm_hour = 13;
    time.tm_min = 4;
    rtc.SetSystemRtcTime(time, true);
    time.tm_min = 5;
    ASSERT_TRUE(rtc.S35390ASetInterrupt(time));
    rtc.Enable();
    EXPECT_THAT(Posted(59s), IsEmpty());
    m_board.Advance(1500ms);
    Posted();
    EXPECT_THAT(Posted(2s), ElementsAre(APP_MSG_ID_UI_RTC_INTERRUPT, APP_MSG_ID_UI_RTC_INTERRUPT));
    rtc.S35390AClearInterrupt();
    EXPECT_THAT(Posted(2s), IsEmpty());
}

TEST_F(Watchdog, BitesOnlyWhenItIsNoLongerFed) {
    CWatchdog watchdog(11, "Watchdog Driver");
    m_board.Advance(1min);
    watchdog.RefreshStop();
    m_board.Advance(17s);
    EXPECT_THAT(m_board.Log(), IsEmpty());
    m_board.Advance(4s);
    EXPECT_THAT(m_board.Log(), testing::Contains("power off: the watchdog ran out"));
}

TEST_F(Leds, APatternStartsFromItsBeginning) {
    CLed led(5, "Led Driver", m_host);
    led.Enable();
    for (int selection = 0; selection < 2; ++selection) {
        led.SetStatusMode(LED_STATUS_PARK);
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
        const std::string oneSecond =
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x10\0\0\0\x10\0\0\0\1\0\x08\0data\x10\0\0\0"s + std::string(16, 0);
        m_host.sounds = {m_dir / "a.wav", m_dir / "b.wav", m_dir / "c.wav", m_dir / "missing.wav"};
        for (const Sound sound : {kA, kB, kC})
            write_file(m_host.sounds[sound], oneSecond);
    }

    TempDir m_dir;
    CAudio m_audio{0, "Audio Driver", m_host};
};

TEST_F(Audio, AnUrgentSoundComesNextAndTheWaitEndsWithTheLast) {
    const board::Instant start = board::Now();
    m_audio.Push({.first = kA, .second = kB, .volume = 50});
    ASSERT_TRUE(m_audio.WaitPlay());
    m_audio.HighPriorityPush({.first = kC, .volume = 50});
    EXPECT_TRUE(m_audio.WaitStop());
    EXPECT_EQ(board::Now() - start, 3s);
    EXPECT_THAT(m_board.Log(), ElementsAre("sound: a.wav", "sound: c.wav", "sound: b.wav"));
}

TEST_F(Audio, ASoundThatCannotStartLeavesItIdle) {
    AddCommand("aplay", [](const sim::Words&) { return sim::Reply{ENOMEM}; });
    for (const Sound sound : {kMissing, kA}) {
        m_audio.Push({.first = sound, .volume = 50});
        EXPECT_TRUE(m_audio.WaitStop());
        EXPECT_EQ(m_audio.GetPlayId(), kNoSound);
    }
}

}  // namespace
