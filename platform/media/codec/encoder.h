#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/media/frame/scaler.h"

namespace media {

enum class VideoCodec { H264, H265, Mjpeg };

// One encoded picture. An H.264 or H.265 key frame starts with its parameter sets.
struct Packet {
    MemBlock data;
    Duration time{};  // its frame's
    bool key = false;
};

struct EncoderSettings {
    VideoCodec codec = VideoCodec::H264;
    Size size;
    int fps = 30;
    int gop = 30;     // the most frames from one key frame to the next
    int bitrate = 0;  // bits a second; it is never exceeded by more than a second's worth
    int minQp = 16, maxQp = 51;
    int jpegQuality = 80;             // 1 to 100; Mjpeg has this in place of the four above
    bool standardJpegTables = false;  // a little larger, but RTP can carry no others
    bool allowHardware = true;

    bool operator==(const EncoderSettings&) const = default;
};

// Pictures in, packets out, in the same order and with no more delay than the hardware has. One thread at a time.
class VideoEncoder {
public:
    using Packets = std::vector<Packet>;

    // The board's hardware where libavcodec can open it, else software.
    static std::optional<VideoEncoder> Open(const EncoderSettings& settings);

    const EncoderSettings& settings() const { return m_settings; }

    // The packets that are ready; nothing when the encoder has failed. The frame may have any size and format.
    std::optional<Packets> Encode(const Frame& frame, bool forceKey = false);

    // Those that were still on their way. Nothing can be encoded afterwards.
    Packets Finish();

private:
    VideoEncoder(const EncoderSettings& settings, AvPtr<AVCodecContext> context)
        : m_settings(settings), m_context(std::move(context)) {}

    std::optional<Packets> Send(const AVFrame* frame);
    void LeadWithParameterSets(Packet& packet);

    EncoderSettings m_settings;
    AvPtr<AVCodecContext> m_context;
    Scaler m_scaler;
    int64_t m_framesSent = 0;
    std::deque<Duration> m_timesInFlight;
    MemBlock m_parameterSets;
};

// A JPEG file's content; empty when it fails.
MemBlock EncodeJpeg(const Frame& frame, int quality);

}  // namespace media
