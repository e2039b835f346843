#pragma once

#include <vector>

#include "platform/media/frame/frame.h"

struct AVStream;

namespace media {

// Reads the packets of any file that libavformat knows. One thread at a time.
class Demuxer {
public:
    // `path` is a file's, whatever it looks like, and the file cannot lead to anything but files.
    static std::optional<Demuxer> Open(const std::string& path);

    std::vector<const AVStream*> VideoStreams() const;
    std::vector<const AVStream*> AudioStreams() const;
    Duration Length(const AVStream& stream) const;

    // From now on only the first stream that is neither picture nor sound is read. Null when there is none.
    const AVStream* KeepOnlyText();

    // The next packet of any stream; null at the end, or when the file cannot be read any further.
    AvPtr<AVPacket> Read();
    bool failed() const { return m_failed; }

    // To the stream's last key frame that is not later than `position`.
    bool Seek(const AVStream& stream, Duration position);

private:
    std::vector<const AVStream*> StreamsOf(int avMediaType) const;

    AvPtr<AVFormatContext> m_input;
    bool m_failed = false;
};

}  // namespace media
