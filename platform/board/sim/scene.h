// What the simulated cameras see. dashsim's commands change it, and sim/capture/road.cpp draws it.
#pragma once

#include <atomic>

#include "platform/board/clock.h"

namespace board::sim {

enum CameraSide { kFrontCamera, kRearCamera, kCameraSides };

// All that is before one camera.
struct View {
    std::atomic<bool> stalled;          // it delivers no frames
    std::atomic<Instant> passerByGone;  // somebody crosses the picture in the kPasserByTime before this
};

inline constexpr Duration kPasserByTime = 4s;

struct Scene {
    std::atomic<bool> driving;
    View views[kCameraSides];
};

}  // namespace board::sim
