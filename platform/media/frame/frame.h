#pragma once

#include "platform/board/clock.h"
#include "platform/board/display.h"
#include "platform/board/image.h"
#include "platform/media/frame/av.h"
#include "platform/os/memory.h"

namespace media {

using board::Duration;
using board::Instant;
using board::Rect;
using board::Size;

// FullRangeI420 is what JPEG holds.
enum class PixelFormat { I420, FullRangeI420, Nv12, Nv21, Yuyv, Gray };

// FFmpeg's AVPixelFormat.
int AvFormatOf(PixelFormat format);

// A picture, or a decoder's piece of sound. Copies share the data, so they are cheap and may go to other threads; draw
// only into one that has not been passed on yet. What cannot be made gives an empty frame.
class Frame {
public:
    Frame() = default;
    explicit Frame(AvPtr<AVFrame> frame, Duration time = {}) : m_frame(std::move(frame)), m_time(time) {}

    static Frame Allocate(Size size, PixelFormat format = PixelFormat::I420);

    explicit operator bool() const { return m_frame != nullptr; }
    Size size() const;
    bool Is(PixelFormat format) const;

    // From a camera the uptime at which it was captured, from a file its position.
    Duration time() const { return m_time; }
    void SetTime(Duration time) { m_time = time; }

    // Of an I420 frame; of a gray one only `y`.
    board::YuvImage image() const;

    // The part of it that lies in `area`, with the same pixels.
    Frame Cropped(Rect area) const;

    // Plane after plane, without padding.
    MemBlock Packed() const;

    const AVFrame* av() const { return m_frame.get(); }

private:
    std::shared_ptr<AVFrame> m_frame;
    Duration m_time{};
};

// Frames whose memory is used again: a camera's are too large to ask the system for thirty times a second.
// One thread at a time. The frames may outlive it.
class FramePool {
public:
    Frame Take(Size size, PixelFormat format = PixelFormat::I420);

private:
    AvPtr<AVBufferPool> m_pool;
    int m_frameBytes = 0;
};

// The largest area in the middle of a picture that has the shape of `shape`.
Rect MiddleShapedLike(Size picture, Size shape);

}  // namespace media
