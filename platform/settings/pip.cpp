/*
 * Works out the rectangles of the front and rear pictures from the stored picture type and
 * position. GetPIPTypeValue() first falls back to a type that the given number of rear cameras can
 * fill. Arrange() then gives one channel the whole panel and, if the type has them, small windows
 * from one row to the others. Channel 0 is the front camera, and channel n is rear[n - 1].
 */
#include "platform/settings/pip.h"

#include "common/product.h"

namespace {

constexpr int kFront = 0;
constexpr PipRect kWholePanel = {.width = kPanelWidth, .height = kPanelHeight, .enable = 1};

// The margins keep a small window clear of the status bar and the bottom line.
constexpr int kSmallWidth = 96, kSmallHeight = 72;
constexpr int kMarginX = 6, kMarginY = 34;

struct Arrangement {
    int rearNeeded;
    int large;  // the channel that fills the panel
    bool othersSmall;
};

// By PipType.
constexpr Arrangement kArrangements[] = {
    {1, 0, true},  {1, 1, true},  {0, 0, false}, {1, 1, false}, {2, 0, true}, {2, 1, true}, {2, 2, true},
    {2, 2, false}, {3, 3, false}, {3, 0, true},  {3, 1, true},  {3, 2, true}, {3, 0, true}, {3, 3, true},
};
static_assert(std::size(kArrangements) == PIP_TYPE_LAST + 1);

PipLayout Arrange(int type, int rearCount) {
    const Arrangement arrangement = kArrangements[type];
    const auto smallWindows = GetPipRectValue(rearCount);
    PipLayout layout;
    // Small windows are dealt out in channel order, passing over the large one. For {2, 1, true}
    // and two rear cameras, the front gets window 0, the first rear the panel and the second rear
    // window 1. Without small windows the others keep a default PipRect.
    for (int channel = 0, small = 0; channel <= std::clamp(rearCount, 0, kRearInputs); ++channel) {
        PipRect& window = channel == kFront ? layout.front : layout.rear[channel - 1];
        if (channel == arrangement.large)
            window = kWholePanel;
        else if (arrangement.othersSmall)
            window = smallWindows[small++];
    }
    return layout;
}

}  // namespace

int GetPIPTypeValue(int rearCount) {
    const int type = GetSettingValue(SETTING_ID_PIP_TYPE);
    if (kArrangements[type].rearNeeded <= rearCount)
        return type;
    // With one rear camera, {3, 2, true} becomes PIP_TYPE_FRONT_REAR and {3, 3, false} becomes
    // PIP_TYPE_FRONT.
    return rearCount > 0 && kArrangements[type].othersSmall ? PIP_TYPE_FRONT_REAR : PIP_TYPE_FRONT;
}

PipLayout GetPipPositionValue(int rearCount) { return Arrange(GetPIPTypeValue(rearCount), rearCount); }

PipLayout GetPipDefaultPositionValue() { return Arrange(PIP_TYPE_FRONT, 0); }

PipLayout GetPipLiveOnlyPositionValue(int liveOnly) {
    return Arrange(liveOnly < 0 ? PIP_TYPE_REAR : PIP_TYPE_FRONT, 1);
}

std::array<PipRect, kRearInputs> GetPipRectValue(int rearCount) {
    const PipRect row = GetTargetPipRectValue(rearCount, GetPIPPosValue());
    std::array<PipRect, kRearInputs> windows;
    for (int index = 0; index < std::min(rearCount, kRearInputs); ++index) {
        windows[index] = row;
        windows[index].startx += index * kSmallWidth;
        windows[index].width = kSmallWidth;
    }
    return windows;
}

PipRect GetTargetPipRectValue(int rearCount, int position) {
    // Bit 0 of the position picks the right side and bit 1 the bottom, so 3 is the bottom right
    // corner.
    const bool right = position & 1, bottom = position & 2;
    // No rear camera counts as one, so the row always has a width.
    const int width = std::clamp(rearCount, 1, kRearInputs) * kSmallWidth;
    return {.startx = right ? kPanelWidth - kMarginX - width : kMarginX,
            .starty = bottom ? kPanelHeight - kMarginY - kSmallHeight : kMarginY,
            .width = width,
            .height = kSmallHeight,
            .enable = 1,
            .top = 1};
}
