#pragma once

#include <string>
#include <vector>

#include "platform/board/clock.h"

namespace bench {

// The speeds in a clip's text stream, spread evenly over its length. One thread at a time.
class SpeedTrack {
public:
    // `otherwise` is the speed of a clip that has none.
    SpeedTrack(const std::string& clip, board::Duration length, int otherwise);

    // In km/h. Ask frame by frame, in their order.
    int SpeedAt(board::Duration time);

private:
    struct Sample {
        board::Duration time;
        int speed;
    };

    std::vector<Sample> m_samples;
    size_t m_position = 0;
    int m_speed;
};

}  // namespace bench
