// The thumbnailer's standard output is a packet socket. It answers each request with the picture's pixels, or with a
// single byte when there is no picture.
#pragma once

#include "common/record.h"

struct ThumbRequest {
    FixedText<128> path;
    int32_t width = 0, height = 0;
    int32_t seconds = 0;
};
RECORD_SIZE(ThumbRequest, 140);
