/*
 * Decides sample by sample whether an acceleration is a new impact. An axis that reaches its
 * trigger is latched, and once one has been reported, further ones are ignored until
 * ReleaseLatches() frees an axis after a quiet spell. For the first eleven samples after Restart()
 * axes can latch, but no impact is returned.
 */
#include "controller/drv/impact_detector.h"

#include <cstdlib>

namespace {

constexpr int kWarmUpTicks = 10;
constexpr int kQuietTicksToRelease = 6;

// Counts below a trigger: at which a latch is released, and within which an axis is about to trigger too.
constexpr int kReleaseMargin = 24, kNearMargin = 12;

// At rest z is 128, so readings of 168 and 88 both deflect by 40.
int Deflection(GsensorCounts sample, int GsensorCounts::*axis) { return std::abs(sample.*axis - kAtRest.*axis); }

}  // namespace

bool ImpactDetector::Feed(GsensorCounts sample, GsensorCounts triggers, bool suppressed, GValue peak,
                          GsensorCounts offsets) {
    m_log(kLogDebug,
          "loop=%d en=x:%d, y:%d, z:%d, cur=x:%d, y:%d, z:%d, value=clear:%d, z:%d,calx=%d, caly=%d, calz=%d\n",
          m_ticks, m_latched[0], m_latched[1], m_latched[2], sample.x, sample.y, sample.z, kReleaseMargin, kAtRest.z,
          offsets.x, offsets.y, offsets.z);

    bool triggered = false, anotherIsNear = false;
    for (size_t index = 0; index < std::size(kAxes); ++index) {
        if (m_latched[index])
            continue;
        // With a trigger of 60, a deflection of 60 latches the axis, and one from 48 to 59 counts
        // as near.
        const int below = triggers.*kAxes[index] - Deflection(sample, kAxes[index]);
        if (below <= 0)
            triggered = m_latched[index] = true;
        else if (below <= kNearMargin)
            anotherIsNear = true;
    }

    bool impact = false;
    if (triggered && !(anotherIsNear && IsWarmingUp())) {
        m_quietTicks = 0;
        // Six feeds without a new trigger are counted, and from the seventh on the latches are
        // looked at. An axis that is already latched does not restart the count, however far it
        // deflects.
        impact = Report(sample, suppressed, peak);
    } else if (m_quietTicks < kQuietTicksToRelease) {
        ++m_quietTicks;
    } else {
        ReleaseLatches(sample, triggers, peak);
    }
    if (IsWarmingUp())
        ++m_ticks;
    return impact;
}

void ImpactDetector::Restart() {
    m_ticks = 0;
    m_latched = {};
    m_reported = false;
}

bool ImpactDetector::IsWarmingUp() const { return m_ticks <= kWarmUpTicks; }

bool ImpactDetector::Report(GsensorCounts sample, bool suppressed, GValue peak) {
    if (m_reported) {
        m_log(kLogDebug, "!!!!!!!!!! Repeat Event Ignore !!!!!!!!!!!!!!!!!!!\n");
        return false;
    }
    // Set before the skip below, so an event swallowed by warm-up or suppression also silences
    // those after it until a latch is released.
    m_reported = true;
    m_log.Event(61, "[EVENT] thread cnt (%d)x(%d)y(%d)z(%d) : x:%d,y:%d,z:%d(x:%1.2f,y:%1.2f,z:%1.2f)", m_ticks,
                m_latched[0], m_latched[1], m_latched[2], sample.x, sample.y, sample.z, peak.x, peak.y, peak.z);
    if (IsWarmingUp() || suppressed) {
        m_log(kLogDebug, BOLD_RED "1 thread loop First Event Skip\n" PLAIN);
        return false;
    }
    m_log(kLogInfo, BOLD_RED "Gsneosr Event Go\n" PLAIN);
    return true;
}

void ImpactDetector::ReleaseLatches(GsensorCounts sample, GsensorCounts triggers, GValue peak) {
    for (size_t index = 0; index < std::size(kAxes); ++index) {
        const auto axis = kAxes[index];
        GsensorCounts shown = sample;
        shown.*axis = Deflection(sample, axis);
        // A trigger of 60 releases at 36 or less. The gap keeps an axis that swings around its
        // trigger from latching over and over.
        if (!m_latched[index] || shown.*axis > triggers.*axis - kReleaseMargin)
            continue;
        m_log(
            kLogDetail, BOLD_RED "[EVENT] Clear %c event(%d)(%d)(%d) : x:%d,y:%d,z:%d(x:%1.2f,y:%1.2f,z:%1.2f)\n" PLAIN,
            "XYZ"[index], m_latched[0], m_latched[1], m_latched[2], shown.x, shown.y, shown.z, peak.x, peak.y, peak.z);
        // One freed axis is enough to allow the next report, even while others stay latched.
        m_latched[index] = m_reported = false;
    }
}
