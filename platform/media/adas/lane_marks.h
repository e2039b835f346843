#pragma once

#include <vector>

#include "platform/board/image.h"

namespace media {

// The slant of each painted line that runs along the road, in pixels to the right for each row down; the longest first.
// Whatever the lens and wherever the horizon, that is the line's distance to the right in heights of the camera.
std::vector<double> FindLaneMarks(const board::YuvImage& picture);

}  // namespace media
