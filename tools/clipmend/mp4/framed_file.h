// An MP4 as the recorder writes it until the close, which adds the movie box:
//
//     ftyp
//     a small box that describes each track
//     mdat    the samples, each behind a FrameHeader
#pragma once

#include "tools/clipmend/clip.h"
#include "tools/clipmend/mp4/track.h"

inline constexpr uint32_t kFtypSize = 28;
inline constexpr FourCC kFrameMark = "RECO";

struct FrameHeader {
    FourCC mark;
    BigEndian32 kind;  // TrackKind
    BigEndian32 key;
    BigEndian32 time, duration;  // ms
    BigEndian32 reserved;
    BigEndian32 size;
};
RECORD_SIZE(FrameHeader, 28);

struct FramedFile {
    std::vector<Track> tracks;  // sound, video, and always a text track last
    int64_t lastDescription = 0;
    int64_t mdatOffset = 0, mdatEnd = 0;

    // Lengths in the file that proved wrong.
    struct Correction {
        int64_t offset;
        BigEndian32 value;
    };
    std::vector<Correction> corrections;

    struct Tally {
        uint32_t frames = 0, duration = 0;
    } video, audio, text;
};

// Up to the first damaged frame. Nothing for a file of another layout. It only reads.
std::optional<FramedFile> ScanFramedFile(const Clip& clip);
