#pragma once

#include <array>

#include "controller/drv/gsensor_counts.h"
#include "platform/os/log.h"

// Finds impacts in the accelerometer's samples. An axis that reaches its trigger is latched until it has calmed down,
// so that one crash is one impact. One thread at a time.
class ImpactDetector {
public:
    explicit ImpactDetector(const Logger& log) : m_log(log) {}

    // Whether the sample is a new impact. With `suppressed` it is latched all the same, and not reported later.
    // `peak` and `offsets` are for the log.
    bool Feed(GsensorCounts sample, GsensorCounts triggers, bool suppressed, GValue peak, GsensorCounts offsets);

    // The next tenth of a second reports nothing.
    void Restart();

private:
    bool Report(GsensorCounts sample, bool suppressed, GValue peak);
    void ReleaseLatches(GsensorCounts sample, GsensorCounts triggers, GValue peak);
    bool IsWarmingUp() const;

    const Logger& m_log;
    std::array<bool, std::size(kAxes)> m_latched{};
    bool m_reported = false;
    int m_ticks = 0, m_quietTicks = 0;
};
