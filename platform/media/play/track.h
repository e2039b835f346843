#pragma once

#include <deque>

#include "platform/media/codec/decoder.h"
#include "platform/media/codec/demuxer.h"

namespace media {

// One stream of a file, frame after frame. Each track reads the file for itself, so one that nobody looks at costs
// nothing. One thread at a time.
class Track {
public:
    static std::optional<Track> OpenVideo(const std::string& path, size_t number = 0);
    static std::optional<Track> OpenSound(const std::string& path);

    const Demuxer& file() const { return m_file; }
    Duration Length() const { return m_file.Length(*m_stream); }
    Size PictureSize() const;
    Duration FramePeriod() const;

    // Empty at the end, and when the file cannot be read any further. Damaged packets are passed over.
    Frame Next();

    // Next() goes on at the last key frame that is not later than `position`.
    void Seek(Duration position);

    // The picture that is due at `position`; beyond the end the last one.
    Frame PictureAt(Duration position);

    bool ended() const { return m_drained && m_ready.empty(); }

private:
    Track(Demuxer file, const AVStream& stream, Decoder decoder)
        : m_file(std::move(file)), m_stream(&stream), m_decoder(std::move(decoder)) {}

    static std::optional<Track> Open(const std::string& path, std::vector<const AVStream*> (Demuxer::*streams)() const,
                                     size_t number);
    bool IsWorthSeeking(Duration position) const;

    Demuxer m_file;
    const AVStream* m_stream;
    Decoder m_decoder;
    std::deque<Frame> m_ready;
    bool m_drained = false;

    Frame m_picture;
    Duration m_asked{};  // of PictureAt(), last time
};

}  // namespace media
