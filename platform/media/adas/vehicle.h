#pragma once

#include <optional>

#include "platform/media/frame/frame.h"

namespace media {

// Follows the nearest vehicle in our path by the shadow under it. It finds none on an unlit road, nor one so close
// that its wheels are out of the picture.
class VehicleTracker {
public:
    struct Sighting {
        Duration time;
        Duration firstSeen;    // the same for as long as it is the same vehicle
        double middle, width;  // pixels: at twice the distance it has half the width
    };

    std::optional<Sighting> Look(const board::YuvImage& picture, Duration time);

private:
    std::optional<Sighting> m_last;
};

}  // namespace media
