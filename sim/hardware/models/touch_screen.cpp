/*
 * Turns a touch at a pixel into raw samples on an input device. Press sends the first sample at
 * once, and each sample with pressure starts the timer for the next one 10 ms later. Release stops
 * the timer and sends a last sample without pressure, which ends the chain.
 */
#include "sim/hardware/models/touch_screen.h"

#include "common/text.h"

namespace sim {
namespace {

constexpr Duration kSamplePeriod = 10ms;
constexpr Duration kTap = 100ms, kBetweenTouches = 200ms;
constexpr int kPressure = 255;
constexpr int kTremble[] = {0, 2, -1, 3, -2, 1, -3};  // well within a pixel, which is 13 units or more

// The reading in the middle of a pixel.
int Reading(int pixel, int pixels) { return (2 * pixel + 1) * (board::kTouchRawMax + 1) / (2 * pixels); }

}  // namespace

TouchScreen::TouchScreen(const Board& board) : m_board(board), m_next(board.timeline, [this] { Sample(); }) {
    board.bus.AddNode(kDevice, {.open = [this] { return m_samples.Open(); }});
    board.commands.Add("touch <n> <n> [<n>]", [this](const Arguments& a) {
        const double x = a.Number(0), y = a.Number(1);
        // Put as a negated range so that NaN is refused as well.
        if (!(x >= 0 && x < kPanelWidth && y >= 0 && y < kPanelHeight))
            throw Failure(Format("the screen is %dx%d", kPanelWidth, kPanelHeight));
        Press(static_cast<int>(x), static_cast<int>(y));
        m_board.machine.Wait(a.size() > 2 ? a.Seconds(2) : kTap);
        Release();
        m_board.machine.Wait(kBetweenTouches);
    });
}

void TouchScreen::Press(int x, int y) {
    // The film lies turned against the screen: its x runs against the screen's y, and its y along
    // the screen's x.
    m_finger = {Reading(board::kTouchWidth - y, board::kTouchWidth), Reading(x, board::kTouchHeight), kPressure};
    // While the timer runs, its next sample picks up the new place.
    if (!m_next.IsRunning())
        Sample();
}

void TouchScreen::Release() {
    m_next.Stop();
    // Without a finger down nothing is sent, so a second Release is harmless.
    if (std::exchange(m_finger.pressure, 0) != 0)
        Sample();
}

void TouchScreen::Sample() {
    const auto tremble = [this](int reading) {
        return std::clamp(reading + kTremble[m_count++ % std::size(kTremble)], 0, board::kTouchRawMax);
    };
    m_samples.Send(BytesOf(board::TouchSample{tremble(m_finger.x), tremble(m_finger.y), m_finger.pressure}));
    if (m_finger.pressure != 0)
        m_next.Start(kSamplePeriod);
}

}  // namespace sim
