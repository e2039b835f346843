/*
 * Tells whether an MP4 is whole and, if not, gives it a movie box. RecoverMp4 first asks
 * IsComplete, which walks the boxes with FindBox; an unfinished file goes through ScanFramedFile
 * and then Rebuild, the step that writes. The new box goes right behind the last good frame, and a
 * free box covers what is left of the old data.
 */
#include "tools/clipmend/mp4/recover_mp4.h"

#include "platform/os/log.h"
#include "tools/clipmend/mp4/framed_file.h"
#include "tools/clipmend/mp4/moov.h"

namespace {

constexpr int64_t kBoxHeaderSize = sizeof(BoxHeader);

struct Range {
    int64_t begin, end;
};

// What the first box of that type holds, if it and all before it are whole.
std::optional<Range> FindBox(const Clip& clip, Range within, FourCC type) {
    constexpr uint32_t kSizeToTheEnd = 0, kSizeFollows = 1;
    for (int64_t offset = within.begin; const auto box = clip.Read<BoxHeader>(offset);) {
        int64_t content = offset + kBoxHeaderSize;
        int64_t size = box->size;
        if (size == kSizeFollows) {
            size = static_cast<int64_t>(__builtin_bswap64(clip.Read<uint64_t>(content).value_or(0)));
            content += sizeof(uint64_t);
        } else if (size == kSizeToTheEnd && box->type == "mdat") {
            // Just mdat may run to the end. A movie box of size 0, as Rebuild leaves it until
            // late, fails the next check, so the file still counts as unfinished.
            size = within.end - offset;
        }
        // Compared with what is left rather than added to the offset, so that a huge 64-bit size
        // can't overflow.
        if (size < content - offset || size > within.end - offset)
            break;
        if (box->type == type)
            return Range{content, offset + size};
        offset += size;
    }
    return std::nullopt;
}

bool IsComplete(const Clip& clip) {
    const Range file{0, clip.size};
    const auto moov = FindBox(clip, file, "moov");
    return moov && FindBox(clip, *moov, "trak") && FindBox(clip, file, "mdat");
}

bool CoverTail(const Clip& clip, int64_t end) {
    // At least a box header is written: with 3 bytes left, the box has size 8 and reaches 5 bytes
    // past the old end.
    const auto size = static_cast<uint32_t>(std::clamp<int64_t>(clip.size - end, kBoxHeaderSize, UINT32_MAX));
    return clip.size <= end || clip.Write(end, BoxHeader{size, "free"});
}

// It goes over the end of the last description, which only an unfinished file needs.
bool MarkRepaired(const Clip& clip, const FramedFile& file) {
    constexpr std::string_view kMark = "repair";
    const int64_t offset = file.mdatOffset - std::ssize(kMark);
    // If the mark would touch the header of the last description, it is left out, and that counts
    // as success.
    return offset < file.lastDescription + kBoxHeaderSize || clip.file.WriteAt(offset, std::as_bytes(std::span(kMark)));
}

// The movie box gets its size last: until then the file stays an unfinished one.
bool Rebuild(const Clip& clip, const FramedFile& file) {
    for (const auto& [offset, value] : file.corrections)
        if (!clip.Write(offset, value))
            return false;

    const BoxWriter moov = BuildMoov(file.tracks);
    const Bytes moovSize = moov.bytes().first(sizeof(BigEndian32));
    // The chain stops at the first failure. The 0 goes in before the content of the movie box, and
    // the first sync comes between that content and its size. The mark is last because it damages
    // a description that another scan might need.
    return clip.Write(0, BigEndian32(kFtypSize)) && clip.Write(file.mdatEnd, BigEndian32(0)) &&
           clip.file.WriteAt(file.mdatEnd + std::ssize(moovSize), moov.bytes().subspan(moovSize.size())) &&
           CoverTail(clip, file.mdatEnd + std::ssize(moov.bytes())) &&
           clip.Write(file.mdatOffset, BigEndian32(file.mdatEnd - file.mdatOffset)) && clip.Sync() &&
           clip.file.WriteAt(file.mdatEnd, moovSize) && clip.Sync() && MarkRepaired(clip, file);
}

void PrintTally(const char* name, FramedFile::Tally tally) {
    if (tally.frames > 0)
        Print("  %s: frames(%u), duration(%ums)\n", name, tally.frames, tally.duration);
}

}  // namespace

// A file that starts with mdat or moov passes here but can't be rebuilt, as ScanFramedFile wants
// ftyp first.
bool IsMp4(const Clip& clip) {
    const auto box = clip.Read<BoxHeader>(0);
    return box && (box->type == "ftyp" || box->type == "mdat" || box->type == "moov");
}

bool RecoverMp4(const Clip& clip) {
    if (IsComplete(clip)) {
        Print("This is a good file\n");
        return true;
    }
    if (clip.testOnly) {
        Print("Test mode. This is a bad file\n");
        return false;
    }

    const auto file = ScanFramedFile(clip);
    // A scan can succeed without finding a single frame; the file is then left untouched.
    if (!file || std::ranges::all_of(file->tracks, [](const Track& track) { return track.samples.empty(); }) ||
        !Rebuild(clip, *file))
        return false;
    PrintTally("Video", file->video);
    PrintTally("Aideo", file->audio);
    PrintTally("Text ", file->text);
    return true;
}
