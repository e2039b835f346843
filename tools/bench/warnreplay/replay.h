#pragma once

#include "tools/bench/warnreplay/models.h"

namespace bench {

struct ReplaySettings {
    const Model& model;
    int speed;  // km/h, for a clip that tells none
    int channel;
    int pan, tilt;

    // A single file ends at any message of the bus; one of many only at its end.
    bool single;
};

// Returns at the clip's end, or when the stop flag is set. False when the file is no clip.
bool Replay(const std::string& path, const ReplaySettings& settings);

}  // namespace bench
