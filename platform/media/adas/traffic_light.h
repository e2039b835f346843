#pragma once

#include <vector>

#include "platform/media/adas/adas_types.h"
#include "platform/media/frame/frame.h"

namespace media {

// For while we stand: tells once of a red lamp above the road, and once when a green one beside it has taken over.
class TrafficLight {
public:
    // In pixels of the colour planes.
    struct Lamp {
        int x, y, size;
    };

    AdasLight Look(const board::YuvImage& picture, Duration time);

private:
    struct Red {
        Lamp lamp;
        Duration firstSeen, lastSeen;
        int timesGreen = 0;

        bool IsSteady() const;
    };

    void NoteRed(Lamp lamp, Duration time);

    std::vector<Red> m_reds;
    bool m_waiting = false;
};

}  // namespace media
