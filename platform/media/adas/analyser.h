#pragma once

#include "platform/media/adas/collision.h"
#include "platform/media/adas/lane_departure.h"
#include "platform/media/adas/traffic_light.h"
#include "platform/media/adas/vehicle_start.h"

namespace media {

// Looks for what the driver should be warned of in one camera's pictures. It is an aid and not safety-rated: in doubt
// it is silent. One thread at a time.
class Analyser {
public:
    // It is given the region that it is to watch as an I420 frame of this size, this often. The road has to vanish
    // near the middle of it.
    static constexpr Size kPictureSize{320, 180};
    static constexpr Duration kInterval = 100ms;

    // Null when none of the functions that are on looks through that camera.
    static std::unique_ptr<Analyser> Make(int camera, const AdasConfig& config);
    Analyser(int camera, const AdasConfig& config) : m_camera(camera), m_config(config) {}

    // A warning is in one result only, however long its cause lasts.
    AdasResult Look(const Frame& picture, const AdasQuery& vehicle);

private:
    // Each exists only while the speed suits it, and so forgets what it saw at other times.
    struct Watches {
        std::optional<LaneDeparture> lane;
        std::optional<Collision> collision;
        std::optional<VehicleStart> start;
        std::optional<TrafficLight> light;
    };

    const int m_camera;
    const AdasConfig m_config;
    Watches m_watches;
    Duration m_lastLook{};
};

}  // namespace media
