/*
 * Walks an AVI from its start and gathers what a repair needs, without writing. Top-level chunks
 * are stepped over until the media list; the header list on the way yields the main and stream
 * headers with their offsets. The media list is then followed chunk by chunk, filling the index,
 * the counters and the end of the kept data together. Damage does not raise an error: the walk
 * stops, and the result holds what was found up to there.
 */
#include "tools/clipmend/avi_scan.h"

#include <numeric>
#include <source_location>

#include "platform/os/log.h"

namespace {

constexpr int64_t kChunkHeaderSize = sizeof(RiffChunkHeader);
constexpr int64_t kListHeaderSize = sizeof(RiffListHeader);

// The default argument is evaluated at the call, so the line printed is the caller's. ReadHeader
// takes one the same way and hands it on.
void LogFailure(const char* step, const char* what, int64_t offset,
                std::source_location where = std::source_location::current()) {
    Print("[%s:%d] %s failed pos(%x)\n", step, static_cast<int>(where.line()), what, static_cast<unsigned>(offset));
}

// The header of a chunk or of a list: four characters, a size and, for a list, four more.
template <class Header>
std::optional<Header> ReadHeader(const Clip& clip, int64_t offset, const char* step,
                                 std::source_location where = std::source_location::current()) {
    const auto header = clip.Read<Header>(offset);
    if (!header) {
        // Tells which field the file ends in: with 4 to 7 bytes left the division gives 1, so the
        // id is there and the size is cut. Fewer bytes cut the id, and 8 to 11 cut a list's type,
        // both of which are characters.
        const bool inSize = (clip.size - offset) / int64_t{sizeof(FourCC)} == 1;
        LogFailure(step, inSize ? "read_long" : "read_chars", offset, where);
    }
    return header;
}

struct Chunk {
    int64_t offset;
    RiffChunkHeader header;
    FourCC type;  // the first characters of its data: a list's type, a stream's kind

    int64_t data() const { return offset + kChunkHeaderSize; }
    int64_t end() const { return data() + header.size; }
    bool IsList(FourCC listType) const { return header.id.IsIgnoringCase("LIST") && type.IsIgnoringCase(listType); }
};

std::optional<Chunk> ReadChunk(const Clip& clip, int64_t offset, const char* step) {
    const auto header = ReadHeader<RiffChunkHeader>(clip, offset, step);
    if (!header)
        return std::nullopt;
    // A chunk at the very end of the file may have no data to read. It still counts as a chunk,
    // with a default type.
    return Chunk{offset, *header, clip.Read<FourCC>(offset + kChunkHeaderSize).value_or(FourCC{})};
}

void ForEachInList(const Clip& clip, const Chunk& list, const char* step, auto visit) {
    for (int64_t offset = list.offset + kListHeaderSize; offset + kChunkHeaderSize <= list.end();) {
        const auto chunk = ReadChunk(clip, offset, step);
        // A chunk that reaches past its list ends the walk, as its size cannot be right. Those
        // already visited stay in the result.
        if (!chunk || chunk->end() > list.end())
            return;
        visit(*chunk);
        offset += RiffChunkSpan(chunk->header.size);
    }
}

// The first four characters of the data name the kind of stream, which selects the list to add to.
// The table holds references, so the header lands in the scan itself. Other kinds are passed over
// in silence.
void ScanStreamHeader(const Clip& clip, const Chunk& chunk, AviScan& scan) {
    const struct {
        FourCC kind;
        std::vector<Placed<AviStreamHeader>>& streams;
        const char* reading;
    } kinds[] = {{kAviVideoStream, scan.videoStreams, "video read_stream_header"},
                 {kAviAudioStream, scan.audioStreams, "audio read_stream_header"},
                 {kAviTextStream, scan.textStreams, "txts read_stream_header"}};

    for (const auto& [kind, streams, reading] : kinds) {
        if (!chunk.type.IsIgnoringCase(kind))
            continue;
        const auto header = clip.Read<AviStreamHeader>(chunk.data());
        // The whole struct must be readable from the file, but the chunk need only declare the
        // core. The fields after it may then hold bytes of whatever follows.
        if (header && chunk.header.size >= kAviStreamHeaderCore)
            streams.push_back({chunk.data(), *header});
        else
            LogFailure("parse_hdrl_list", reading, chunk.data());
    }
}

void ScanMainHeader(const Clip& clip, const Chunk& chunk, AviScan& scan) {
    const auto header = clip.Read<AviMainHeader>(chunk.data());
    if (header && chunk.header.size >= sizeof *header)
        scan.main = {chunk.data(), *header};
    else
        LogFailure("read_avi_header", "read_long", chunk.data());
}

// The main header lies directly in the header list, while each stream header is one level deeper,
// in a stream list of its own. If there are several main headers, the last valid one counts.
void ScanHeaders(const Clip& clip, const Chunk& hdrl, AviScan& scan) {
    ForEachInList(clip, hdrl, "parse_hdrl", [&](const Chunk& chunk) {
        if (chunk.header.id.IsIgnoringCase("avih"))
            ScanMainHeader(clip, chunk, scan);
        if (chunk.IsList("strl"))
            ForEachInList(clip, chunk, "parse_hdrl_list", [&](const Chunk& part) {
                if (part.header.id.IsIgnoringCase("strh"))
                    ScanStreamHeader(clip, part, scan);
            });
    });
}

struct MediaChunk {
    AviChunkName name;
    AviIndexEntry entry;

    int64_t end() const { return entry.offset + RiffChunkSpan(entry.size); }
};

// Nothing where the usable data ends.
std::optional<MediaChunk> ReadMediaChunk(const Clip& clip, int64_t offset) {
    const auto header = ReadHeader<RiffChunkHeader>(clip, offset, "parse_movi");
    const auto name = header ? AviChunkName::Of(*header) : std::nullopt;
    // The sum is made in 64 bits, so a huge size cannot wrap round and pass as one that fits.
    if (!name || offset + kChunkHeaderSize + header->size > clip.size)
        return std::nullopt;

    std::byte buffer[kAviKeyFrameProbe]{};
    // Only video data is read, and no more than the chunk holds. For the other media the entry is
    // made from zeros.
    const auto start = std::span(buffer).first(std::min<size_t>(sizeof buffer, header->size));
    if (name->media == AviMedia::Video && !clip.file.ReadAt(offset + kChunkHeaderSize, start))
        return std::nullopt;
    // The offset fits 32 bits: ScanMedia tests the first one, and each later one is the end of a
    // chunk that passed HasRoomFor.
    return MediaChunk{*name, AviIndexEntry::For(*name, static_cast<uint32_t>(offset), header->size, start)};
}

// Index, end and counters must move together, since the headers and the index are later written
// from them. The audio byte sum cannot overflow, because HasRoomFor keeps the whole file within 32
// bits.
void Keep(const MediaChunk& chunk, AviScan& scan) {
    scan.index.push_back(chunk.entry);
    scan.moviEnd = chunk.end();
    switch (chunk.name.media) {
    case AviMedia::Video: ++scan.videoChunks[chunk.name.stream]; break;
    case AviMedia::Audio: ++scan.audioChunks, scan.audioBytes += chunk.entry.size; break;
    case AviMedia::Text: ++scan.textChunks; break;
    }
}

// Whether the index has room for it, and the repaired file's sizes would still fit their 32 bits.
bool HasRoomFor(const MediaChunk& chunk, const AviScan& scan) {
    // The one added is the chunk being asked about. With 999 entries of 16 bytes kept, the index
    // would take 8 + 1000 * 16 = 16008 bytes.
    const int64_t indexSize = kChunkHeaderSize + (std::ssize(scan.index) + 1) * int64_t{sizeof(AviIndexEntry)};
    return scan.index.size() < kMostSamples && chunk.end() + indexSize + int64_t{sizeof(AviTrailer)} <= UINT32_MAX;
}

// The list's own size is of no use: it is written at the close. In a pre-allocated file a chunk that was only begun
// looks whole, so a chunk is kept only when a whole one follows it.
void ScanMedia(const Clip& clip, const Chunk& movi, AviScan& scan) {
    scan.moviOffset = movi.offset;
    scan.moviEnd = movi.offset + kListHeaderSize;
    auto chunk = scan.moviEnd <= UINT32_MAX ? ReadMediaChunk(clip, scan.moviEnd) : std::nullopt;
    // With whole chunks A, B and C followed by unusable data, A and B are kept and C is dropped.
    // The kept data then ends at C's start, where the new index will go.
    while (chunk && HasRoomFor(*chunk, scan)) {
        const auto next = ReadMediaChunk(clip, chunk->end());
        if (next)
            Keep(*chunk, scan);
        chunk = next;
    }
    Print("\nrecovery frame information\nvideo frame : %u\naudio frame : %u\ndata frame : %u\n\n",
          std::reduce(std::begin(scan.videoChunks), std::end(scan.videoChunks)), scan.audioChunks, scan.textChunks);
}

// The top-level chunks that may have size 0 without ending the scan. Any other empty one ends it,
// so a zero-filled stretch is not walked eight bytes at a time.
bool MayBeEmpty(FourCC id) {
    return id.IsIgnoringCase("JUNK") || id.IsIgnoringCase("PAD ") || id.IsIgnoringCase("idx1");
}

}  // namespace

std::optional<RiffListHeader> ReadAviStart(const Clip& clip) {
    const auto riff = ReadHeader<RiffListHeader>(clip, 0, "parse_riff");
    if (!riff)
        return std::nullopt;
    if (!riff->id.IsIgnoringCase("RIFF"))
        Print("Not a RIFF file.\n");
    else if (!riff->type.IsIgnoringCase("AVI "))
        Print("Not an AVI file.\n");
    else
        return riff;
    return std::nullopt;
}

AviScan ScanAvi(const Clip& clip) {
    AviScan scan;
    for (int64_t offset = kListHeaderSize; offset < clip.size - kChunkHeaderSize;) {
        const auto chunk = ReadChunk(clip, offset, "parse_riff");
        if (!chunk)
            break;
        // Sizes from 2^31 up turn negative here and end the scan, even for a media list.
        if (const auto size = static_cast<int32_t>(chunk->header.size); size < 0) {
            Print("[%s:%d] invalid chunk size (%d)\n", "parse_riff", __LINE__, size);
            break;
        }
        // Nothing behind the media list is looked at, so headers count only if they come before
        // it.
        if (chunk->IsList("movi")) {
            ScanMedia(clip, *chunk, scan);
            break;
        }
        if (chunk->IsList("hdrl"))
            ScanHeaders(clip, *chunk, scan);
        if (chunk->header.size == 0 && !MayBeEmpty(chunk->header.id))
            break;
        offset = chunk->end();
    }
    return scan;
}
