#pragma once

#include <vector>

#include "platform/media/adas/adas_types.h"
#include "platform/media/frame/frame.h"

namespace media {

// Follows the marks on the road, and tells once when one of them has come from a safe distance up to a wheel.
class LaneDeparture {
public:
    explicit LaneDeparture(const AdasConfig& config);

    AdasLane Look(const board::YuvImage& picture, Duration time);

private:
    struct Mark {
        double sideways;  // metres to the right of the camera
        Duration seen;
        int timesClear = 0, timesClose = 0;
    };

    AdasLane Judge(Mark& mark) const;

    double m_cameraHeight, m_limit;  // metres
    std::vector<Mark> m_marks;
};

}  // namespace media
