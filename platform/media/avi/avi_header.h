// All of a recording that comes before its first media chunk.
#pragma once

#include <vector>

#include "common/avi_layout.h"
#include "platform/board/image.h"

namespace media {

struct AviFormat {
    board::Size size;
    int fps = 30;
    int sampleRate = 0;  // 0: there is no sound
    int channels = 1;
    int textRate = 0;  // samples a second that are expected; 0: there is no text
    std::string maker, product, software;

    AviChunkName NameOf(AviMedia media) const;
    int SampleBytes() const { return channels * kAviAudioSampleBytes; }
};

// What is only known at the end. Without it the header is that of an unfinished file, and just as long.
struct AviTotals {
    uint32_t frames = 0, soundBytes = 0, texts = 0;
    uint32_t mediaBytes = 0, largestChunk = 0;
    Sha256::Digest digest{};
};

// Its RIFF size covers only itself.
std::vector<std::byte> MakeAviHeader(const AviFormat& format, const AviTotals& totals = {});

void Append(std::vector<std::byte>& to, Bytes bytes);

// With its header and its pad byte.
void AppendChunk(std::vector<std::byte>& to, FourCC id, Bytes data);

}  // namespace media
