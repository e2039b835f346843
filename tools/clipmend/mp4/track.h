#pragma once

#include "tools/clipmend/mp4/box.h"

// As the frame headers number them.
enum class TrackKind : uint32_t { Video = 1, Audio = 2, Text = 3 };

enum class VideoCodec { H264Baseline, H264, H265 };

// Times are in milliseconds.
struct Sample {
    uint32_t offset, size, duration;
    bool key;
};

struct Track {
    TrackKind kind;
    VideoCodec videoCodec{};
    uint32_t width = 0, height = 0;
    uint32_t channels = 0, sampleRate = 0, bitsPerSample = 0;
    uint32_t bitrate = 0;
    std::vector<std::byte> codecData;  // of video: the parameter sets, with start codes

    std::vector<Sample> samples;
    uint32_t firstTime = 0, duration = 0;
};

// The codec words stand reversed in the file.
inline constexpr FourCC kTextCodecWord = "TXET";
