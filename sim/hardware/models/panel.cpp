/*
 * Works out the picture one would see from the layers in the shared state. Look starts with black
 * and leaves it at that while the panel is unlit; otherwise it copies the claimed video layers,
 * paints them in their order and blends the interface over them. What is written to the power
 * chip's register node sets the panel's rail and the backlight.
 */
#include "sim/hardware/models/panel.h"

#include <fcntl.h>

#include <thread>

#include "common/text.h"
#include "sim/hardware/power.h"

namespace sim {
namespace {

using board::Pixel;
using board::sim::Layer;

constexpr Pixel kBlack = 0xff000000;
constexpr int kResetLine = 198;

enum PmicRegister { kWakeUpEnable = 0x18, kCoreVoltage = 0x84, kRails = 0x90, kBacklightVoltage = 0x95 };
constexpr int kPanelRail = 0x08;

struct Snapshot {
    board::Rect window;
    int order;
    std::vector<Pixel> pixels;
};

// A writer that was frozen or killed half-way leaves a torn picture, as it would on the real panel.
Snapshot Copy(const Layer& layer) {
    for (int attempt = 0;; ++attempt) {
        const uint32_t version = layer.version;
        Snapshot copy{layer.window, layer.order, {std::begin(layer.pixels), std::end(layer.pixels)}};
        // An odd version means that a write is under way, and a changed one that a write came
        // during the copy. After 50 waits of 1 ms the copy is taken as it is, so that a stuck
        // writer can't hold up Look for good.
        if ((version % 2 == 0 && version == layer.version) || attempt == 50)
            return copy;
        std::this_thread::sleep_for(1ms);
    }
}

Pixel Blend(Pixel under, Pixel over) {
    const Pixel alpha = over >> 24;
    Pixel result = kBlack;
    // With alpha 128, a channel of 200 over one of 100 gives (200 * 128 + 100 * 127) / 255 = 150.
    for (const int shift : {0, 8, 16})
        result |= ((over >> shift & 0xff) * alpha + (under >> shift & 0xff) * (255 - alpha)) / 255 << shift;
    return result;
}

void Paint(std::vector<Pixel>& panel, const Snapshot& layer, Pixel addedAlpha) {
    const board::Rect& window = layer.window;
    if (!window.IsOnPanel())
        return;
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x) {
            Pixel& pixel = panel[(window.y + y) * kPanelWidth + window.x + x];
            // An added alpha of 0xff000000 makes a video pixel opaque whatever its own alpha; 0
            // leaves the interface's alpha as it was drawn.
            pixel = Blend(pixel, layer.pixels[y * window.width + x] | addedAlpha);
        }
}

}  // namespace

Panel::Panel(const Board& board)
    : m_board(board), m_stateFile(board.bus.Serve({board::sim::Verb::Open, board::sim::kStateDevice}).fd) {
    board.bus.AddNode("/dev/disp", {.open = [] { return board::Fd::Open("/dev/null", O_RDWR); }});
    board.bus.AddNode("/sys/class/axp/axp_reg",
                      {.write = [this](const std::string& text) { return WriteRegister(text); }});
    board.bus.AddStorageNode("/sys/kernel/debug/dispdbg/command");
    board.bus.AddOutput(kResetLine);
}

// Four hexadecimal digits: the register, then its value.
bool Panel::WriteRegister(const std::string& text) {
    // "9008" is register 0x90 with value 0x08, which switches the panel's rail on. Text of another
    // length, or not a number, becomes 0, and register 0 is refused below.
    const int word = text.size() == 4 ? ParseInt(text, 16).value_or(0) : 0;
    const int value = word & 0xff;
    switch (word >> 8) {
    case kRails: m_powered = value & kPanelRail; return true;
    case kBacklightVoltage: m_backlight = value; return true;
    case kWakeUpEnable:
    case kCoreVoltage: return true;
    default: return false;
    }
}

bool Panel::IsLit() const { return m_powered && !m_board.power.IsSuspended(); }

std::vector<Pixel> Panel::Look() const {
    std::vector<Pixel> panel(kPanelWidth * kPanelHeight, kBlack);
    if (!IsLit())
        return panel;

    std::vector<Snapshot> video;
    for (int index = 0; index < board::sim::kVideoLayers; ++index)
        if (board::sim::IsLayerClaimed(m_stateFile, index))
            video.push_back(Copy(m_board.state.video[index]));
    // Stable, so that of two layers with the same order the one with the higher index is painted
    // last.
    std::ranges::stable_sort(video, {}, &Snapshot::order);
    for (const Snapshot& layer : video)
        Paint(panel, layer, kBlack);
    Paint(panel, Copy(m_board.state.interface), 0);
    return panel;
}

void Panel::OnPowerOff() {
    // The rail counts as on until a write clears its bit, also after the next start.
    m_powered = true;
    m_board.state.interface.Store({}, {}, 0);
}

}  // namespace sim
