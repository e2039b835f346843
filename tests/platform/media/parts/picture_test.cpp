/*
 * Tests the steps that a picture goes through, from the simulated camera over dewarping, motion
 * detection and text to the encoder. Most tests paint a frame of known brightness with Painted()
 * or Grey(), pass it through one step and read single pixels or rows of the result. Exact pictures
 * are not compared, so limits and tolerances leave room for rounding.
 */
#include <gmock/gmock.h>

#include <random>

#include "common/avi_layout.h"
#include "platform/board/child.h"
#include "platform/board/sim/capture/source.h"
#include "platform/media/codec/encoder.h"
#include "platform/media/dewarp/dewarper.h"
#include "platform/media/motion/motion_detector.h"
#include "platform/media/overlay/overlay_line.h"

namespace {

using namespace media;
using namespace testing;

// Calls brightnessAt row by row and from left to right, which matters when it draws random
// numbers. Results must fit 0 to 255. Four pixels share one colour sample, and 128 keeps it grey.
Frame Painted(Size size, auto brightnessAt) {
    const Frame frame = Frame::Allocate(size);
    const board::YuvImage image = frame.image();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            image.y.Row(y)[x] = static_cast<uint8_t>(brightnessAt(x, y));
            image.u.Row(y / 2)[x / 2] = image.v.Row(y / 2)[x / 2] = 128;
        }
    return frame;
}

Frame Grey(Size size) {
    return Painted(size, [](int, int) { return 100; });
}

int At(const Frame& frame, int x, int y) { return frame.image().y.Row(y)[x]; }

TEST(Motion, NoiseAndLightAreNoneAndASmallThingTakesAKeenSetting) {
    // Unseeded, so every run gets the same noise, while each scene within a run gets its own.
    std::minstd_rand random;
    const auto scene = [&](double light, int thingSide) {
        return Painted({480, 270}, [&](int x, int y) {
            const bool inThing = x >= 100 && x < 100 + thingSide && y >= 100 && y < 100 + thingSide;
            // The noise adds 0 to 20. The brightest background, at x = 479 and light 1.3, is 149 *
            // 1.3 + 20, about 214, and so still fits a byte.
            return (inThing ? 200 : 30 + x / 4) * light + random() % 21;
        });
    };
    // A scene 30% brighter must not count as motion. A square of 30 pixels is seen at sensitivity
    // 3 but not at 1, where it takes one of 80.
    const struct {
        double light;
        int thingSide, sensitivity;
        bool seen;
    } cases[] = {{1, 0, 3, false}, {1.3, 0, 3, false}, {1, 30, 3, true}, {1, 30, 1, false}, {1, 80, 1, true}};
    for (const auto& [light, thingSide, sensitivity, seen] : cases) {
        MotionDetector detector;
        // The first picture has nothing to be compared with, so it must never count as motion; it
        // becomes the reference for the second.
        EXPECT_FALSE(detector.SeesMotion(scene(1, 0).image(), sensitivity));
        EXPECT_EQ(detector.SeesMotion(scene(light, thingSide).image(), sensitivity), seen) << light << " " << thingSide;
    }
}

TEST(Dewarp, EachViewLooksItsWayAndAFlatPictureStaysFlat) {
    constexpr int kAhead = 200, kBehind = 50;
    constexpr Size kWindow{160, 120};
    // The upper half is bright and the lower half dark, so the brightness of a view tells which
    // way it looks.
    const Frame lens = Painted({400, 400}, [](int, int y) { return y < 200 ? kAhead : kBehind; });
    const struct {
        DewarpView view;
        int upper, lower;
    } cases[] = {{{FISHEYE_MODE_CIRCLE}, kAhead, kBehind},
                 {{FISHEYE_MODE_PANORAMA_SPLIT}, kAhead, kBehind},
                 {{FISHEYE_MODE_PANORAMA_FRONT}, kAhead, kAhead},
                 {{FISHEYE_MODE_PANORAMA_CABIN}, kBehind, kBehind},
                 {{FISHEYE_MODE_PAN_TILT, 0, 270, 50}, kAhead, kAhead},
                 {{FISHEYE_MODE_PAN_TILT, 0, 90, 50, 2}, kBehind, kBehind},
                 {{FISHEYE_MODE_PAN_TILT, kFishEyeMountWall, 100, 100}, kAhead, kBehind}};
    // One dewarper serves all the cases, so a change of view must take effect at the next call.
    Dewarper dewarper;
    for (const auto& [view, upper, lower] : cases) {
        SCOPED_TRACE(view.mode);
        const Frame shown = dewarper.Apply(lens, view, kWindow);
        ASSERT_EQ(shown.size(), kWindow);
        // Rows 30 and 90 lie in the middle of the window's upper and lower halves, away from the
        // edge between bright and dark.
        EXPECT_NEAR(At(shown, 80, 30), upper, 3);
        EXPECT_NEAR(At(shown, 80, 90), lower, 3);
    }
    // This view puts the two directions side by side, so the left and right halves are probed at
    // mid-height.
    const Frame both = dewarper.Apply(lens, {FISHEYE_MODE_PANORAMA}, kWindow);
    EXPECT_THAT((std::array{At(both, 40, 60), At(both, 120, 60)}), ElementsAre(kAhead, kBehind));

    // A picture that is not square must come back as the same frame, not even scaled to the
    // window.
    const Frame flat = Grey({320, 180});
    EXPECT_EQ(dewarper.Apply(flat, {FISHEYE_MODE_PANORAMA}, kWindow).av(), flat.av());
}

TEST(Overlay, ALineThatIsTooLongWrapsAndTextOffTheFrameIsLeftOut) {
    // Counts rows with a pixel above 150. The grey ground is 100, so only light text counts.
    const auto inkedRows = [](const Frame& frame) {
        int rows = 0;
        for (int y = 0; y < frame.size().height; ++y)
            rows += *std::max_element(frame.image().y.Row(y), frame.image().y.Row(y) + frame.size().width) > 150;
        return rows;
    };
    OverlayLine line(std::string(kResourceDir) + "/font/osd.ttf", 20, 4);
    const Frame brief = Grey({320, 240}), full = Grey({320, 240}), edges = Grey({64, 64});
    line.Draw(brief.image(), "2023");
    line.Draw(full.image(), " 2023/10/30 08:45:22 25'C 12.6V X:+0.012 Y:-0.004 Z:+0.031 060KM/H ACC-IN ");
    EXPECT_GT(inkedRows(brief), 4);
    // Twice the inked rows of a single short line means that the long text took at least two
    // lines.
    EXPECT_GE(inkedRows(full), 2 * inkedRows(brief));

    // At -15 and 40 the text lies partly on the 64-pixel frame and must show; at -1000 and 1000 it
    // lies wholly outside and must do no harm.
    for (const int corner : {-1000, -15, 40, 1000})
        AppFontDraw_YUV_Double(edges.image(), {corner, corner}, "WWWWWWWW");
    EXPECT_GT(inkedRows(edges), 10);
}

TEST(Encoder, AForcedKeyFrameStartsWithItsParameterSets) {
    for (const VideoCodec codec : {VideoCodec::H264, VideoCodec::H265}) {
        auto encoder = VideoEncoder::Open({.codec = codec, .size = {160, 120}, .bitrate = 100'000}).value();
        for (int number = 0; number < 5; ++number) {
            // Larger than the encoder's own size, so the encoder has to scale it.
            Frame frame = Grey({320, 240});
            frame.SetTime(number * 1s);
            // Each frame must give its packet at once and with its own time. Frame 0 is a key
            // frame anyway and frame 3 is forced, hence number % 3 below.
            const auto packets = encoder.Encode(frame, number == 3).value();
            ASSERT_THAT(packets, ElementsAre(Field(&Packet::time, number * 1s)));
            EXPECT_EQ(packets[0].key, number % 3 == 0);
            EXPECT_EQ(IsAviKeyFrame(packets[0].data), packets[0].key);
        }
    }
}

TEST(SimulatedCamera, AVideoPlaysAtItsOwnRateAndLoops) {
    // Four frames at 10 per second, with brightness 40, 80, 120 and 160.
    ASSERT_EQ(board::Run({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                          "color=s=64x64:r=10:d=0.4,geq=lum=40+40*N:cb=128:cr=128", "/tmp/steps.mp4"}),
              0);
    const auto video = board::sim::OpenLoopedVideo("/tmp/steps.mp4");
    ASSERT_TRUE(video);
    const Frame frame = Frame::Allocate({128, 96});
    std::vector<int> steps;
    for (int number = 0; number < 12; ++number) {
        // Two draws fall on each 100 ms frame, and the ninth starts the next round. The loop does
        // not follow absolute time: 7 s would be step 2 of a 0.4 s loop, yet 0 is expected.
        ASSERT_TRUE(video->Draw(frame.image(), Instant(7s + number * 50ms)));
        // Taking off 20 centres each step in its range of 40, so small coding errors do not change
        // the result.
        steps.push_back((At(frame, 64, 48) - 20) / 40);
    }
    EXPECT_THAT(steps, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1));
}

}  // namespace
