// The formats that the tools with a display share.
#pragma once

#include "platform/media/pipeline/kvx_structure.h"

namespace bench {

struct Display {
    int enable = 0, rotation = 0;
    board::Rect place;
    int order = 0;
};

// "dispfmt", for pictures that had `size` before they were turned.
KvxStructure DisplayFormat(int channel, const Display& display, int32_t fourcc, board::Size size);

// For the image processor: from `area` of a picture of `size`, to `result`. `process` holds KvxProcess bits.
KvxStructure ImageFormat(const char* name, int process, int32_t fourcc, board::Size size, board::Rect area,
                         board::Size result);

}  // namespace bench
