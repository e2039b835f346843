/*
 * Walks an unfinished recording from its first box to the last usable frame and collects the
 * tracks and samples on the way. ScanDescriptions turns the boxes behind ftyp into tracks until it
 * meets mdat; ScanFrames then goes from frame header to frame header and files the frames under
 * those tracks. Both work on one FramedFile, and the second needs the mdatOffset and the tracks
 * that the first leaves there. Wrong lengths are noted as corrections, not written.
 */
#include "tools/clipmend/mp4/framed_file.h"

#include "platform/os/log.h"

namespace {

constexpr int kMaxDescriptions = 29;
constexpr uint32_t kMaxFrameSize = 0xfffff;
constexpr int64_t kMaxFrameInterval = 999;
constexpr int64_t kMinBytesToSearch = 72;
constexpr int64_t kFrameHeaderSize = sizeof(FrameHeader);

// The box as it lies in the file. It may be shorter than 256 bytes: ScanDescriptions reads it into
// a zeroed record, so missing fields count as 0.
struct Description {
    BoxHeader box;
    uint32_t unused;
    FourCC codec;
    BigEndian32 fields[3];  // video: width, height, longest duration; sound: channels, sample rate, bits per sample
    BigEndian32 bitrate;
    BigEndian32 codecDataSize;
    std::byte codecData[220];
};
RECORD_SIZE(Description, 256);
RECORD_OFFSET(Description, codecData, 36);

constexpr FourCC kMp3CodecWord = "\0\0\0\x55";

struct VideoCodecWord {
    FourCC word;
    VideoCodec codec;
};
// The words are reversed: "1CVA" is AVC1. Which H.264 word is found matters later, as it picks the
// profile used when there is no SPS.
constexpr VideoCodecWord kVideoCodecWords[] = {{"1CVA", VideoCodec::H264Baseline},
                                               {"462H", VideoCodec::H264},
                                               {"562H", VideoCodec::H265},
                                               {"1VEH", VideoCodec::H265},
                                               {"CVEH", VideoCodec::H265}};

std::optional<Track> TrackOf(const Description& description) {
    const auto [first, second, third] = description.fields;
    const auto* video = std::ranges::find(kVideoCodecWords, description.codec, &VideoCodecWord::word);
    Track track;
    if (video != std::end(kVideoCodecWords))
        track = {.kind = TrackKind::Video, .videoCodec = video->codec, .width = first, .height = second};
    else if (description.codec == kMp3CodecWord && first != 0 && third != 0)
        track = {.kind = TrackKind::Audio, .channels = first, .sampleRate = second, .bitsPerSample = third};
    else
        return std::nullopt;

    track.bitrate = description.bitrate;
    // The size comes from the file, so it is capped at the 220 bytes that the record holds.
    track.codecData.assign(
        description.codecData,
        description.codecData + std::min<size_t>(description.codecDataSize, sizeof description.codecData));
    return track;
}

void AddTrack(std::vector<Track>& tracks, Track track) {
    // A later sound description replaces the earlier one, and sound goes to the front. Video
    // tracks keep the order of the file.
    if (track.kind == TrackKind::Audio)
        std::erase_if(tracks, [](const Track& other) { return other.kind == TrackKind::Audio; });
    tracks.insert(track.kind == TrackKind::Audio ? tracks.begin() : tracks.end(), std::move(track));
}

bool ScanDescriptions(const Clip& clip, FramedFile& file) {
    int64_t offset = kFtypSize;
    // The count runs from 0 to 29, so mdat may stand behind at most 29 descriptions.
    for (int descriptions = 0; descriptions <= kMaxDescriptions; ++descriptions) {
        const auto box = clip.Read<BoxHeader>(offset);
        if (box && box->type == "mdat") {
            file.mdatOffset = offset;
            return true;
        }
        Description description{};
        // A size of 0 would keep the walk at the same offset, and one above 256 would overrun the
        // record.
        if (!box || box->size < sizeof *box || box->size > sizeof description ||
            !clip.file.ReadAt(offset, std::as_writable_bytes(std::span(&description, 1)).first(box->size)))
            break;
        if (auto track = TrackOf(description))
            AddTrack(file.tracks, std::move(*track));
        file.lastDescription = offset;
        offset += box->size;
    }
    Print("There's no 'mdat' box!\n");
    return false;
}

std::optional<FrameHeader> ReadFrameHeader(const Clip& clip, int64_t offset) {
    const auto header = clip.Read<FrameHeader>(offset);
    if (header && header->mark == kFrameMark)
        return header;
    // Reading the mark alone tells the cases apart: nothing left to read, other data, or a frame
    // header that is cut short.
    const auto mark = clip.Read<FourCC>(offset);
    Print(!mark                ? "End of file! (1)\n"
          : mark != kFrameMark ? "End of stream! (No more stream)\n"
                               : "End of file! (2)\n");
    return std::nullopt;
}

// How far it is from `data` to the next frame header. The steps are small, as the header is mostly near.
std::optional<uint32_t> DistanceToNextFrame(const Clip& clip, int64_t data) {
    const std::string_view mark(kFrameMark.chars, sizeof kFrameMark);
    const int64_t reach = std::min<int64_t>(clip.size - data, kMaxFrameSize + mark.size());
    if (reach < kMinBytesToSearch)
        return std::nullopt;

    char buffer[4096];
    // The blocks overlap by three bytes, 4096 read and 4093 advanced, so a mark that straddles two
    // blocks is whole in the second.
    for (int64_t at = 0; at < reach; at += sizeof buffer - (mark.size() - 1)) {
        const auto block = std::span(buffer).first(std::min<int64_t>(sizeof buffer, reach - at));
        if (!clip.file.ReadAt(data + at, std::as_writable_bytes(block)))
            break;
        // A mark right at `data` would make the frame empty, so it counts as not found.
        if (const size_t found = std::string_view(block.data(), block.size()).find(mark); found != mark.npos)
            return at + found > 0 ? std::optional<uint32_t>(at + found) : std::nullopt;
    }
    return std::nullopt;
}

// Nothing when the frame is not all there.
std::optional<uint32_t> TrueFrameSize(const Clip& clip, const FrameHeader& header, int64_t data) {
    std::optional<uint32_t> size = header.size;
    if (*size > kMaxFrameSize) {
        Print(YELLOW "What? FrameLen is too big! (%d)" PLAIN "\n", static_cast<int>(*size));
        if (size = DistanceToNextFrame(clip, data); !size)
            return std::nullopt;
        Print("Fixing correct size... (%d)\n", static_cast<int>(*size));
    }

    // A frame that ends exactly at the end of the file gets the warning but is kept. The other
    // limit is there because samples hold their offsets in 32 bits.
    const int64_t end = data + *size;
    if (end >= clip.size)
        Print(YELLOW "What? File size is over! (%d > max:%d)" PLAIN "\n", static_cast<int>(end),
              static_cast<int>(clip.size));
    return end <= std::min<int64_t>(clip.size, UINT32_MAX) ? size : std::nullopt;
}

bool FollowsOn(uint32_t previousTime, uint32_t time) {
    // Widened to 64 bits, so that a step backwards doesn't wrap. After 5000, the times 4001 and
    // 5999 pass and 6000 ends the scan. A previous time of 0 accepts any time, which lets the
    // first frame in.
    const int64_t interval = std::abs(int64_t{time} - previousTime);
    if (previousTime == 0 || interval <= kMaxFrameInterval)
        return true;
    Print(YELLOW "What? FrameCTS interval is too long! (%llu), Quit!" PLAIN "\n",
          static_cast<unsigned long long>(interval));
    return false;
}

void AddSample(FramedFile& file, const FrameHeader& header, int64_t data, uint32_t size) {
    const TrackKind kind{uint32_t{header.kind}};
    const auto match = std::ranges::find(file.tracks, kind, &Track::kind);
    // A frame of an unknown kind, or of a kind without a track, goes to the last track, which is
    // the text track. The tally below still follows the kind in the header.
    Track& track = match != file.tracks.end() ? *match : file.tracks.back();
    if (track.samples.empty())
        track.firstTime = header.time;
    // From the start of the first sample to the end of this one: a first time of 1000 and a frame
    // at 3000 that lasts 40 give 2040.
    track.duration = header.time + header.duration - track.firstTime;
    track.samples.push_back({.offset = static_cast<uint32_t>(data),
                             .size = size,
                             .duration = header.duration,
                             .key = track.kind == TrackKind::Video && header.key != 0});

    FramedFile::Tally& tally = kind == TrackKind::Video   ? file.video
                               : kind == TrackKind::Audio ? file.audio
                                                          : file.text;
    ++tally.frames;
    tally.duration += header.duration;
}

size_t Samples(const FramedFile& file) { return file.video.frames + file.audio.frames + file.text.frames; }

void ScanFrames(const Clip& clip, FramedFile& file) {
    // This moves on only when a frame is accepted, so in the end it stands just behind the last
    // good frame, where the movie box will go.
    file.mdatEnd = file.mdatOffset + int64_t{sizeof(BoxHeader)};
    for (uint32_t previousTime = 0; file.mdatEnd < clip.size && Samples(file) < kMostSamples;) {
        const auto header = ReadFrameHeader(clip, file.mdatEnd);
        if (!header || !FollowsOn(previousTime, header->time))
            return;
        const int64_t data = file.mdatEnd + kFrameHeaderSize;
        const auto size = TrueFrameSize(clip, *header, data);
        const bool video = TrackKind{uint32_t{header->kind}} == TrackKind::Video;
        // Comes before the corrections, so that none is noted for a rejected frame. A video sample
        // also needs room for its four-byte length, or the subtraction below would wrap.
        if (!size || (video && *size < sizeof(BigEndian32)))
            return;

        if (*size != header->size)
            file.corrections.push_back({file.mdatEnd + int64_t{offsetof(FrameHeader, size)}, *size});
        // A video sample is one NAL unit behind its length.
        if (const uint32_t unitSize = *size - sizeof(BigEndian32); video && clip.Read<BigEndian32>(data) != unitSize)
            file.corrections.push_back({data, unitSize});

        AddSample(file, *header, data, *size);
        previousTime = header->time;
        file.mdatEnd = data + *size;
    }
}

}  // namespace

std::optional<FramedFile> ScanFramedFile(const Clip& clip) {
    FramedFile file;
    const auto start = clip.Read<BoxHeader>(0);
    if (!start || start->type != "ftyp" || !ScanDescriptions(clip, file) || file.tracks.empty())
        return std::nullopt;
    // Added after the check for an empty list, which it would defeat. It has to be last, as
    // AddSample falls back on the last track.
    file.tracks.push_back({.kind = TrackKind::Text});
    ScanFrames(clip, file);
    return file;
}
