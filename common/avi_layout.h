// How a recording is laid out. The engine writes this and clipmend restores it.
//
//     RIFF "AVI "
//         LIST "hdrl"    avih, then for each stream a LIST "strl" of strh and strf
//         JUNK           AviDigestChunk
//         LIST "movi"    the media chunks, each padded to an even length
//         idx1           an AviIndexEntry for each media chunk
//         JUNK           AviTrailer
//     JUNK               the rest of a longer file, outside the RIFF size
#pragma once

#include "common/record.h"
#include "common/sha256.h"

struct FourCC {
    char chars[4]{};

    constexpr FourCC() = default;
    constexpr FourCC(const char (&text)[5]) : chars{text[0], text[1], text[2], text[3]} {}

    bool operator==(const FourCC&) const = default;
    bool IsIgnoringCase(FourCC other) const;
};

struct RiffChunkHeader {
    FourCC id;
    uint32_t size = 0;  // of the data, without the pad byte
};
RECORD_SIZE(RiffChunkHeader, 8);

// The start of the file, and of a LIST.
struct RiffListHeader {
    FourCC id = "LIST";
    uint32_t size = 0;  // counts `type` too
    FourCC type;
};
RECORD_SIZE(RiffListHeader, 12);

// The room that a chunk with `size` bytes of data takes in the file.
constexpr int64_t RiffChunkSpan(uint32_t size) { return int64_t{sizeof(RiffChunkHeader)} + size + size % 2; }

inline constexpr uint32_t kAviHasIndex = 0x10;
inline constexpr uint32_t kAviInterleaved = 0x100;

// avih
struct AviMainHeader {
    uint32_t microsecondsPerFrame = 0;
    uint32_t maxBytesPerSecond = 0;
    uint32_t paddingGranularity = 0;
    uint32_t flags = 0;
    uint32_t totalFrames = 0;  // of stream 0
    uint32_t initialFrames = 0;
    uint32_t streams = 0;
    uint32_t suggestedBufferSize = 0;
    uint32_t width = 0, height = 0;
    uint32_t reserved[4]{};
};
RECORD_SIZE(AviMainHeader, 56);
RECORD_OFFSET(AviMainHeader, streams, 24);

inline constexpr FourCC kAviVideoStream = "vids";
inline constexpr FourCC kAviAudioStream = "auds";
inline constexpr FourCC kAviTextStream = "txts";

// strh
struct AviStreamHeader {
    FourCC kind;
    FourCC handler;
    uint32_t flags = 0;
    uint16_t priority = 0, language = 0;
    uint32_t initialFrames = 0;
    uint32_t scale = 0, rate = 0;    // a unit lasts scale / rate seconds
    uint32_t start = 0, length = 0;  // in units: chunks, or for sound 16-bit samples
    uint32_t suggestedBufferSize = 0;
    uint32_t quality = 0;
    uint32_t sampleSize = 0;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};
RECORD_SIZE(AviStreamHeader, 56);
RECORD_OFFSET(AviStreamHeader, length, 32);

inline constexpr uint32_t kAviAudioSampleBytes = 2;

// strf of video and of text
struct AviBitmapFormat {
    uint32_t size = sizeof(AviBitmapFormat);
    int32_t width = 0, height = 0;
    uint16_t planes = 0, bitCount = 0;
    FourCC compression;
    uint32_t imageSize = 0;
    int32_t xPixelsPerMetre = 0, yPixelsPerMetre = 0;
    uint32_t coloursUsed = 0, colourCount = 0;
};
RECORD_SIZE(AviBitmapFormat, 40);

inline constexpr uint16_t kAviWavePcm = 1;

// strf of sound
struct AviWaveFormat {
    uint16_t formatTag = kAviWavePcm;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};
RECORD_SIZE(AviWaveFormat, 16);

// Directly before the movi list: the SHA-256 of that list's chunks as they stand in the file, headers and pad bytes
// included. It is zero until the recording is closed, and in a repaired file.
struct AviDigestChunk {
    RiffChunkHeader header{"JUNK", sizeof(Sha256::Digest)};
    Sha256::Digest digest{};
};
RECORD_SIZE(AviDigestChunk, 40);

enum class AviMedia { Video, Audio, Text };

// A chunk outside these limits, an empty one too, marks the end of the usable data. Stream 0 is always video.
inline constexpr int kAviLastStream = 10;
inline constexpr uint32_t kAviMaxChunkSize = 5 << 20;

// "00dc", "01wb", "02tx"
struct AviChunkName {
    int stream = 0;
    AviMedia media{};

    // Nothing when the header is not that of a usable media chunk.
    static std::optional<AviChunkName> Of(const RiffChunkHeader& header);

    FourCC id() const;
};

// A key frame starts with its parameter sets: an H.264 SPS or an H.265 VPS behind a four-byte start code.
inline constexpr size_t kAviKeyFrameProbe = 5;
bool IsAviKeyFrame(Bytes frame);

struct AviIndexEntry {
    static constexpr uint32_t kKeyFrame = 0x10;  // also on all sound and text

    FourCC id;
    uint32_t flags = 0;
    uint32_t offset = 0;  // of the chunk's header, from the start of the file
    uint32_t size = 0;

    // `data` is the chunk's, or its first kAviKeyFrameProbe bytes.
    static AviIndexEntry For(AviChunkName name, uint32_t offset, uint32_t size, Bytes data);
};
RECORD_SIZE(AviIndexEntry, 16);

// The last chunk inside the RIFF size. Only a finished recording has one that holds its own path.
struct AviTrailer {
    RiffChunkHeader header{"JUNK", sizeof(AviTrailer) - sizeof(RiffChunkHeader)};
    FixedText<256> path;
    FourCC tags[5]{"HASH", "ENC3", "ENC3", "ENC3", "ENC3"};
    uint8_t reserved[38]{};
    char repairMark[6]{};

    // A file elsewhere than on a card gets the path it would have there: E:/NOML/x.avi gives /mnt/mmc/NOML/x.avi.
    static AviTrailer For(std::string_view path);

    void MarkRepaired();
};
RECORD_SIZE(AviTrailer, 328);
RECORD_OFFSET(AviTrailer, tags, 264);
RECORD_OFFSET(AviTrailer, repairMark, 322);

// Negative when the RIFF size leaves no room for one.
constexpr int64_t AviTrailerOffset(uint32_t riffSize) {
    return int64_t{riffSize} + int64_t{sizeof(RiffChunkHeader)} - int64_t{sizeof(AviTrailer)};
}

bool IsCardPath(std::string_view path);

// What follows the last '/' or, in a path without one, the last '\'.
std::string_view RecordingName(std::string_view path);

// Whether the trailer's text names the file, extension aside. Away from the cards only the file names count.
bool AviTrailerNames(std::string_view text, std::string_view path);
