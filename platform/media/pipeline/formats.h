// What the plug-ins' four-character codes and angles stand for.
#pragma once

#include "platform/media/dewarp/filter_graph.h"
#include "platform/media/pipeline/plugin.h"

namespace media {

std::optional<PixelFormat> PixelFormatOf(int32_t fourcc);
std::optional<VideoCodec> CodecOf(int32_t fourcc);
std::string FourccText(int32_t fourcc);

// Clockwise. The pixel format may change. An empty frame unless `degrees` is a multiple of 90.
Frame Turned(FilterGraph& graph, const Frame& frame, int degrees);

// Nothing when the encoder has failed.
std::optional<std::vector<Buffer>> Encoded(VideoEncoder& encoder, const Frame& frame);
std::vector<Buffer> AsBuffers(const VideoEncoder& encoder, VideoEncoder::Packets packets);

}  // namespace media
