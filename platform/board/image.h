// Pictures as cameras deliver them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace board {

struct Size {
    int width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

struct Plane {
    uint8_t* data = nullptr;
    int stride = 0;

    uint8_t* Row(int y) const { return data + static_cast<ptrdiff_t>(y) * stride; }
};

// Planar YUV 4:2:0 in somebody else's memory. The size is even, and `u` and `v` have half of it each way.
struct YuvImage {
    Size size;
    Plane y, u, v;
};

}  // namespace board
