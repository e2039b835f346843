#pragma once

#include "common/fisheye.h"

// How the picture of a 360-degree lens is shown.
struct DewarpView {
    FishEyeMode mode = FISHEYE_MODE_CIRCLE;  // as the lens sees it
    int mount = 0;                           // looking down from the roof, or kFishEyeMountWall
    int pan = 0, tilt = 0;                   // degrees
    float zoom = 1;

    bool operator==(const DewarpView&) const = default;
};
