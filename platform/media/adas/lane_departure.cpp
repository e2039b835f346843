#include "platform/media/adas/lane_departure.h"

#include <cmath>

#include "platform/media/adas/lane_marks.h"

namespace media {
namespace {

// In metres.
constexpr double kCarCameraHeight = 1.3, kTallCameraHeight = 1.6;
constexpr BySensitivity kLimits{{0.8, 0.9, 1.0, 1.1, 1.2}};  // from the camera; a wheel is at about 0.9
constexpr double kClearance = 0.25;                          // beyond the limit
constexpr double kScatter = 0.2, kMostDriftInASecond = 1.5;

constexpr Duration kLongestGap = 800ms;  // between two dashes
constexpr int kTimesClear = 3, kTimesClose = 3;

}  // namespace

LaneDeparture::LaneDeparture(const AdasConfig& config)
    : m_cameraHeight(config.carType == kAdasTallCar ? kTallCameraHeight : kCarCameraHeight),
      m_limit(kLimits[std::max(config.laneDeparture.sensitivity, config.rightLaneSensitivity)]) {}

AdasLane LaneDeparture::Look(const board::YuvImage& picture, Duration time) {
    std::erase_if(m_marks, [&](const Mark& mark) { return time - mark.seen > kLongestGap; });

    AdasLane departure = ADAS_LANE_NONE;
    for (const double slant : FindLaneMarks(picture)) {
        const double sideways = slant * m_cameraHeight;
        const auto shift = [&](const Mark& mark) { return std::abs(mark.sideways - sideways); };
        const auto mark = std::ranges::min_element(m_marks, {}, shift);
        if (mark == m_marks.end() || shift(*mark) > kScatter + kMostDriftInASecond * ((time - mark->seen) / 1.0s)) {
            m_marks.push_back({sideways, time});
        } else if (std::exchange(mark->seen, time) != time) {
            mark->sideways = sideways;
            departure = std::max(departure, Judge(*mark));
        }
    }
    return departure;
}

// Arrows and lettering appear in the middle of the lane: they were never clear of the wheels, and so do not count.
AdasLane LaneDeparture::Judge(Mark& mark) const {
    const double room = std::abs(mark.sideways) - m_limit;
    if (room > kClearance)
        mark.timesClear = std::min(mark.timesClear + 1, kTimesClear);
    mark.timesClose = room < 0 && mark.timesClear == kTimesClear ? mark.timesClose + 1 : 0;
    if (mark.timesClose < kTimesClose)
        return ADAS_LANE_NONE;
    mark.timesClear = 0;
    return mark.sideways < 0 ? ADAS_LANE_LEFT : ADAS_LANE_RIGHT;
}

}  // namespace media
