// Finds out what an unfinished AVI holds. It reads the headers and steps over the data.
#pragma once

#include <vector>

#include "tools/clipmend/clip.h"

// A header, and where it is in the file.
template <class Header>
struct Placed {
    int64_t offset;
    Header header;
};

// The part of a stream header that a repair rewrites. Some writers leave out what follows it.
inline constexpr size_t kAviStreamHeaderCore = offsetof(AviStreamHeader, suggestedBufferSize);

struct AviScan {
    std::optional<Placed<AviMainHeader>> main;
    std::vector<Placed<AviStreamHeader>> videoStreams, audioStreams, textStreams;

    int64_t moviOffset = 0;  // of the list's header
    int64_t moviEnd = 0;     // of the last chunk that is kept
    std::vector<AviIndexEntry> index;

    uint32_t videoChunks[kAviLastStream + 1]{};  // by stream
    uint32_t audioChunks = 0, audioBytes = 0, textChunks = 0;
};

// Nothing, after a line that says why, for another kind of file.
std::optional<RiffListHeader> ReadAviStart(const Clip& clip);

// As far as the file can be read.
AviScan ScanAvi(const Clip& clip);
