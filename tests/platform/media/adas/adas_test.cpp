// The analysis, on the pictures of the simulated cameras.
#include <gmock/gmock.h>

#include <random>

#include "platform/media/adas/zrl_adas.h"
#include "platform/media/camera/frame_source.h"
#include "tests/support/test_board.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

constexpr int kThreshold = 50, kFast = 60;
constexpr AdasFunction kOn{.on = true, .speedThreshold = kThreshold};
const AdasConfig kAllOn{.laneDeparture = kOn, .forwardCollision = kOn, .trafficLight = kOn, .rearCollision = kOn};

// How a camera is set up: picture size, frame rate, the share of each side that is left after
// cropping, and the largest change that noise makes to a pixel.
struct Lens {
    board::Size size;
    int fps, cropPercent, noise;
};

constexpr Lens kPlain{{320, 180}, 10, 100, 0};

// Both cameras, each with its analysis.
class Drive {
public:
    Drive(const Lens& lens, int speed, const AdasConfig& config = kAllOn) : m_lens(lens), m_speed(speed) {
        for (int camera : {kAdasFront, kAdasRear})
            m_handles.emplace_back(ZRL_AdasNew({.camera = camera}, config), ZRL_AdasFree);
    }

    // Watches for a while before the first command and after each, and gives the warnings.
    Texts Through(const Texts& commands) {
        // The first seconds pass without a command, so that the analysis has seen ordinary driving
        // before the first cause appears.
        Watch(3s);
        for (const std::string& command : commands) {
            m_board.Do(command);
            Watch(7s);
        }
        return m_warnings;
    }

    // Draws into the front camera's picture; it is given the seconds since the start.
    std::function<void(const board::YuvImage&, double)> retouch;

private:
    void Watch(board::Duration duration) {
        // Nothing here moves the clock; the time passes while the cameras are read. Both are read
        // in turn, so each analysis gets its own camera's frames in order.
        for (const auto end = board::Now() + duration; board::Now() < end;)
            for (int camera : {kAdasFront, kAdasRear}) {
                const ZRL_AdasParam param{camera, Picture(camera), true, m_speed};
                if (AdasResult result; ZRL_AdasRun(m_handles[camera].get(), param, result) && result.hasResult) {
                    EXPECT_EQ(result.channel, camera);
                    Note(result);
                }
            }
    }

    media::Frame Picture(int camera) {
        // Nothing sets this event, so it does not cut a read short.
        const media::Frame frame = m_cameras[camera].Read(m_never);
        const auto [width, height] = frame.size();
        const board::YuvImage image = frame.image();
        // The drawing comes before noise and cropping, so it uses the coordinates of the full
        // picture and is blurred by noise like the rest of it.
        if (retouch && camera == kAdasFront)
            retouch(image, frame.time() / 1.0s);
        // A noise of 10 adds -10 to 10, from a remainder of 0 to 20. The generator has its default
        // seed, so each run sees the same noise.
        for (int y = 0; m_lens.noise > 0 && y < height; ++y)
            for (uint8_t& pixel : std::span(image.y.Row(y), width))
                pixel += m_random() % (2 * m_lens.noise + 1) - m_lens.noise;
        // The same margin goes from both sides, which keeps the middle in place. For 320x240 at 80
        // percent, 32 columns and 24 rows go from each side, leaving 256x192.
        const int left = width * (100 - m_lens.cropPercent) / 200, top = height * (100 - m_lens.cropPercent) / 200;
        return frame.Cropped({left, top, width - 2 * left, height - 2 * top});
    }

    // Adds a name for each result that raises a warning, without dropping repeats. A warning that
    // stays up for two results would therefore show up twice and fail the comparison, which is how
    // the tests see that it rises once. Warnings raised by the same result are noted in the order
    // of this table.
    void Note(const AdasResult& result) {
        const std::pair<bool, const char*> warnings[] = {{result.laneDeparture == ADAS_LANE_LEFT, "left"},
                                                         {result.laneDeparture == ADAS_LANE_RIGHT, "right"},
                                                         {result.forwardCollision, "ahead"},
                                                         {result.rearCollision, "behind"},
                                                         {result.frontVehicleStart, "start"},
                                                         {result.trafficLight == ADAS_LIGHT_RED, "red"},
                                                         {result.trafficLight == ADAS_LIGHT_GREEN, "green"}};
        for (const auto& [raised, name] : warnings)
            if (raised)
                m_warnings.push_back(name);
    }

    // The order of these members matters: the board has to be there before the cameras are opened
    // and until they are gone, and the cameras take their size and rate from m_lens.
    TestBoard m_board;
    const Lens m_lens;
    const int m_speed;
    board::Event m_never;
    media::FrameSource m_cameras[kAdasCameras]{
        media::FrameSource({.device = "/dev/video0", .size = m_lens.size, .fps = m_lens.fps}),
        media::FrameSource({.device = "/dev/video2", .size = m_lens.size, .fps = m_lens.fps})};
    std::vector<std::unique_ptr<ZRL_Adas, decltype(&ZRL_AdasFree)>> m_handles;
    std::minstd_rand m_random;
    Texts m_warnings;
};

void Fill(const board::YuvImage& image, int y, double left, double right, uint8_t brightness) {
    // Columns are held between 0 and the width, so a shape wider than the picture fills the row
    // and does not write outside it. The right end is exclusive.
    const auto column = [&](double x) { return image.y.Row(y) + std::clamp<int>(x, 0, image.size.width); };
    std::fill(column(left), column(right), brightness);
}

TEST(Adas, EachWarningRisesOnceOnItsCauseAndOnNoOther) {
    // The cases at kFast and at 49 km/h show that lights do not matter while driving and that the
    // other warnings need the threshold speed. At 0 km/h green counts only after red, and motion
    // ahead is not yet a vehicle that starts. At 5 km/h the car is too fast for the standing
    // warnings and too slow for the rest.
    const struct {
        int speed;
        Texts commands, warnings;
    } cases[] = {
        {kFast, {"traffic flows", "light red", "light green"}, {}},
        {kFast, {"drift left", "drift right", "drift right"}, {"left", "right", "right"}},
        {kFast, {"close in front", "close in rear", "close in front"}, {"ahead", "behind", "ahead"}},
        {kThreshold - 1, {"drift left", "close in front", "close in rear"}, {}},
        {0, {"traffic stops", "motion front", "light green"}, {}},
        {0, {"traffic stops", "light red", "light green", "pull away"}, {"red", "green", "start"}},
        {0, {"traffic stops", "light red", "light none"}, {"red"}},
        {5, {"traffic stops", "light red", "light green", "pull away"}, {}},
    };
    // Each case runs with three lenses, on a new Drive each time, so no state is carried from one
    // case to the next.
    for (const Lens& lens : {kPlain, Lens{{320, 240}, 5, 80, 10}, Lens{{640, 360}, 25, 67, 0}})
        for (const auto& [speed, commands, warnings] : cases)
            EXPECT_EQ(Drive(lens, speed).Through(commands), warnings)
                << PrintToString(commands) << " at " << speed << " km/h and " << lens.fps << " frames a second";
}

TEST(Adas, AFunctionThatIsOffIsSilent) {
    // All three causes occur in every drive, and only the function that is on may answer.
    const Texts causes{"drift left", "close in front", "close in rear"};
    EXPECT_THAT(Drive(kPlain, kFast, {.laneDeparture = kOn}).Through(causes), ElementsAre("left"));
    EXPECT_THAT(Drive(kPlain, kFast, {.forwardCollision = kOn}).Through(causes), ElementsAre("ahead"));
    EXPECT_THAT(Drive(kPlain, kFast, {.rearCollision = kOn}).Through(causes), ElementsAre("behind"));
}

TEST(Adas, WhatLiesOnTheRoadIsNeitherAVehicleNorALaneMark) {
    const struct {
        const char* what;
        double width;  // metres
        uint8_t brightness;
    } things[] = {{"a patch of tar", 1.7, 25}, {"a bridge's shadow", 30, 25}, {"an arrow", 0.15, 220}};
    for (const auto& [what, width, brightness] : things) {
        Drive drive(kPlain, kFast);
        // It is 3 m long, and we drive over one every 30 m.
        drive.retouch = [&](const board::YuvImage& image, double seconds) {
            // These place the road in the uncropped 320x180 picture of kPlain. Row 142 lies 52
            // rows below the horizon, so a metre there is 52 / 1.3 = 40 pixels wide and the road
            // is 192 / 40 = 4.8 m away. A patch of 1.7 m then covers columns 126 to 194.
            constexpr double kHorizon = 90, kFocal = 192, kCameraHeight = 1.3;
            // The horizon row itself is left out, as its scale of 0 would be a divisor below.
            for (int y = kHorizon + 1; y < image.size.height; ++y) {
                const double scale = (y - kHorizon) / kCameraHeight;
                // The distance driven is added to the distance of the row, so the things come
                // nearer at 14 m/s. The remainder picks the first 3 m of every 30.
                if (std::fmod(kFocal / scale + 14 * seconds, 30) < 3)
                    Fill(image, y, 160 - scale * width / 2, 160 + scale * width / 2, brightness);
            }
        };
        EXPECT_THAT(drive.Through({"traffic flows"}), IsEmpty()) << what;
    }
}

}  // namespace
