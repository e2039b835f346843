/*
 * Finds the direction of a stroke, and which fisheye view a flick or a tap addresses. The
 * functions keep no state; the view on the screen comes in as a parameter. In quad mode the
 * position of the touch picks the view, otherwise the selected view is used.
 */
#include "ui/core/touch_gestures.h"

#include "common/product.h"

namespace {

constexpr int kPixelsPerPanStep = 8, kPixelsPerTiltStep = 6;

// The lines between the four views belong to none.
std::optional<int> QuadrantOf(int x, int y) {
    constexpr int kMiddleX = kPanelWidth / 2, kMiddleY = kPanelHeight / 2;
    if (x == kMiddleX || y == kMiddleY)
        return std::nullopt;
    // The right half adds 1 and the lower half 2: top left is 0, top right 1, bottom left 2,
    // bottom right 3.
    return (x > kMiddleX) + 2 * (y > kMiddleY);
}

FishEyeMoveControl ControlFor(int view, const TouchGesture& gesture, const FishEyeViewState& shown) {
    return {.view = view, .mode = shown.mode, .direction = static_cast<FishEyeDirection>(gesture.direction)};
}

}  // namespace

FlickDirection GetFlickDirection(const TouchGesture& stroke) {
    const int dx = stroke.upX - stroke.downX, dy = stroke.upY - stroke.downY;
    // There is no least distance: one pixel sideways is a flick already, and only a stroke that
    // ends where it began gives FLICK_NONE.
    if (std::abs(dy) > std::abs(dx))
        return dy < 0 ? FLICK_UP : FLICK_DOWN;
    return dx < 0 ? FLICK_LEFT : dx > 0 ? FLICK_RIGHT : FLICK_NONE;
}

std::optional<FishEyeMoveControl> GestureToFishEyeMove(const TouchGesture& flick, const FishEyeViewState& shown) {
    std::optional<int> view;
    // The start of the flick picks the view, wherever it ends.
    if (shown.mode == FISHEYE_MODE_QUAD)
        view = QuadrantOf(flick.downX, flick.downY);
    else if (shown.mode == FISHEYE_MODE_SINGLE || shown.mode == FISHEYE_MODE_WIDE || shown.mode == FISHEYE_MODE_NARROW)
        view = shown.selectedView;
    if (!view)
        return std::nullopt;

    FishEyeMoveControl control = ControlFor(*view, flick, shown);
    // The added 1 makes even the shortest flick move the view: a distance of 7 gives 7 / 8 + 1 = 1
    // step, and 20 gives 3.
    if (flick.direction == FLICK_LEFT || flick.direction == FLICK_RIGHT)
        control.pan = flick.distance / kPixelsPerPanStep + 1;
    if (flick.direction == FLICK_UP || flick.direction == FLICK_DOWN)
        control.tilt = flick.distance / kPixelsPerTiltStep + 1;
    return control;
}

std::optional<FishEyeMoveControl> TapToFishEyeView(const TouchGesture& tap, const FishEyeViewState& shown) {
    if (shown.mode == FISHEYE_MODE_SINGLE)
        return ControlFor(shown.selectedView, tap, shown);
    const auto view = QuadrantOf(tap.downX, tap.downY);
    // Down and up must lie in the same quarter. Wide and narrow modes get no result.
    if (shown.mode == FISHEYE_MODE_QUAD && view && view == QuadrantOf(tap.upX, tap.upY))
        return ControlFor(*view, tap, shown);
    return std::nullopt;
}
