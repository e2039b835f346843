#pragma once

inline constexpr int kCountsPerG = 128;

// An acceleration on the camera's axes: x and y are horizontal, and at rest z is kCountsPerG.
struct GsensorCounts {
    int x = 0, y = 0, z = 0;

    bool operator==(const GsensorCounts&) const = default;
};

inline constexpr int GsensorCounts::*kAxes[] = {&GsensorCounts::x, &GsensorCounts::y, &GsensorCounts::z};
inline constexpr GsensorCounts kAtRest{0, 0, kCountsPerG};

// The same in g.
struct GValue {
    float x = 0, y = 0, z = 0;
};
