/*
 * Checks the bench tools' replay of recordings and their media pipelines against simulated
 * hardware. The tests that need a clock or a camera make a TestBoard first, whose time moves on
 * while the test's own thread waits. A pipeline is built, linked, played, waited for and stopped,
 * in that order, and its callbacks hand their results over through an event.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/user_data.h"
#include "platform/media/avi/avi_writer.h"
#include "platform/os/guarded.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_board.h"
#include "tools/bench/capture.h"
#include "tools/bench/skeleton.h"
#include "tools/bench/warnreplay/models.h"
#include "tools/bench/warnreplay/speed_track.h"

using namespace bench;

TEST(Warnreplay, TakesEachFramesSpeedFromTheRecording) {
    TestBoard board;
    const TempDir dir;
    const std::string path = dir / "clip.avi";
    media::AviWriter writer(path);
    writer.Begin({.size = {320, 240}, .fps = 1, .sampleRate = 16000, .textRate = 1});
    for (const float speed : {10.9f, 20.f, NAN, 40.f}) {
        writer.Add(AviMedia::Video, BytesOf(speed));
        writer.Add(AviMedia::Text, BytesOf(UserDataSample{.speed = speed}));
    }
    writer.Close();
    ASSERT_EQ(writer.error(), 0);

    SpeedTrack speeds(path, 4s, 99);
    // A time between two samples takes the later one: 100 ms gives sample 1, and 1100 ms gives
    // sample 2, whose NaN counts as 0. The 10.9 at the start is cut to 10, and times past the end
    // keep the last speed, 40.
    const std::pair<board::Duration, int> frames[] = {{0s, 10},    {100ms, 20}, {1s, 20},
                                                      {1100ms, 0}, {9s, 40},    {10s, 40}};
    for (const auto& [time, speed] : frames)
        EXPECT_EQ(speeds.SpeedAt(time), speed) << time.count();
    // Without a recording the speed is the fallback given as the last argument.
    EXPECT_EQ(SpeedTrack(dir / "none.avi", 4s, 99).SpeedAt(1s), 99);
}

TEST(Warnreplay, CropsAndSoundsAsTheModelDoes) {
    // The crop is centred: 316 + 1288 / 2 = 960 and 178 + 724 / 2 = 540, the middle of the
    // picture.
    EXPECT_EQ(CropOf({1920, 1080}, Model::Find(kModel)->front.cropRatio), (board::Rect{316, 178, 1288, 724}));
    EXPECT_EQ(Model::Find("TMV415QE")->SoundPath(Warning::FrontVehicleStart),
              "/mnt/blackbox/res/tarno_854x480/wav/stop_go.wav");
    EXPECT_EQ(Model::Find("TMV415QE")->SoundPath(Warning::TrafficLight), "");
}

TEST(Pipeline, EndsOnceForAllItsSinksEvenAfterAnError) {
    TestBoard board;
    Guarded<std::vector<int>> codes;
    board::Event ended;
    Pipeline pipe([&](const KvxMessage& message) {
        codes.With([&](auto& heard) { heard.push_back(message.code); });
        if (message.code == kKvxEndOfStream)
            ended.Set();
    });
    const KvxPlugin parser = pipe.Add("kvxparsesrc", "same", kvx_structure_new("parsefmt", {{"filepath", "/none"}}));
    const KvxPlugin unknown = pipe.Add("kvxnothing", "same", kvx_structure_new("fmt"));
    Link({parser, pipe.Add("kvxqueue", "same"), pipe.Add("kvxfakesink", "same")});
    // This second branch ends in a plugin that doesn't exist, so the pipeline is incomplete.
    // Played all the same, it must report one error and then one end, not an end for each sink.
    Link({parser, pipe.Add("kvxqueue", "same"), pipe.Add("kvxfilesink", "same"), unknown});
    EXPECT_FALSE(pipe.IsComplete());

    pipe.Play();
    ended.Wait();
    pipe.Stop();
    EXPECT_THAT(codes.Load(), testing::ElementsAre(KvxErrorCode(KvxCategory::File, ENODATA), kKvxEndOfStream));
}

TEST(Pipeline, DewarpsWhereTheLensIsPointed) {
    TestBoard board;
    const auto viewAt = [](int pan) {
        // Both are declared before the pipeline, so they outlive it and the callback that refers
        // to them.
        media::Frame view;
        board::Event seen;
        const KvxDataCallback keepFirst = [&](const media::Frame& frame) {
            if (!view)
                view = frame;
            seen.Set();
        };
        Pipeline pipe([](const KvxMessage& message) { ADD_FAILURE() << message.text; });
        const Capture square{.device = "/dev/video0", .width = 64, .height = 64, .fps = 1, .fourcc = KVX_NV21};
        const KvxStructure lens = kvx_structure_new("queuefmt", {{"enable", 1},
                                                                 {"infourcc", KVX_NV21},
                                                                 {"cropheight", 544},
                                                                 {"dewarparg", KvxDewarpArg{.tilt = 35, .pan = pan}}});
        Link({pipe.Add("kvxv4l2src", "camera", square.Format(0, 2)), pipe.Add("kvxfisheye", "fish", lens),
              pipe.Add("kvxfakefilter", "seen", kvx_structure_new("fmt", {{"data-callback", keepFirst}}))});
        pipe.Play();
        // If no frame comes in time, the view stays empty and the size check below fails, where a
        // plain Wait() would hang.
        seen.WaitFor(5s);
        pipe.Stop();
        return view;
    };
    const media::Frame sky = viewAt(270), road = viewAt(90);
    ASSERT_EQ(sky.size(), (board::Size{960, 544}));
    ASSERT_EQ(road.size(), sky.size());
    // Row 272 and column 480 are the centre of a 960x544 view.
    const auto middle = [](const media::Frame& view) { return view.image().y.Row(272)[480]; };
    EXPECT_GT(middle(sky), middle(road) + 30);
}
