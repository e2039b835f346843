#include "platform/media/frame/scaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace media {

void AvFree::operator()(SwsContext* context) const { sws_freeContext(context); }

Frame Scaler::Scale(const Frame& frame, Size size, PixelFormat format) {
    if (!frame || (frame.size() == size && frame.Is(format)))
        return frame;
    Frame scaled = m_pool.Take(size, format);
    if (!scaled || !Convert(frame, size, AvFormatOf(format), scaled.av()->data, scaled.av()->linesize))
        return {};
    scaled.SetTime(frame.time());
    return scaled;
}

std::vector<board::Pixel> Scaler::ToPixels(const Frame& frame, Size size) {
    if (!frame || size.empty())
        return {};
    // The converter writes whole groups of pixels, so its rows are longer than the picture's.
    constexpr int kGroup = 16;
    const int stride = (size.width / kGroup + 1) * kGroup;
    std::vector<board::Pixel> pixels(stride * size.height);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels.data())};
    const int strides[4] = {stride * static_cast<int>(sizeof(board::Pixel))};
    if (!Convert(frame, size, AV_PIX_FMT_RGB32, planes, strides))
        return {};
    for (int row = 1; row < size.height; ++row)
        std::copy_n(&pixels[row * stride], size.width, &pixels[row * size.width]);
    pixels.resize(size.width * size.height);
    return pixels;
}

bool Scaler::Convert(const Frame& frame, Size size, int avFormat, uint8_t* const planes[], const int strides[]) {
    const AVFrame& from = *frame.av();
    const std::array task{from.width, from.height, from.format, size.width, size.height, avFormat};
    if (std::exchange(m_preparedFor, task) != task)
        m_context.reset(sws_getContext(from.width, from.height, static_cast<AVPixelFormat>(from.format), size.width,
                                       size.height, static_cast<AVPixelFormat>(avFormat),
                                       m_quality == Quality::Fast ? SWS_FAST_BILINEAR : SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    return m_context &&
           AvCheck(sws_scale(m_context.get(), from.data, from.linesize, 0, from.height, planes, strides), "scaling");
}

}  // namespace media
