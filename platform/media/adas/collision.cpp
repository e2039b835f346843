#include "platform/media/adas/collision.h"

#include <cmath>

namespace media {
namespace {

constexpr BySensitivity kWarningSeconds{{1.6, 1.9, 2.2, 2.5, 2.8}};
constexpr double kUrgentSeconds = 1.2;

constexpr Duration kShortestWatch = 500ms, kLongestWatch = 900ms;
constexpr double kLeastGrowth = 5;  // pixels; less may be noise
constexpr int kTimesClose = 2;
constexpr Duration kCalm = 2s;  // between two dangers that are not the same

}  // namespace

Collision::Collision(int sensitivity) : m_warningSeconds(kWarningSeconds[sensitivity]) {}

int Collision::Look(const board::YuvImage& picture, Duration time) {
    const auto vehicle = m_tracker.Look(picture, time);
    if (!vehicle)
        return 0;
    m_recent.push_back(*vehicle);
    while (m_recent.front().time < std::max(vehicle->firstSeen, time - kLongestWatch))
        m_recent.pop_front();

    const double seconds = SecondsLeft();
    m_timesClose = seconds < m_warningSeconds ? m_timesClose + 1 : 0;
    if (m_timesClose < kTimesClose)
        return 0;
    if (const auto before = std::exchange(m_lastDanger, time); before && time - *before < kCalm)
        return 0;
    return seconds < kUrgentSeconds ? kAdasCollisionUrgent : kAdasCollisionNear;
}

// What has grown by a half in a second is two seconds away, whatever its size and whatever the lens.
double Collision::SecondsLeft() const {
    const auto &first = m_recent.front(), &halfway = m_recent[m_recent.size() / 2], &last = m_recent.back();
    const double growth = last.width - first.width;
    // A shadow that merges with another grows all at once.
    const bool steadily = std::min(halfway.width - first.width, last.width - halfway.width) >= growth / 5;
    if (last.time - first.time < kShortestWatch || growth < kLeastGrowth || !steadily)
        return INFINITY;
    return (last.time - first.time) / 1.0s * first.width / growth;
}

}  // namespace media
