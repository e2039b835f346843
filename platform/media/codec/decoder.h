#pragma once

#include <vector>

#include "platform/media/frame/frame.h"

struct AVStream;

namespace media {

// Packets of one stream in, pictures or sound out. One thread at a time.
class Decoder {
public:
    // With `threads` above 1, the slices of a picture are decoded side by side, which adds no delay.
    static std::optional<Decoder> Open(const AVStream& stream, int threads = 1);

    // The frames that are ready, timed from the start of the stream; nothing when the packet is damaged, after which
    // decoding may go on. Null asks for the frames that are still held back.
    std::optional<std::vector<Frame>> Decode(const AVPacket* packet);

    // After a seek, or after the end.
    void Reset();

private:
    AvPtr<AVCodecContext> m_context;
    int64_t m_startTime = 0;
};

}  // namespace media
