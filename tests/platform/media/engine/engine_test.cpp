/*
 * Runs the recording engine against simulated cameras and a simulated card, and judges it by the
 * files it leaves and the calls it makes. A test starts the engine through the rig, changes its
 * status while it moves the board's clock on, and then compares the time stamps of the frames with
 * the times of its commands. Closed files go through Played, while files still being written are
 * copied and repaired first. The rig notes the callbacks for later checks.
 */
#include <fcntl.h>
#include <gmock/gmock.h>

#include <numeric>

#include "common/avi_check.h"
#include "common/user_data.h"
#include "platform/board/child.h"
#include "platform/media/engine/packet_ring.h"
#include "platform/os/file.h"
#include "sim/hardware/models/panel.h"
#include "tests/platform/media/engine/footage.h"
#include "tests/platform/media/engine/rig.h"
#include "tests/support/test_board.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

// At whole milliseconds the frames are 33 or 34 apart; this is the larger step, also used as a
// tolerance.
constexpr int kFrameMs = 34;

// Frame stamps are compared with this value directly, as both count on the board's clock.
int NowMs() { return static_cast<int>(board::ToMilliseconds(board::Now().time_since_epoch())); }

// Checks all that every closed file has to be.
Footage Played(const std::string& path) {
    SCOPED_TRACE(path);
    const auto file = board::Fd::Open(path, O_RDONLY);
    const FileReader read = [&](int64_t offset, std::span<std::byte> into) { return file.ReadAt(offset, into); };
    EXPECT_TRUE(IsGoodAvi(read, path));
    EXPECT_EQ(CheckAviDigest(read), AviIntegrity::Intact);
    const Footage footage = Footage::Of(path);
    EXPECT_THAT(footage.stamps, Not(IsEmpty()));
    // Files without sound, such as time lapse, have no second length to compare.
    if (footage.soundSeconds > 0) {
        EXPECT_NEAR(footage.soundSeconds, footage.videoSeconds, 0.002);
    }
    EXPECT_LE(footage.WorstSyncMs(), 70);
    return footage;
}

// The stamps of several files are joined in the order given, so a frame lost or doubled between
// two files shows up just like one inside a file.
std::vector<int> StampsOf(const std::vector<std::string>& paths) {
    std::vector<int> stamps;
    for (const std::string& path : paths)
        std::ranges::copy(Played(path).stamps, std::back_inserter(stamps));
    return stamps;
}

// The ends may be off by two frames, but no step in between may: a lost frame gives a step of
// about 67 and a doubled one a step of 0.
void ExpectEveryFrameOnce(const std::vector<int>& stamps, int from, int to) {
    ASSERT_THAT(stamps, Not(IsEmpty()));
    EXPECT_NEAR(stamps.front(), from, 2 * kFrameMs);
    EXPECT_NEAR(stamps.back(), to, 2 * kFrameMs);
    for (size_t index = 1; index < stamps.size(); ++index)
        ASSERT_THAT(stamps[index] - stamps[index - 1], AnyOf(kFrameMs - 1, kFrameMs)) << "at " << stamps[index];
}

// What a repair would make of the file if the power went now. The writer is between its rounds, so all is synced.
std::vector<int> StampsAfterRepair(const std::string& path) {
    // The repair works on a copy, so the engine can go on writing to the original. An empty result
    // means that the repair failed.
    const std::string copy = "/tmp/cut.avi";
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    return board::OutputOf({"clipmend", copy}) ? Footage::Of(copy).stamps : std::vector<int>();
}

class Engine : public Test {
protected:
    Engine() {
        board::sim::SharedState& state = board::sim::State();
        state.rear.connected = state.rear.powered = state.microphoneOn = true;
    }

    void Start(RecordType status) { ASSERT_EQ(rig.Start(status), 0); }
    void Set(RecordType status) { ASSERT_EQ(KVXBB_SetStatus(rig.engine, status), 0); }
    void Stop() { KVXBB_Stop(rig.engine); }
    void OnlyFrontCamera() { rig.media.channels.resize(1); }
    Rig::Notes Noted() const { return rig.notes.Load(); }

    // The board is declared first, so it outlives the rig and the engine in it.
    TestBoard board;
    Rig rig{2};
};

TEST_F(Engine, ContinuousFilesPlayAndLoseNoFrameEvenWhenTheCardStalls) {
    Start(RECORD_TYPE_DRIVE);
    // 190 steps of 50 ms make 9.5 s. The card stalls at 2.5 s, in the first file, and the front
    // camera's bit rate drops at 6.5 s, in the second. The files last 4 s, so the first lies
    // wholly before the drop and the third wholly after it.
    for (int sample = 0; sample < 190; ++sample) {
        if (sample == 50)
            board.Do("card stall 3");
        if (sample == 130)
            KVXBB_SetVBitRate(rig.engine, 0, 40'000);
        KVXBB_PutData(rig.engine, BytesOf(UserDataSample{.speed = 60}));
        board.Advance(50ms);
    }
    Stop();

    const auto front = rig.Closed(RECORD_TYPE_DRIVE, 1), rear = rig.Closed(RECORD_TYPE_DRIVE, 2);
    ASSERT_THAT(front, SizeIs(3));
    ExpectEveryFrameOnce(StampsOf(front), kFrameMs, 9500);
    EXPECT_EQ(StampsOf(rear), StampsOf(front));
    EXPECT_THAT(Noted().stops, IsEmpty());

    EXPECT_THAT(Played(front[1]).ticks, SizeIs(4));
    // Reading from 2.5 s into the second file means 6.5 s on the clock, and the frames begin at
    // the key frame before it, at 6 s.
    ExpectEveryFrameOnce(Footage::Of(front[1], 2.5).stamps, 6000, 8000);
    EXPECT_EQ(FfmpegComplaints(front[1]), "");
    EXPECT_EQ(FfmpegComplaints(front[1], 2.5), "");
    const auto packetSizes = [](const std::string& path, const char* stream) {
        std::istringstream lines(board::OutputOf({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                                                  "packet=size", "-of", "csv=p=0", path})
                                     .value_or(""));
        return std::vector<int>(std::istream_iterator<int>(lines), {});
    };
    // One sample every 50 ms gives 80 in a file of 4 s, with one to spare either way.
    EXPECT_THAT(packetSizes(front[1], "2"), AllOf(SizeIs(AllOf(Ge(79), Le(81))), Each(sizeof(UserDataSample))));
    const auto mean = [](const std::vector<int>& sizes) {
        return std::reduce(sizes.begin(), sizes.end()) / sizes.size();
    };
    // The sizes of the video packets show that the new bit rate took effect: they must fall to
    // less than half.
    EXPECT_LT(2 * mean(packetSizes(front[2], "0")), mean(packetSizes(front[0], "0")));
}

TEST_F(Engine, AnEventHoldsTheTimeBeforeItWhileTheDriveGoesOn) {
    OnlyFrontCamera();
    Start(RECORD_TYPE_DRIVE);
    board.Advance(700ms);
    Set(RECORD_TYPE_EVENT);
    board.Advance(12'700ms);
    // This second request comes at 13.4 s. Its file runs from 3 s to 15.4 s, so it reaches more
    // than 10 s back and 2 s on. The first came at 0.7 s and can only reach back to the start.
    Set(RECORD_TYPE_EVENT);
    // After one more millisecond the file already holds over 300 frames, so the time before the
    // event is on the card at once and a power cut would not lose it.
    board.Advance(1ms);
    EXPECT_THAT(StampsAfterRepair(Rig::PathOf(RECORD_TYPE_EVENT, 2)), SizeIs(Gt(300)));
    board.Advance(3s);

    const auto events = rig.Closed(RECORD_TYPE_EVENT);
    ASSERT_THAT(events, SizeIs(2));
    ExpectEveryFrameOnce(Played(events[0]).stamps, kFrameMs, 2700);
    ExpectEveryFrameOnce(Played(events[1]).stamps, 3000, 15'400);
    Stop();
    ExpectEveryFrameOnce(StampsOf(rig.Closed(RECORD_TYPE_DRIVE)), kFrameMs, 16'400);
}

TEST_F(Engine, ANewStatusEndsAnEventAndEveryNameGetsItsDoneCall) {
    // The rig refuses a name for manual recordings, which must still get their done calls, with an
    // empty name and KVXBB_FILE_EMPTY.
    rig.notes.With([](Rig::Notes& notes) { notes.refused = {RECORD_TYPE_MANUAL}; });
    Start(RECORD_TYPE_STANDBY);
    board.Advance(1500ms);
    Set(RECORD_TYPE_PARK);
    board.Advance(700ms);
    Set(RECORD_TYPE_MANUAL);
    board.Advance(3s);

    EXPECT_THAT(Noted().calls,
                ElementsAre("name 1", "name 2", "done 1", "done 2", "name 1", "name 2", "done 1", "done 2"));
    // The parking file holds frames from the standby time before it, and it ends at 2.2 s, when
    // the new status came.
    ExpectEveryFrameOnce(StampsOf(rig.Closed(RECORD_TYPE_PARK, 2)), kFrameMs, 2200);
    EXPECT_THAT(Noted().done.back(), FieldsAre(RECORD_TYPE_MANUAL, 2, "", KVXBB_FILE_EMPTY));
}

TEST_F(Engine, ASeamlessChangeToTimeLapseAndBackLeavesNoGap) {
    OnlyFrontCamera();
    rig.card.timelapse = {.on = true, .fps = 10, .dur = 3000};
    Start(RECORD_TYPE_DRIVE);
    board.Advance(1300ms);
    // Asked for at 1.3 s, the change happens at 2 s, and the one back, asked for at 6.3 s, at 7 s.
    // The old recording goes on until then, so no time is missing between the files.
    Set(RECORD_TYPE_PARK);
    board.Advance(5s);
    Set(RECORD_TYPE_DRIVE);
    board.Advance(1200ms);
    // Without the seamless change the drive ends at once, at 7.5 s, and not at the next full
    // second.
    KVXBB_SetSeamless(rig.engine, false);
    Set(RECORD_TYPE_STANDBY);
    board.Advance(1s);

    const auto drive = rig.Closed(RECORD_TYPE_DRIVE), park = rig.Closed(RECORD_TYPE_PARK);
    ASSERT_THAT(drive, SizeIs(2));
    ASSERT_THAT(park, SizeIs(2));
    ExpectEveryFrameOnce(Played(drive[0]).stamps, kFrameMs, 2000);
    EXPECT_THAT(StampsOf(park), ElementsAre(2000, 3000, 4000, 5000, 6000));
    ExpectEveryFrameOnce(Played(drive[1]).stamps, 7000, 7500);
    // The first file spans 3000 ms and holds the pictures of 2, 3 and 4 s. Played at 10 frames a
    // second, they last 0.3 s.
    EXPECT_DOUBLE_EQ(Played(park[0]).videoSeconds, 0.3);
    EXPECT_EQ(FfmpegComplaints(park[0]), "");
}

TEST_F(Engine, APauseLeavesAllOnTheCardAndAnEventAfterItHoldsNothingOlder) {
    OnlyFrontCamera();
    Start(RECORD_TYPE_DRIVE);
    board.Advance(1200ms);
    Set(RECORD_TYPE_MANUAL);
    // No time passes between the request and the pause, yet the manual file is closed. The drive's
    // file stays open, but a repair has to find it complete up to the pause.
    KVXBB_Pause(rig.engine);
    EXPECT_THAT(rig.Closed(RECORD_TYPE_MANUAL), SizeIs(1));
    EXPECT_NEAR(StampsAfterRepair(Rig::PathOf(RECORD_TYPE_DRIVE, 1)).back(), 1200, 2 * kFrameMs);

    KVXBB_Resume(rig.engine);
    Set(RECORD_TYPE_EVENT);
    board.Advance(1s);
    KVXBB_Pause(rig.engine);
    Stop();
    // The event would reach back to the start if the pause had not emptied what is held. The drive
    // goes on in the same file, so only one is closed.
    ExpectEveryFrameOnce(StampsOf(rig.Closed(RECORD_TYPE_EVENT)), 1200 + kFrameMs, 2200);
    ASSERT_THAT(rig.Closed(RECORD_TYPE_DRIVE), SizeIs(1));
    EXPECT_NEAR(StampsOf(rig.Closed(RECORD_TYPE_DRIVE)).back(), 2200, kFrameMs);
}

TEST_F(Engine, APowerCutTakesLittleAndAReusedFileBringsNothingBack) {
    OnlyFrontCamera();
    board.Do("acc off");  // the same picture gives chunks of the same sizes, at the same places
    Start(RECORD_TYPE_DRIVE);
    board.Advance(4s);
    Stop();
    const std::string reused = Rig::PathOf(RECORD_TYPE_DRIVE, 3);
    // The second recording gets this name, so it writes over a file that is full of old chunks.
    // Those must not turn up again in a repair.
    fs::rename(Rig::PathOf(RECORD_TYPE_DRIVE, 1), reused);
    const auto size = fs::file_size(reused);

    Start(RECORD_TYPE_DRIVE);
    board.Advance(600ms);
    // Cuts the power six times, 230 ms apart, from 4.6 s on, so that the cuts fall at different
    // points of the writer's rounds.
    for (int cut = 0; cut < 6; ++cut, board.Advance(230ms)) {
        const auto stamps = StampsAfterRepair(reused);
        ASSERT_THAT(stamps, Not(IsEmpty()));
        // The end is taken from the stamps themselves, so this checks the start and the gaps: an
        // old stamp would lie below 4000. The next line limits the loss to a second.
        ExpectEveryFrameOnce(stamps, 4000 + kFrameMs, stamps.back());
        EXPECT_GT(stamps.back(), NowMs() - 1000);
    }
    Stop();
    ExpectEveryFrameOnce(Played(reused).stamps, 4000 + kFrameMs, NowMs());
    EXPECT_EQ(fs::file_size(reused), size);
    EXPECT_EQ(FfmpegComplaints(reused), "");
}

TEST_F(Engine, ARecordingEndsEarlyRatherThanOutgrowItsFile) {
    constexpr int kRoom = 300'000;
    const std::string rear = Rig::PathOf(RECORD_TYPE_DRIVE, 1, 2);
    TouchFile(rear);
    // The rear file already exists with this size, and the duration of 60 s is far off, so only
    // the room can end the recording. Both cameras must then change files at the same frame.
    fs::resize_file(rear, kRoom);
    rig.card.infdur = 60'000;
    Start(RECORD_TYPE_DRIVE);
    board.Advance(7s);
    Stop();

    EXPECT_EQ(fs::file_size(rear), kRoom);
    EXPECT_EQ(Played(rear).stamps, Played(Rig::PathOf(RECORD_TYPE_DRIVE, 1, 1)).stamps);
    ExpectEveryFrameOnce(StampsOf(rig.Closed(RECORD_TYPE_DRIVE, 2)), kFrameMs, 7000);
}

TEST_F(Engine, AnEncoderThatIsTooSlowCostsFramesButNeitherDelayNorSync) {
    OnlyFrontCamera();
    rig.card.infdur = 60'000;
    // Each frame costs 75 ms, more than twice the time between two frames, so the encoder can
    // never catch up.
    rig.media.channels[0].overlayLine = [] { return board::Sleep(75ms), ""; };
    Start(RECORD_TYPE_DRIVE);
    board.Advance(10s);
    const std::string path = Rig::PathOf(RECORD_TYPE_DRIVE, 1);
    EXPECT_GT(StampsAfterRepair(path).back(), NowMs() - 1500);

    // Stopping may have to wait for a frame that sleeps on the board's clock. This thread moves
    // the clock on meanwhile, as otherwise both could wait for each other.
    std::jthread stopper([this] { Stop(); });
    board.Advance(1s);
    stopper.join();
    const Footage footage = Played(path);
    EXPECT_NEAR(footage.stamps.size(), 10'000 / 75, 3);
    EXPECT_THAT(footage.ticks, Not(IsEmpty()));
}

TEST_F(Engine, AFailedWriteIsReportedAndItsFileLeftForTheRepair) {
    OnlyFrontCamera();
    const std::pair<const char*, KvxbbStopError> faults[] = {{"card size 0", KVXBB_STOP_CARD_FULL},
                                                             {"card broken", KVXBB_STOP_WRITE_FAILED}};
    for (const auto& [fault, error] : faults) {
        SCOPED_TRACE(fault);
        // The card gets its size back and the notes are emptied before each start, so the second
        // fault does not inherit anything from the first.
        board.Do("card size 100");
        rig.notes.Store({});
        Start(RECORD_TYPE_DRIVE);
        board.Advance(1200ms);
        board.Do(fault);
        board.Advance(2s);
        EXPECT_THAT(Noted().stops, ElementsAre(error));
        Stop();
        ASSERT_THAT(Noted().done, ElementsAre(Field(&Rig::File::error, KVXBB_FILE_UNFINISHED)));
        EXPECT_THAT(StampsAfterRepair(Noted().done[0].name), SizeIs(Gt(20)));
    }
}

TEST_F(Engine, ASilentCameraIsReportedAndHoldsUpNobody) {
    Start(RECORD_TYPE_DRIVE);
    board.Advance(1500ms);
    board.Do("camera rear stalled");
    board.Advance(4s);
    // The number is the camera's index, and each failure is reported once. A silent rear camera
    // ends only its own file at 1.5 s; the front one goes on to its normal end at 4 s.
    EXPECT_THAT(Noted().captureErrors, ElementsAre(1));
    EXPECT_THAT(Noted().stops, IsEmpty());
    ExpectEveryFrameOnce(StampsOf(rig.Closed(RECORD_TYPE_DRIVE, 1)), kFrameMs, 4000);
    ExpectEveryFrameOnce(StampsOf(rig.Closed(RECORD_TYPE_DRIVE, 2)), kFrameMs, 1500);

    board.Do("camera rear good");
    board.Do("camera front stalled");
    board.Advance(3500ms);
    board.Do("camera front good");
    board.Advance(1s);
    Stop();
    EXPECT_THAT(Noted().captureErrors, ElementsAre(1, 0));
    // Losing the front camera does stop the recording, and its return is reported as well. By then
    // the clock shows 10 s, and the last front frame has to be from that moment.
    EXPECT_THAT(Noted().stops, ElementsAre(KVXBB_STOP_NO_PICTURE, KVXBB_STOP_RECOVERED));
    EXPECT_EQ(StampsOf(rig.Closed(RECORD_TYPE_DRIVE, 1)).back(), NowMs());
}

TEST_F(Engine, MotionIsSeenInThePictureAndNotInItsText) {
    board.Do("acc off");
    Start(RECORD_TYPE_STANDBY);
    KVXBB_AdasControl(rig.engine, {.motion = {{{true, 3}, {true, 1}}}});
    board.Advance(2s);
    EXPECT_THAT(Noted().motions, IsEmpty());

    board.Do("motion rear");
    board.Advance(2s);
    // Index 1 is the rear camera, so the motion must not be put down to the front one.
    EXPECT_THAT(Noted().motions, AllOf(Not(IsEmpty()), Each(1)));

    KVXBB_AdasControl(rig.engine, {});
    rig.notes.Store({});
    board.Advance(1s);
    EXPECT_THAT(Noted().motions, IsEmpty());
}

TEST_F(Engine, DriverAssistanceLooksWhereItsRegionIsAndWhenItIsLet) {
    // The callbacks may come from the engine's own threads, so what they share with the test is
    // guarded or atomic.
    Guarded<std::vector<int>> lanes;
    std::atomic<bool> run = true;
    rig.param.adas = {.cropRatio = 80, .laneDeparture = {.on = true}};
    rig.media.channels[0].adasQuery = [&](int) { return AdasQuery{.run = run}; };
    rig.media.channels[0].onAdasResult = [&](int, const AdasResult& result) {
        if (result.hasResult)
            lanes.With([&](auto& noted) { noted.push_back(result.laneDeparture); });
    };
    const auto warningsOfADrift = [&] {
        lanes.Store({});
        board.Do("drift right");
        board.Advance(6s);
        return lanes.Load();
    };
    Start(RECORD_TYPE_STANDBY);
    EXPECT_THAT(warningsOfADrift(), ElementsAre(ADAS_LANE_RIGHT));

    // A negative dy moves the region up. The same drift then goes unseen, which shows that the
    // region and not the whole picture is analysed.
    EXPECT_EQ(KVXBB_AdasSetProperty(rig.engine, {.dy = -60}), 0);
    EXPECT_THAT(warningsOfADrift(), IsEmpty()) << "it looks at the sky";
    EXPECT_EQ(KVXBB_AdasSetProperty(rig.engine, {.dy = 10}), 0);
    EXPECT_THAT(warningsOfADrift(), ElementsAre(ADAS_LANE_RIGHT));

    run = false;
    EXPECT_THAT(warningsOfADrift(), IsEmpty());
    // The callbacks refer to locals of this test, while the rig lives on after it, so the engine
    // has to stop before they go.
    Stop();
}

TEST_F(Engine, AStillAskedForAtTheStartShowsEachCamera) {
    Start(RECORD_TYPE_STANDBY);
    // No time has passed since the start, so there is no picture yet; the request has to wait for
    // the first one of each camera.
    ASSERT_EQ(KVXBB_CaptureJpeg(rig.engine, RECORD_TYPE_MANUAL), 0);
    board.Advance(1s);
    EXPECT_THAT(Noted().calls, ElementsAre("name 1", "name 2", "done 1", "done 2"));
    EXPECT_THAT(Footage::Of(rig.Closed(RECORD_TYPE_MANUAL, 2).at(0)).stamps, ElementsAre(Le(500)));
}

TEST_F(Engine, TheLiveViewFollowsItsWindowsAndRecordsNothing) {
    // Names the colour at a point of the panel: a strong blue is sky, otherwise a fair amount of
    // green is ground, and anything else counts as no picture.
    const auto seen = [this](int x, int y) {
        const auto pixel = board.With([](sim::Hardware& hardware) { return hardware.Find<sim::Panel>().Look(); })
                               .at(y * kPanelWidth + x);
        const int green = pixel >> 8 & 0xff, blue = pixel & 0xff;
        return std::string(blue > 200 ? "sky" : green > 50 ? "ground" : "nothing");
    };
    const KvxbbWindow windows[] = {{0, true, {0, 0, 320, 240}, 1}, {1, true, {0, 168, 96, 72}, 2}};
    KVXBB_SetDisplay(rig.engine, windows);
    Start(RECORD_TYPE_LIVE);
    board.Advance(1s);
    // The last point lies near the top of the small window at the bottom left. It shows that
    // camera's sky, where the large picture behind it would show ground.
    EXPECT_THAT((std::array{seen(160, 10), seen(160, 230), seen(48, 172)}), ElementsAre("sky", "ground", "sky"));

    KVXBB_SetDisplayReverse(rig.engine, true);
    board.Advance(200ms);
    // Reversing turns the panel by half a turn, so the point (48, 172) moves to about (272, 68),
    // and the small window to the top right.
    EXPECT_THAT((std::array{seen(160, 10), seen(160, 230), seen(272, 68)}), ElementsAre("ground", "sky", "sky"));

    KVXBB_SetDisplay(rig.engine, {});
    board.Advance(200ms);
    EXPECT_EQ(seen(160, 10), "nothing");
    Stop();
    EXPECT_THAT(Noted().calls, IsEmpty());
}

TEST(PacketRing, WhenItOverflowsItSaysSoAndStillBeginsWithAKeyFrame) {
    media::PacketRing ring;
    int frames = 0;
    // Each packet takes 1 MiB and every tenth is a key frame. Push answers false when there is no
    // more room; the limit of 1000 only ends the loop if that never happens.
    while (frames < 1000 && ring.Push({MemBlock(1 << 20), frames * 1s, frames % 10 == 0}))
        ++frames;
    EXPECT_LT(frames, 100);
    // Packets 0 to 9 depend on the key frame at 0, so they go together and the ring begins at the
    // next one, at 10 s.
    EXPECT_EQ(ring.Between({}, media::kEndless).at(0)->time, 10s);
}

TEST_F(Engine, CallsOutOfTurnAreHarmless) {
    // A second Init gives back the engine that the rig already has.
    EXPECT_EQ(KVXBB_Init({}), rig.engine);
    EXPECT_EQ(KVXBB_Stop(rig.engine), 0);
    EXPECT_LT(KVXBB_SetStatus(rig.engine, RECORD_TYPE_EVENT), 0);
    EXPECT_LT(KVXBB_Start(rig.engine, rig.param), 0);
    EXPECT_LT(KVXBB_Stop(nullptr), 0);

    rig.card.rtype = RECORD_TYPE_DRIVE;
    Start(RECORD_TYPE_DRIVE);
    board.Advance(1s);
    EXPECT_LT(KVXBB_SetStatus(rig.engine, RECORD_TYPE_EVENT), 0);
    // Starting a running engine succeeds and begins anew, which closes the file of the first run.
    Start(RECORD_TYPE_DRIVE);
    EXPECT_THAT(rig.Closed(RECORD_TYPE_DRIVE), SizeIs(1));
}

}  // namespace
