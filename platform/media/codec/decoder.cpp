/*
 * Feeds packets to a libavcodec decoder and collects what comes out, with the stream's time stamps
 * turned into microseconds from its start.
 */
#include "platform/media/codec/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

std::optional<Decoder> Decoder::Open(const AVStream& stream, int threads) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    Decoder decoder;
    decoder.m_context.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
    AVCodecContext* context = decoder.m_context.get();
    if (!context || avcodec_parameters_to_context(context, stream.codecpar) < 0)
        return std::nullopt;
    context->pkt_timebase = stream.time_base;
    context->thread_type = FF_THREAD_SLICE;
    context->thread_count = threads;
    if (!AvCheck(avcodec_open2(context, codec, nullptr), "opening a decoder"))
        return std::nullopt;
    decoder.m_startTime = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    return decoder;
}

std::optional<std::vector<Frame>> Decoder::Decode(const AVPacket* packet) {
    // A second null packet gives AVERROR_EOF, which is let through; the loop then returns an empty
    // list.
    if (const int result = avcodec_send_packet(m_context.get(), packet); result < 0 && result != AVERROR_EOF)
        return std::nullopt;

    // Emptied on every call, since a decoder with output still waiting may refuse the next packet.
    for (std::vector<Frame> frames;;) {
        AvPtr<AVFrame> frame(av_frame_alloc());
        const int result = frame ? avcodec_receive_frame(m_context.get(), frame.get()) : AVERROR(ENOMEM);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return frames;
        if (result < 0)
            return std::nullopt;
        const int64_t stamp = frame->best_effort_timestamp;
        // In a time base of 1/90000, a stamp of 99000 in a stream that starts at 9000 is 90000
        // ticks, or 1000000 microseconds. An unstamped frame gets time 0.
        const int64_t ticks = stamp == AV_NOPTS_VALUE ? 0 : stamp - m_startTime;
        frames.emplace_back(std::move(frame),
                            Duration(av_rescale_q(ticks, m_context->pkt_timebase, {1, AV_TIME_BASE})));
    }
}

// Also ends the draining that a null packet began, so that packets are accepted again.
void Decoder::Reset() { avcodec_flush_buffers(m_context.get()); }

}  // namespace media
