extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "platform/board/sim/capture/source.h"

namespace board::sim {
namespace {

// A machine that is too slow for the video plays it slower, rather than fall ever further behind.
constexpr int kMostFramesAtOnce = 4;

std::string ErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(error, text, sizeof text);
    return text;
}

class LoopedVideo final : public Source {
public:
    ~LoopedVideo() override {
        sws_freeContext(m_scaler);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_decoder);
        avformat_close_input(&m_input);
    }

    // Why the file cannot be looped; empty when it can.
    std::string Open(const std::string& path) {
        int error = avformat_open_input(&m_input, path.c_str(), nullptr, nullptr);
        if (error >= 0)
            error = avformat_find_stream_info(m_input, nullptr);
        if (error < 0)
            return "cannot be read as a video (" + ErrorText(error) + ")";
        const AVCodec* codec = nullptr;
        m_stream = av_find_best_stream(m_input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_stream == AVERROR_DECODER_NOT_FOUND)
            return "holds a video that cannot be decoded";
        if (m_stream < 0)
            return "holds no video";
        AVStream* stream = m_input->streams[m_stream];
        if (const AVRational rate = av_guess_frame_rate(m_input, stream, nullptr); rate.num > 0 && rate.den > 0)
            m_frameTime = Duration(1s) * rate.den / rate.num;
        m_decoder = avcodec_alloc_context3(codec);
        if (avcodec_parameters_to_context(m_decoder, stream->codecpar) < 0 ||
            avcodec_open2(m_decoder, codec, nullptr) < 0)
            return "holds a video that cannot be decoded";
        return {};
    }

    // A file can open and still yield no picture, such as one cut short before its first.
    std::string OpenAndDecode(const std::string& path) {
        const std::string why = Open(path);
        if (why.empty() && !DecodeNext())
            return "holds no picture that can be decoded";
        return why;
    }

    bool Draw(const YuvImage& into, Instant time) override {
        m_nextDue = std::clamp(m_nextDue, time - (kMostFramesAtOnce - 1) * m_frameTime, time + 2 * m_frameTime);
        if (!m_frame->data[0])
            m_nextDue = time;
        for (; m_nextDue < time + m_frameTime / 2; m_nextDue += m_frameTime)
            if (!DecodeNext() && !(Rewind() && DecodeNext()))
                return false;

        m_scaler = sws_getCachedContext(m_scaler, m_frame->width, m_frame->height,
                                        static_cast<AVPixelFormat>(m_frame->format), into.size.width, into.size.height,
                                        AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        uint8_t* const planes[4] = {into.y.data, into.u.data, into.v.data};
        const int strides[4] = {into.y.stride, into.u.stride, into.v.stride};
        return m_scaler &&
               sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, m_frame->height, planes, strides) > 0;
    }

private:
    bool DecodeNext() {
        int result;
        while ((result = avcodec_receive_frame(m_decoder, m_frame)) == AVERROR(EAGAIN)) {
            if (av_read_frame(m_input, m_packet) < 0)
                avcodec_send_packet(m_decoder, nullptr);
            else if (m_packet->stream_index == m_stream)
                avcodec_send_packet(m_decoder, m_packet);
            av_packet_unref(m_packet);
        }
        return result >= 0;
    }

    // A bare stream has no times to seek by.
    bool Rewind() {
        avcodec_flush_buffers(m_decoder);
        return av_seek_frame(m_input, m_stream, 0, AVSEEK_FLAG_BACKWARD) >= 0 ||
               av_seek_frame(m_input, m_stream, 0, AVSEEK_FLAG_BYTE) >= 0;
    }

    AVFormatContext* m_input = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVPacket* m_packet = av_packet_alloc();
    AVFrame* m_frame = av_frame_alloc();
    SwsContext* m_scaler = nullptr;
    int m_stream = 0;
    Duration m_frameTime = 40ms;
    Instant m_nextDue;
};

}  // namespace

std::unique_ptr<Source> OpenLoopedVideo(const std::string& path) {
    auto video = std::make_unique<LoopedVideo>();
    return video->Open(path).empty() ? std::move(video) : nullptr;
}

std::string WhyUnplayable(const std::string& path) {
    // The caller tells the reason in a line of its own; FFmpeg's notes on the way would only break it up.
    const int level = av_log_get_level();
    av_log_set_level(AV_LOG_QUIET);
    const std::string why = LoopedVideo().OpenAndDecode(path);
    av_log_set_level(level);
    return why;
}

}  // namespace board::sim
