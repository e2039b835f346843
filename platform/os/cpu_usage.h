#pragma once

#include <cstdint>
#include <optional>

// Percent of all processors' time.
struct CpuUsage {
    int user, system, total;
};

// One thread at a time.
class CpuMeter {
public:
    // Since the previous sample, or since power-on.
    std::optional<CpuUsage> ZRLUTIL_UsageCpuGet();

private:
    struct Ticks {
        uint64_t user = 0, system = 0, idle = 0;
    } m_previous;
};
