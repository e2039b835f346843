/*
 * Turns an unfinished AVI into a closed one, in place. The start of the file and the good-file
 * check come first, and a good file or a test run ends there without a write. Otherwise a scan
 * gathers headers, chunk counts and index entries in memory, and the writing steps draw on that
 * result. Stream and main headers, list size, index and trailer are written in turn, then what
 * follows is covered or cut. The RIFF size goes in last, after a sync.
 */
#include "tools/clipmend/avi_repair.h"

#include <unistd.h>

#include <algorithm>
#include <cinttypes>

#include "common/user_data.h"
#include "platform/os/log.h"
#include "tools/clipmend/avi_scan.h"

namespace {

constexpr int64_t kChunkHeaderSize = sizeof(RiffChunkHeader);
constexpr int64_t kLongestUncoveredTail = 128;

// Only prints; the outcome does not depend on it. The tests run from least to most readable: no
// valid offset, no four characters, no whole chunk header, no whole trailer, and last a trailer
// whose path does not fit. The first that matches is reported.
void ExplainDamage(const Clip& clip, uint32_t riffSize) {
    const int64_t offset = AviTrailerOffset(riffSize);
    const auto id = clip.Read<FourCC>(offset);
    const auto trailer = clip.Read<AviTrailer>(offset);
    const std::string text = trailer ? trailer->path.str() : "";

    if (offset < 0)
        Print("Could not seek to offset(%d)\n", static_cast<int>(offset));
    else if (!id)
        Print("read_chars failed. is a broken file.\n");
    else if (!clip.Read<RiffChunkHeader>(offset))
        Print("read_long failed. is a broken file.\n");
    else if (!trailer || !id->IsIgnoringCase("JUNK"))
        Print("invalid chunk offset or invalid file. is a broken file.\n");
    else if (IsCardPath(clip.path))
        Print("file path is not same. is a broken file. in(%s) f(%s)\n", clip.path.c_str(), text.c_str());
    else if (text.find('/') == std::string::npos)
        Print("file path is not same. is a broken file.\n");
    else
        Print("file name is not same. is a broken file. in(%s) f(%s)\n", std::string(RecordingName(clip.path)).c_str(),
              std::string(RecordingName(text)).c_str());
}

// Runs before any write, so a refusal leaves the file as it was. The header writer relies on it
// for a main header, a first video stream and stream numbers within the chunk counters.
bool IsRepairable(const AviScan& scan) {
    if (!scan.main || scan.videoStreams.empty() || scan.videoChunks[0] == 0) {
        Print("invalid movi parsing data\n");
        return false;
    }
    for (int stream = 1; stream < std::ssize(scan.videoStreams); ++stream) {
        // The range test must come first, as it keeps the counter lookup inside its array.
        if (stream > kAviLastStream || scan.videoChunks[stream] == 0) {
            Print("ch[%d] has no video!\n", stream);
            return false;
        }
    }
    return true;
}

// The samples a second of video at which the recorder wrote its text: its own rate while recording, one a kept frame in
// a time-lapse. The counts tell which, so the text lasts as long as the video, as in a recording that was closed.
uint32_t TextRate(const AviScan& scan) {
    const AviStreamHeader& video = scan.videoStreams.front().header;
    const uint64_t videoUnits = uint64_t{scan.videoChunks[0]} * video.scale;
    if (video.rate == 0 || videoUnits == 0)
        return kUserDataRate;
    // Adding half the divisor rounds to the nearest whole rate. For 300 frames at rate 30 and
    // scale 1 with 100 text chunks, (100 * 30 + 150) / 300 gives 10 samples a second.
    const uint64_t samplesAtRate = uint64_t{scan.textChunks} * video.rate;
    return static_cast<uint32_t>(std::clamp<uint64_t>((samplesAtRate + videoUnits / 2) / videoUnits, 1, UINT32_MAX));
}

bool WriteHeaders(const Clip& clip, AviScan& scan) {
    AviMainHeader& main = scan.main->header;
    main.flags = kAviHasIndex | kAviInterleaved;
    main.totalFrames = scan.videoChunks[0];
    // Counts video streams that have chunks, plus one each for audio and text if present: two
    // cameras with sound and no text make 3.
    main.streams =
        std::ranges::count_if(scan.videoChunks, std::identity{}) + (scan.audioChunks > 0) + (scan.textChunks > 0);

    for (int stream = 0; auto& video : scan.videoStreams)
        video.header.length = scan.videoChunks[stream++];
    for (auto& audio : scan.audioStreams)
        audio.header.length = scan.audioBytes / kAviAudioSampleBytes;
    for (auto& [offset, text] : scan.textStreams) {
        text.scale = 1;
        text.rate = TextRate(scan);
        text.start = 0;
        text.length = scan.textChunks;
    }

    // Only the core of each stream header is written back. A shorter header may end there, and
    // writing the whole struct would then run over the chunk behind it.
    for (const auto* streams : {&scan.videoStreams, &scan.audioStreams, &scan.textStreams})
        for (const auto& [offset, header] : *streams)
            if (!clip.file.WriteAt(offset, BytesOf(header).first(kAviStreamHeaderCore)))
                return false;
    return clip.Write(scan.main->offset, main);
}

// A repair cannot vouch for the media, and a digest of the whole recording would make the rest look tampered with.
bool ClearDigest(const Clip& clip, const AviScan& scan) {
    const AviDigestChunk blank;
    const int64_t offset = scan.moviOffset - int64_t{sizeof blank};
    // The digest is looked for directly in front of the media list. If another chunk is there, or
    // nothing can be read, there is nothing to clear and the repair goes on.
    const auto found = clip.Read<RiffChunkHeader>(offset);
    return !found || found->id != blank.header.id || found->size != blank.header.size || clip.Write(offset, blank);
}

// The new end of the recording.
std::optional<int64_t> WriteIndexAndTrailer(const Clip& clip, const AviScan& scan, const AviTrailer& trailer) {
    const Bytes index = std::as_bytes(std::span(scan.index));
    // A list's size leaves out its own id and size fields. With the list at 4096 and its end at
    // 10240, the size is 6136; an index of 160 bytes then puts the trailer at 10240 + 8 + 160 =
    // 10408.
    const auto moviSize = static_cast<uint32_t>(scan.moviEnd - scan.moviOffset - kChunkHeaderSize);
    const int64_t indexEnd = scan.moviEnd + kChunkHeaderSize + std::ssize(index);

    if (clip.Write(scan.moviOffset, RiffListHeader{.size = moviSize, .type = "movi"}) &&
        clip.Write(scan.moviEnd, RiffChunkHeader{"idx1", static_cast<uint32_t>(index.size())}) &&
        clip.file.WriteAt(scan.moviEnd + kChunkHeaderSize, index) && clip.Write(indexEnd, trailer))
        return indexEnd + int64_t{sizeof trailer};
    return std::nullopt;
}

// A new end of 900000 in a file of 1000000 bytes leaves a tail of 100000, covered by a JUNK chunk
// of size 99992. A short tail stays as it is, and a negative one means that the file has grown
// past its old size.
bool CoverTail(const Clip& clip, int64_t end) {
    const int64_t tail = clip.size - end;
    const auto size = static_cast<uint32_t>(std::min<int64_t>(tail - kChunkHeaderSize, UINT32_MAX));
    return tail <= kLongestUncoveredTail || clip.Write(end, RiffChunkHeader{"JUNK", size});
}

bool CutTail(const Clip& clip, int64_t end) {
    const int result = ftruncate(clip.file.get(), end);
    Print("recovery truncate. path:%s size:%" PRId64 " ret:%d\n", clip.path.c_str(), end, result);
    return result == 0;
}

bool Rebuild(const Clip& clip, AviScan& scan) {
    AviTrailer trailer = AviTrailer::For(clip.path);
    trailer.MarkRepaired();
    // Checked ahead of the first write, so a path that does not fit costs the recording nothing.
    if (!AviTrailerNames(trailer.path.str(), clip.path)) {
        Print("file path is too long for the trailer.\n");
        return false;
    }

    Print("Start\nStart 1\n");
    if (!ClearDigest(clip, scan) || !WriteHeaders(clip, scan))
        return false;
    const auto end = WriteIndexAndTrailer(clip, scan, trailer);
    // The size at the start of the file is what leads to the trailer, so it changes only once all
    // the rest has been synced. It stops at the trailer and leaves a covering JUNK chunk outside
    // the RIFF.
    return end && (clip.cutTail ? CutTail(clip, *end) : CoverTail(clip, *end)) && clip.Sync() &&
           clip.Write(offsetof(RiffListHeader, size), static_cast<uint32_t>(*end - kChunkHeaderSize));
}

}  // namespace

bool RepairAvi(const Clip& clip) {
    const auto riff = ReadAviStart(clip);
    if (!riff)
        return false;
    Print("This is a AVI file.\n");

    if (IsGoodAvi(clip.reader(), clip.path)) {
        Print("This is a good file\n");
        return true;
    }
    ExplainDamage(clip, riff->size);
    if (clip.testOnly) {
        Print("Test mode. This is a bad file\n");
        return false;
    }

    AviScan scan = ScanAvi(clip);
    Print("parse done\n");
    if (!IsRepairable(scan) || !Rebuild(clip, scan))
        return false;
    Print("recovery done\n");
    return true;
}
