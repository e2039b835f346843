#include "platform/media/adas/vehicle_start.h"

#include <cmath>

namespace media {
namespace {

constexpr Duration kStandstill = 2s;
constexpr double kNarrowest = 24;  // pixels; one that is farther off is not what we wait for
constexpr int kTimesAway = 3;

// Of its width at rest.
constexpr double kMostTremble = 0.08, kWidthWhenAway = 0.75;

}  // namespace

bool VehicleStart::Look(const board::YuvImage& picture, Duration time) {
    const auto vehicle = m_tracker.Look(picture, time);
    if (!vehicle)
        return false;
    const bool same = m_halt && m_halt->firstSeen == vehicle->firstSeen;
    const double width = same ? vehicle->width / m_halt->width : 0;
    if (!same || (!m_hasStood && std::abs(width - 1) > kMostTremble)) {
        m_halt = vehicle;
        m_hasStood = false;
        return false;
    }

    m_hasStood = time - m_halt->time >= kStandstill && m_halt->width >= kNarrowest;
    m_timesAway = width < kWidthWhenAway ? m_timesAway + 1 : 0;
    if (m_timesAway < kTimesAway)
        return false;
    m_halt.reset();
    m_timesAway = 0;
    return true;
}

}  // namespace media
