#pragma once

#include <vector>

#include "platform/media/frame/frame.h"

namespace media {

// Changes the size and the format of pictures. Keep one for each stream, as it prepares itself anew whenever either
// changes. One thread at a time.
class Scaler {
public:
    // Fast takes few of the pixels when it shrinks a picture a lot: good enough for the panel while recording.
    enum class Quality { Fast, Fine };
    explicit Scaler(Quality quality = Quality::Fine) : m_quality(quality) {}

    // The frame itself, when it is as asked already.
    Frame Scale(const Frame& frame, Size size, PixelFormat format = PixelFormat::I420);

    // Row by row; empty when it fails.
    std::vector<board::Pixel> ToPixels(const Frame& frame, Size size);

private:
    bool Convert(const Frame& frame, Size size, int avFormat, uint8_t* const planes[], const int strides[]);

    Quality m_quality;
    AvPtr<SwsContext> m_context;
    std::array<int, 6> m_preparedFor{};
    FramePool m_pool;
};

}  // namespace media
