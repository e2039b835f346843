#pragma once

#include <deque>

#include "platform/media/adas/adas_types.h"
#include "platform/media/adas/vehicle.h"

namespace media {

// Tells once when the vehicle in our path, ahead or behind, grows so fast that it is about to reach us.
class Collision {
public:
    explicit Collision(int sensitivity);

    // The warning's level, or 0.
    int Look(const board::YuvImage& picture, Duration time);

private:
    double SecondsLeft() const;

    double m_warningSeconds;
    VehicleTracker m_tracker;
    std::deque<VehicleTracker::Sighting> m_recent;
    int m_timesClose = 0;
    std::optional<Duration> m_lastDanger;
};

}  // namespace media
