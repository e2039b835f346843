/*
 * Turns frames into packets with the first libavcodec encoder in the table that fits the settings
 * and opens. Encode() scales and converts a frame, queues its time and passes it to Send(), which
 * collects the packets that are ready and gives each the oldest queued time. That pairing relies
 * on packets coming out in the order the frames went in. H.264 key packets are given parameter
 * sets in front, so that decoding can begin there. EncodeJpeg() takes the same path once for a
 * single picture.
 */
#include "platform/media/codec/encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

#include "common/avi_layout.h"
#include "platform/os/trace.h"

namespace media {
namespace {

struct Implementation {
    VideoCodec codec;
    const char* name;
    bool hardware;
    // Key=value pairs divided by commas. With forced-idr, a key frame that Encode() forces is one
    // that decoding can start from.
    const char* options;
};

// In the order of preference. No look-ahead: a frame that waits in the encoder is lost in a power cut.
constexpr Implementation kImplementations[] = {
    {VideoCodec::H264, "h264_v4l2m2m", true, ""},
    {VideoCodec::H264, "libx264", false, "preset=ultrafast,tune=zerolatency,forced-idr=1"},
    {VideoCodec::H265, "hevc_v4l2m2m", true, ""},
    {VideoCodec::H265, "libx265", false, "preset=ultrafast,tune=zerolatency,forced-idr=1,x265-params=log-level=none"},
    {VideoCodec::Mjpeg, "mjpeg", false, ""},
};

constexpr int kPixelsForOneThread = 1280 * 720;

PixelFormat InputFormat(VideoCodec codec) {
    return codec == VideoCodec::Mjpeg ? PixelFormat::FullRangeI420 : PixelFormat::I420;
}

void SetJpegQuality(AVCodecContext& context, int quality) {
    constexpr int kFinest = 2, kCoarsest = 31;
    // One fixed quantiser, where lower is finer. Quality 100 gives 2, 80 gives 2 plus 580 / 200,
    // which is 4, and 1 gives 16, so the coarsest value is not reached.
    context.qmin = context.qmax = kFinest + (100 - std::clamp(quality, 1, 100)) * (kCoarsest - kFinest) / 200;
}

void SetRateControl(AVCodecContext& context, const EncoderSettings& settings) {
    context.gop_size = settings.gop;
    // B-frames would delay packets and reorder them, and Send() matches times by order.
    context.max_b_frames = 0;
    context.bit_rate = context.rc_max_rate = context.rc_buffer_size = settings.bitrate;
    context.qmin = settings.minQp;
    context.qmax = settings.maxQp;
}

AvPtr<AVCodecContext> OpenContext(const Implementation& implementation, const EncoderSettings& settings) {
    const AVCodec* codec = avcodec_find_encoder_by_name(implementation.name);
    AvPtr<AVCodecContext> context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context)
        return nullptr;
    context->width = settings.size.width;
    context->height = settings.size.height;
    context->pix_fmt = static_cast<AVPixelFormat>(AvFormatOf(InputFormat(settings.codec)));
    context->framerate = {settings.fps, 1};
    // One tick is one frame, which lets Encode() use a plain counter as pts.
    context->time_base = {1, settings.fps};
    context->thread_type = FF_THREAD_SLICE;
    context->thread_count = int64_t{settings.size.width} * settings.size.height > kPixelsForOneThread ? 2 : 1;
    if (settings.codec == VideoCodec::Mjpeg)
        SetJpegQuality(*context, settings.jpegQuality);
    else
        SetRateControl(*context, settings);

    AVDictionary* options = nullptr;
    av_dict_parse_string(&options, implementation.options, "=", ",", 0);
    if (settings.codec == VideoCodec::Mjpeg && settings.standardJpegTables)
        av_dict_parse_string(&options, "huffman=default,force_duplicated_matrix=1", "=", ",", 0);
    const int result = avcodec_open2(context.get(), codec, &options);
    av_dict_free(&options);
    return result < 0 ? nullptr : std::move(context);
}

// Where the first slice of an H.264 frame begins.
MemBlock::const_iterator FirstSlice(const MemBlock& frame) {
    constexpr std::byte kStartCode[] = {std::byte{0}, std::byte{0}, std::byte{1}};
    // The low five bits after a start code tell the type: 0x67 is 7, a parameter set, and is
    // passed over; 0x65 is 5, a slice of a key frame, and ends the search.
    constexpr int kTypeMask = 0x1f, kIdrSlice = 5;
    for (auto unit = frame.begin();; ++unit) {
        unit = std::search(unit, frame.end(), std::begin(kStartCode), std::end(kStartCode));
        // Either no start code is left, or there is no type byte behind it.
        if (frame.end() - unit <= std::ssize(kStartCode))
            return frame.end();
        if ((std::to_integer<int>(unit[std::size(kStartCode)]) & kTypeMask) <= kIdrSlice)
            return unit;
    }
}

}  // namespace

void AvFree::operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
void AvFree::operator()(AVPacket* packet) const { av_packet_free(&packet); }

// An encoder that libavcodec knows but cannot open, such as a hardware one on a board without the
// device, makes way for the next in the table.
std::optional<VideoEncoder> VideoEncoder::Open(const EncoderSettings& settings) {
    for (const Implementation& implementation : kImplementations)
        if (implementation.codec == settings.codec && (settings.allowHardware || !implementation.hardware))
            if (auto context = OpenContext(implementation, settings)) {
                ZRL_TRACE(kTraceModule, kTraceProgress, "encoding with %s", implementation.name);
                return VideoEncoder(settings, std::move(context));
            }
    ZRL_TRACE(kTraceModule, kTraceError, "no encoder for %dx%d at %d fps", settings.size.width, settings.size.height,
              settings.fps);
    return std::nullopt;
}

std::optional<VideoEncoder::Packets> VideoEncoder::Encode(const Frame& frame, bool forceKey) {
    const Frame fitting = m_scaler.Scale(frame, m_settings.size, InputFormat(m_settings.codec));
    // The clone shares the pixels but has its own pts and picture type, so setting them below does
    // not touch the frame it came from.
    const AvPtr<AVFrame> input(fitting ? av_frame_clone(fitting.av()) : nullptr);
    if (!input)
        return std::nullopt;
    input->pts = m_framesSent++;
    input->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    // Queued before sending, because the packet may come out in the same call.
    m_timesInFlight.push_back(frame.time());
    return Send(input.get());
}

// A null frame makes the encoder give up what it holds; it takes no more frames after that.
VideoEncoder::Packets VideoEncoder::Finish() { return Send(nullptr).value_or(Packets()); }

std::optional<VideoEncoder::Packets> VideoEncoder::Send(const AVFrame* frame) {
    const AvPtr<AVPacket> output(av_packet_alloc());
    if (!output || !AvCheck(avcodec_send_frame(m_context.get(), frame), "encoding"))
        return std::nullopt;

    for (Packets packets;;) {
        const int result = avcodec_receive_packet(m_context.get(), output.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return packets;
        if (!AvCheck(result, "encoding"))
            return std::nullopt;
        // An empty packet must not use up the time of a frame.
        if (output->size == 0 || m_timesInFlight.empty())
            continue;
        Packet packet{bbMemAlloc(std::as_bytes(std::span(output->data, output->size))), m_timesInFlight.front(),
                      (output->flags & AV_PKT_FLAG_KEY) != 0};
        m_timesInFlight.pop_front();
        if (packet.key && m_settings.codec == VideoCodec::H264)
            LeadWithParameterSets(packet);
        packets.push_back(std::move(packet));
    }
}

// Hardware encoders tend to send them with the first frame only.
void VideoEncoder::LeadWithParameterSets(Packet& packet) {
    // A packet that passes this test renews the stored sets with all that precedes its first
    // slice; any other key packet gets the stored ones put in front.
    if (IsAviKeyFrame(packet.data))
        m_parameterSets.assign(packet.data.cbegin(), FirstSlice(packet.data));
    else
        packet.data.insert(packet.data.begin(), m_parameterSets.begin(), m_parameterSets.end());
}

MemBlock EncodeJpeg(const Frame& frame, int quality) {
    auto encoder = VideoEncoder::Open({.codec = VideoCodec::Mjpeg, .size = frame.size(), .jpegQuality = quality});
    // No Finish() follows, so the packet has to come out at once. A failure at either step gives
    // an empty block.
    auto packets = encoder ? encoder->Encode(frame) : std::nullopt;
    return packets && !packets->empty() ? std::move(packets->front().data) : MemBlock();
}

}  // namespace media

#ifdef __SANITIZE_ADDRESS__
// x265 loses a few kilobytes of its own whenever it is closed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265"; }
#endif
