/*
 * Works out which part of a recorded picture the panel shows. ZoomAtStep builds a centred window
 * from the picture's size and the step, and MoveZoom shifts such a window until it meets the
 * picture's edge. Neither keeps any state, so the caller stores the result.
 */
#include "ui/screens/play/zoom_window.h"

namespace {

constexpr int kMoveStep = 48;

// By PipType.
constexpr int kMainChannels[] = {0, 1, 0, 1, 0, 1, 2, 2, 1, 0, 3, 4, 0, 1};
// Checks the number of entries, not their order: a new PipType needs its channel at its own place.
static_assert(std::size(kMainChannels) == PIP_TYPE_LAST + 1);

// By channel: the type that shows it alone.
constexpr PipType kZoomLayouts[kChannels] = {PIP_TYPE_FRONT, PIP_TYPE_REAR, PIP_TYPE_REAR2, PIP_TYPE_REAR3};

}  // namespace

std::optional<PlayZoom> ZoomAtStep(const PlayListInfo& info, int step) {
    // A type outside the table becomes kChannels, which the next test refuses before the sizes are
    // indexed.
    const int channel = info.pipType >= 0 && info.pipType <= PIP_TYPE_LAST ? kMainChannels[info.pipType] : kChannels;
    if (channel >= kChannels || info.width[channel] <= 0 || info.height[channel] <= 0)
        return std::nullopt;

    PlayZoom zoom{.zoomStep = step, .pip = kZoomLayouts[channel], .lw = kPanelWidth, .lh = kPanelHeight};
    zoom.sw = zoom.dw = info.width[channel];
    zoom.sh = zoom.dh = info.height[channel];
    const int spareWidth = zoom.sw - zoom.lw, spareHeight = zoom.sh - zoom.lh;
    if (step == kMaxZoomStep) {
        zoom.x = spareWidth / 2;
        zoom.y = spareHeight / 2;
    } else if (step > 0) {
        // A 1920x1080 picture on a 320x240 panel has 1600x840 to spare: the offset is 400,210 and
        // the size 1120x660, centred on 960,540.
        zoom.x = spareWidth / 4;
        zoom.y = spareHeight / 4;
        zoom.dw = spareWidth / 2 + zoom.lw;
        zoom.dh = spareHeight / 2 + zoom.lh;
    }
    return zoom;
}

bool MoveZoom(PlayZoom& zoom, ZoomMove move) {
    const bool across = move == ZoomMove::Left || move == ZoomMove::Right;
    const bool onward = move == ZoomMove::Right || move == ZoomMove::Down;
    int32_t& offset = across ? zoom.x : zoom.y;
    // For a width of 1920 and a panel of 320 this is 1600: a move right from 1580 stops there, and
    // the next one returns false.
    const int64_t farthest = across ? int64_t{zoom.sw} - zoom.lw : int64_t{zoom.sh} - zoom.lh;
    if (onward ? offset >= farthest : offset <= 0)
        return false;
    offset = static_cast<int32_t>(onward ? std::min(int64_t{offset} + kMoveStep, farthest)
                                         : std::max(offset - kMoveStep, 0));
    return true;
}
