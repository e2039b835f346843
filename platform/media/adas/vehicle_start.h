#pragma once

#include "platform/media/adas/vehicle.h"

namespace media {

// For while we stand: tells once when the vehicle that has been standing ahead draws away.
class VehicleStart {
public:
    bool Look(const board::YuvImage& picture, Duration time);

private:
    VehicleTracker m_tracker;
    std::optional<VehicleTracker::Sighting> m_halt;  // where it last came to rest
    bool m_hasStood = false;
    int m_timesAway = 0;
};

}  // namespace media
