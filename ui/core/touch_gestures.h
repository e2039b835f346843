// What a stroke of the finger means.
#pragma once

#include "common/fisheye.h"
#include "common/touch.h"

// Of the longer way; a diagonal counts as horizontal.
FlickDirection GetFlickDirection(const TouchGesture& stroke);

// The view that is on the screen.
struct FishEyeViewState {
    FishEyeMode mode = FISHEYE_MODE_SINGLE;
    int selectedView = 0;
};

// Nothing when the touch addresses no view.
std::optional<FishEyeMoveControl> GestureToFishEyeMove(const TouchGesture& flick, const FishEyeViewState& shown);
std::optional<FishEyeMoveControl> TapToFishEyeView(const TouchGesture& tap, const FishEyeViewState& shown);
