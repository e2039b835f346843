#include "platform/media/play/track.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace media {
namespace {

constexpr int kDecoderThreads = 2;
constexpr Duration kUsualFramePeriod = 33'333us;

// Our recordings have a key frame every second.
constexpr Duration kLongestWalk = 1s;

}  // namespace

std::optional<Track> Track::OpenVideo(const std::string& path, size_t number) {
    return Open(path, &Demuxer::VideoStreams, number);
}

std::optional<Track> Track::OpenSound(const std::string& path) { return Open(path, &Demuxer::AudioStreams, 0); }

std::optional<Track> Track::Open(const std::string& path, std::vector<const AVStream*> (Demuxer::*streams)() const,
                                 size_t number) {
    auto file = Demuxer::Open(path);
    if (!file || number >= (*file.*streams)().size())
        return std::nullopt;
    const AVStream& stream = *(*file.*streams)()[number];
    auto decoder = Decoder::Open(stream, kDecoderThreads);
    if (!decoder)
        return std::nullopt;
    return Track(std::move(*file), stream, std::move(*decoder));
}

Size Track::PictureSize() const { return {m_stream->codecpar->width, m_stream->codecpar->height}; }

Duration Track::FramePeriod() const {
    const AVRational rate = m_stream->avg_frame_rate;
    return rate.num > 0 && rate.den > 0 ? std::max<Duration>(Duration(1s) * rate.den / rate.num, 1ms)
                                        : kUsualFramePeriod;
}

Frame Track::Next() {
    while (m_ready.empty() && !m_drained) {
        const auto packet = m_file.Read();
        if (packet && packet->stream_index != m_stream->index)
            continue;
        m_drained = !packet;
        if (const auto frames = m_decoder.Decode(packet.get()))
            m_ready.assign(frames->begin(), frames->end());
    }
    if (m_ready.empty())
        return {};
    const Frame frame = m_ready.front();
    m_ready.pop_front();
    return frame;
}

void Track::Seek(Duration position) {
    if (!m_file.Seek(*m_stream, position))
        return;
    m_decoder.Reset();
    m_ready.clear();
    m_drained = false;
    m_picture = {};
}

bool Track::IsWorthSeeking(Duration position) const {
    return position < m_asked || (position > m_asked + kLongestWalk && !ended());
}

Frame Track::PictureAt(Duration position) {
    const Frame before = m_picture;
    if (IsWorthSeeking(position))
        Seek(position);
    m_asked = position;

    while (!m_picture || m_picture.time() + FramePeriod() <= position) {
        const Frame next = Next();
        if (!next)
            break;
        m_picture = next;
    }
    if (!m_picture)
        m_picture = before;
    return m_picture;
}

}  // namespace media
