/*
 * Loads a clip's speed samples, gives each a time, then answers queries by walking forward through
 * them. The position and last answer carry over between calls, so a query cannot go back to an
 * earlier sample. A clip without samples yields the fallback speed.
 */
#include "tools/bench/warnreplay/speed_track.h"

#include <cmath>

#include "common/user_data.h"
#include "platform/media/codec/user_data_reader.h"
#include "platform/os/trace.h"
#include "tools/bench/warnreplay/models.h"

namespace bench {
namespace {

// A damaged sample can hold any float.
int WholeSpeed(float speed) {
    // NaN and the infinities fail this comparison too, so the cast sees only values that an int
    // can hold.
    constexpr float kImpossible = 1000;
    return std::abs(speed) < kImpossible ? static_cast<int>(speed) : 0;
}

}  // namespace

SpeedTrack::SpeedTrack(const std::string& clip, board::Duration length, int otherwise) : m_speed(otherwise) {
    UserDataReader reader = ZRLUtil_UserDataOpen(clip, sizeof(UserDataSample));
    const int count = ZRLUtil_UserDataCount(reader);
    if (count == 0)
        ZRL_TRACE(kWarnreplayModule, kTraceProgress, "There's no user data!");
    // For 60 s and 120 samples, sample 4 is placed at 60 * 4 / 120 = 2 s.
    while (const auto sample = RecordFrom<UserDataSample>(ZRLUtil_UserDataReadNext(reader)))
        m_samples.push_back({length * std::ssize(m_samples) / count, WholeSpeed(sample->speed)});
}

int SpeedTrack::SpeedAt(board::Duration time) {
    if (m_position == m_samples.size())
        return m_speed;
    if (m_position == 0)
        return m_speed = m_samples[m_position++].speed;

    // Stops at the first sample not earlier than the time: with samples at 0, 1 and 2 s, 1.5 s
    // gets the one at 2 s.
    while (m_position < m_samples.size() && m_samples[m_position].time < time)
        ++m_position;
    if (m_position == m_samples.size())
        ZRL_TRACE(kWarnreplayModule, kTraceError, "End of userdata! Finish~");
    return m_speed = m_samples[std::min(m_position, m_samples.size() - 1)].speed;
}

}  // namespace bench
