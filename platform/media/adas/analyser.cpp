/*
 * Decides for one camera, picture by picture, which detectors run, and gathers their answers into
 * one AdasResult. Look() first discards all detectors when the view or the timing has broken off,
 * then Keep() makes or drops each one before it is asked. Pictures have to come in order of time.
 */
#include "platform/media/adas/analyser.h"

namespace media {
namespace {

constexpr Duration kLongestPause = 1s;

// An unknown speed counts as fast enough, so the function still works without speed data.
bool IsUseful(const AdasFunction& function, const AdasQuery& vehicle) {
    return function.on && (!vehicle.speedKnown || vehicle.speed >= function.speedThreshold);
}

// Makes or drops a watch, and tells whether it exists.
template <class Watch>
bool Keep(std::optional<Watch>& watch, bool wanted, const auto&... setup) {
    // A watch that exists is left alone, as a new one would have lost its history; `setup` matters
    // only when one is made.
    if (!wanted)
        watch.reset();
    else if (!watch)
        watch = Watch(setup...);
    return wanted;
}

}  // namespace

std::unique_ptr<Analyser> Analyser::Make(int camera, const AdasConfig& config) {
    const bool front = config.laneDeparture.on || config.forwardCollision.on || config.trafficLight.on;
    const bool wanted = camera == kAdasFront ? front : camera == kAdasRear && config.rearCollision.on;
    return wanted ? std::make_unique<Analyser>(camera, config) : nullptr;
}

AdasResult Analyser::Look(const Frame& picture, const AdasQuery& vehicle) {
    const board::YuvImage image = picture.image();
    // Leaves this picture's time for the next call. A pause of 1.2 s, or a negative one, starts
    // all watches afresh.
    const Duration time = picture.time(), pause = time - std::exchange(m_lastLook, time);
    if (vehicle.viewChanged || pause < 0s || pause > kLongestPause)
        m_watches = Watches();

    auto& [lane, collision, start, light] = m_watches;
    const bool front = m_camera == kAdasFront;
    // Unlike in IsUseful(), an unknown speed rules this out: the vehicle must be known to stand.
    const bool waiting = front && m_config.trafficLight.on && vehicle.speedKnown && vehicle.speed == 0;
    const AdasFunction& closingIn = front ? m_config.forwardCollision : m_config.rearCollision;

    AdasResult result{.channel = m_camera};
    if (Keep(lane, front && IsUseful(m_config.laneDeparture, vehicle), m_config))
        result.laneDeparture = lane->Look(image, time);
    if (Keep(collision, IsUseful(closingIn, vehicle), closingIn.sensitivity))
        (front ? result.forwardCollision : result.rearCollision) = collision->Look(image, time);
    if (Keep(start, waiting))
        result.frontVehicleStart = start->Look(image, time);
    if (Keep(light, waiting))
        result.trafficLight = light->Look(image, time);
    result.hasResult = result.laneDeparture || result.forwardCollision || result.rearCollision ||
                       result.frontVehicleStart || result.trafficLight;
    return result;
}

}  // namespace media
