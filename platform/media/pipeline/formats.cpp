/*
 * Maps the plug-ins' four-character codes to the media types, and holds small steps on frames and
 * packets. A code without a counterpart gives nothing, which leaves the error to the caller.
 * Encoded() passes on an encoder's failure as nothing, and otherwise lets AsBuffers() wrap each
 * packet as a buffer that can be pushed.
 */
#include "platform/media/pipeline/formats.h"

namespace media {

std::optional<PixelFormat> PixelFormatOf(int32_t fourcc) {
    switch (fourcc) {
    case KVX_NV12: return PixelFormat::Nv12;
    case KVX_NV21: return PixelFormat::Nv21;
    case KVX_I420: return PixelFormat::I420;
    case KVX_YUYV: return PixelFormat::Yuyv;
    default: return std::nullopt;
    }
}

std::optional<VideoCodec> CodecOf(int32_t fourcc) {
    switch (fourcc) {
    case KVX_H264: return VideoCodec::H264;
    case KVX_H265: return VideoCodec::H265;
    case KVX_MJPG:
    case KVX_JPEG: return VideoCodec::Mjpeg;
    default: return std::nullopt;
    }
}

std::string FourccText(int32_t fourcc) {
    std::string text;
    for (const std::byte letter : BytesOf(fourcc))
        text += std::isprint(std::to_integer<int>(letter)) ? std::to_integer<char>(letter) : '?';
    return text;
}

Frame Turned(FilterGraph& graph, const Frame& frame, int degrees) {
    if (!frame)
        return {};
    // The remainder of a negative angle is negative in C++, so a full turn is added before the
    // second remainder: -90 becomes 270, a quarter turn counter-clockwise, and 450 becomes 90.
    switch ((degrees % 360 + 360) % 360) {
    case 0: return frame;
    case 90: return graph.Apply(frame, "transpose=clock");
    case 180: return graph.Apply(frame, "hflip,vflip");
    case 270: return graph.Apply(frame, "transpose=cclock");
    default: return {};
    }
}

std::optional<std::vector<Buffer>> Encoded(VideoEncoder& encoder, const Frame& frame) {
    auto packets = encoder.Encode(frame);
    return packets ? std::optional(AsBuffers(encoder, std::move(*packets))) : std::nullopt;
}

std::vector<Buffer> AsBuffers(const VideoEncoder& encoder, VideoEncoder::Packets packets) {
    std::vector<Buffer> buffers;
    // Each packet is moved into shared ownership, so the buffer can be copied to several links
    // without copying the data.
    for (Packet& packet : packets)
        buffers.push_back(CodedPicture{encoder.settings().codec, encoder.settings().size,
                                       std::make_shared<Packet>(std::move(packet))});
    return buffers;
}

}  // namespace media
