#include "platform/media/frame/frame.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

namespace media {
namespace {

// FFmpeg's vector code wants its rows aligned, and reads a little beyond the last.
constexpr int kAlignment = 64;

int Even(int value) { return value & ~1; }

}  // namespace

void AvFree::operator()(AVBufferPool* pool) const { av_buffer_pool_uninit(&pool); }
void AvFree::operator()(AVFrame* frame) const { av_frame_free(&frame); }

int AvFormatOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::I420: return AV_PIX_FMT_YUV420P;
    case PixelFormat::FullRangeI420: return AV_PIX_FMT_YUVJ420P;
    case PixelFormat::Nv12: return AV_PIX_FMT_NV12;
    case PixelFormat::Nv21: return AV_PIX_FMT_NV21;
    case PixelFormat::Yuyv: return AV_PIX_FMT_YUYV422;
    case PixelFormat::Gray: return AV_PIX_FMT_GRAY8;
    }
    return AV_PIX_FMT_NONE;
}

Frame Frame::Allocate(Size size, PixelFormat format) { return FramePool().Take(size, format); }

Size Frame::size() const { return m_frame ? Size{m_frame->width, m_frame->height} : Size{}; }

bool Frame::Is(PixelFormat format) const { return m_frame && m_frame->format == AvFormatOf(format); }

board::YuvImage Frame::image() const {
    const auto plane = [this](int index) { return board::Plane{m_frame->data[index], m_frame->linesize[index]}; };
    return m_frame ? board::YuvImage{size(), plane(0), plane(1), plane(2)} : board::YuvImage{};
}

Frame Frame::Cropped(Rect area) const {
    const Size whole = size();
    const auto edge = [](int64_t position, int limit) { return Even(std::clamp<int64_t>(position, 0, limit)); };
    const int left = edge(area.x, whole.width), right = edge(int64_t{area.x} + area.width, whole.width);
    const int top = edge(area.y, whole.height), bottom = edge(int64_t{area.y} + area.height, whole.height);
    AvPtr<AVFrame> part(left < right && top < bottom ? av_frame_clone(av()) : nullptr);
    if (!part)
        return {};
    part->crop_left = left;
    part->crop_top = top;
    part->crop_right = whole.width - right;
    part->crop_bottom = whole.height - bottom;
    if (!AvCheck(av_frame_apply_cropping(part.get(), AV_FRAME_CROP_UNALIGNED), "cropping"))
        return {};
    return Frame(std::move(part), m_time);
}

MemBlock Frame::Packed() const {
    if (!m_frame)
        return {};
    const auto format = static_cast<AVPixelFormat>(m_frame->format);
    MemBlock bytes(std::max(av_image_get_buffer_size(format, m_frame->width, m_frame->height, 1), 0));
    av_image_copy_to_buffer(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), m_frame->data, m_frame->linesize,
                            format, m_frame->width, m_frame->height, 1);
    return bytes;
}

Frame FramePool::Take(Size size, PixelFormat format) {
    const auto avFormat = static_cast<AVPixelFormat>(AvFormatOf(format));
    const int bytes = av_image_get_buffer_size(avFormat, size.width, size.height, kAlignment);
    if (bytes <= 0)
        return {};
    if (std::exchange(m_frameBytes, bytes) != bytes)
        m_pool.reset(av_buffer_pool_init(bytes + kAlignment, av_buffer_allocz));

    AvPtr<AVFrame> frame(av_frame_alloc());
    if (!m_pool || !frame || !(frame->buf[0] = av_buffer_pool_get(m_pool.get())))
        return {};
    frame->width = size.width;
    frame->height = size.height;
    frame->format = avFormat;
    av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, avFormat, size.width, size.height,
                         kAlignment);
    return Frame(std::move(frame));
}

Rect MiddleShapedLike(Size picture, Size shape) {
    if (shape.empty())
        return {};
    const int width = std::min(picture.width, picture.height * shape.width / shape.height);
    const int height = std::min(picture.height, picture.width * shape.height / shape.width);
    return {(picture.width - width) / 2, (picture.height - height) / 2, width, height};
}

}  // namespace media
