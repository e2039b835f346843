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
    std::atomic<Instant>
        closingInOver;  // the vehicle in it comes close and falls back in the kManoeuvreTime before this
};

inline constexpr Duration kPasserByTime = 4s, kManoeuvreTime = 6s;

// Unless it flows, we stand in a queue.
enum class Traffic { Flowing, Stopped, PullingAway };
enum class Light { None, Red, Green };

struct Scene {
    std::atomic<bool> driving;
    std::atomic<Traffic> traffic;
    std::atomic<Instant> pulledAway;  // when the vehicle ahead began to
    std::atomic<Light> light;
    std::atomic<bool> driftsLeft;
    std::atomic<Instant> driftOver;  // we drift onto a lane mark and back in the kManoeuvreTime before this
    View views[kCameraSides];
};

}  // namespace board::sim
