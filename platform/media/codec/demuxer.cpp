/*
 * Opens a media file through libavformat, lists its streams and hands out their packets. Which
 * streams Read() delivers is set by their discard flags: Open() turns off everything but picture
 * and sound, and KeepOnlyText() swaps that round. Callers give and get times in microseconds,
 * which are converted from and to each stream's own time base.
 */
#include "platform/media/codec/demuxer.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace media {
namespace {

constexpr AVRational kMicroseconds{1, AV_TIME_BASE};

bool IsPictureOrSound(const AVStream& stream) {
    return stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO || stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
}

}  // namespace

void AvFree::operator()(AVFormatContext* input) const { avformat_close_input(&input); }

std::optional<Demuxer> Demuxer::Open(const std::string& path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* input = nullptr;
    // The prefix keeps a name with a colon in it from being read as a protocol, and the whitelist
    // also holds for what the file refers to. When opening fails, libavformat frees the context
    // itself.
    const int result = avformat_open_input(&input, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (!AvCheck(result, path.c_str()))
        return std::nullopt;

    Demuxer demuxer;
    demuxer.m_input.reset(input);
    // An AVI's header tells all there is to know, and looking further costs more than the first picture.
    if (std::string_view(input->iformat->name) != "avi")
        avformat_find_stream_info(input, nullptr);

    // libavformat would hold packets back while it tries to tell what a recording's text stream is.
    for (AVStream* stream : std::span(input->streams, input->nb_streams))
        if (!IsPictureOrSound(*stream))
            stream->discard = AVDISCARD_ALL;
    return demuxer;
}

std::vector<const AVStream*> Demuxer::VideoStreams() const { return StreamsOf(AVMEDIA_TYPE_VIDEO); }
std::vector<const AVStream*> Demuxer::AudioStreams() const { return StreamsOf(AVMEDIA_TYPE_AUDIO); }

std::vector<const AVStream*> Demuxer::StreamsOf(int avMediaType) const {
    std::vector<const AVStream*> streams;
    for (const AVStream* stream : std::span(m_input->streams, m_input->nb_streams))
        if (stream->codecpar->codec_type == avMediaType)
            streams.push_back(stream);
    return streams;
}

const AVStream* Demuxer::KeepOnlyText() {
    const AVStream* text = nullptr;
    for (AVStream* stream : std::span(m_input->streams, m_input->nb_streams)) {
        if (!text && !IsPictureOrSound(*stream))
            text = stream;
        // Also undoes the discard set in Open(). Without a text stream all are turned off.
        stream->discard = stream == text ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    return text;
}

Duration Demuxer::Length(const AVStream& stream) const {
    // Counting frames as ticks suits a time base of one frame: 300 frames at 1/30 are 10 seconds.
    // Failing both, the whole file's duration serves; when unknown that is negative, and becomes
    // 0.
    const int64_t ticks = stream.duration > 0 ? stream.duration : stream.nb_frames;
    return Duration(ticks > 0 ? av_rescale_q(ticks, stream.time_base, kMicroseconds)
                              : std::max<int64_t>(m_input->duration, 0));
}

AvPtr<AVPacket> Demuxer::Read() {
    AvPtr<AVPacket> packet(av_packet_alloc());
    const int result = packet ? av_read_frame(m_input.get(), packet.get()) : AVERROR(ENOMEM);
    // Set anew by each call; a plain end of the file is no failure.
    m_failed = result < 0 && result != AVERROR_EOF;
    return result < 0 ? nullptr : std::move(packet);
}

bool Demuxer::Seek(const AVStream& stream, Duration position) {
    const int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // Positions count from the stream's start: 2 seconds at 1/90000 with a start of 9000 seek to
    // 189000.
    const int64_t ticks = start + av_rescale_q(position.count(), kMicroseconds, stream.time_base);
    return av_seek_frame(m_input.get(), stream.index, ticks, AVSEEK_FLAG_BACKWARD) >= 0;
}

}  // namespace media
