/*
 * Builds the movie box in memory from the tracks and samples of the scan. BuildMoov writes the
 * general headers and a trak for each track with samples; the functions above it fill the nested
 * levels, and InfoOf picks by kind what differs between video, sound and text. The lambdas append
 * to the same BoxWriter, so the order of the calls is the order in the file. Times go in
 * unchanged, as the timescale of 1000 counts milliseconds.
 */
#include "tools/clipmend/mp4/moov.h"

#include "tools/clipmend/mp4/parameter_sets.h"

namespace {

constexpr uint32_t kTimescale = 1000;
constexpr uint32_t kFullVolume = 0x0100;
constexpr uint32_t kTrackEnabled = 1;
constexpr uint32_t kDataInThisFile = 1;
// "und" in three groups of five bits, with a = 1: 21, 14 and 4.
constexpr uint32_t kUndeterminedLanguage = 0x55c4;
constexpr size_t kTimesSize = 8;  // of creation and of modification

// 16.16 fixed point: 72 becomes 0x00480000. The value has to be below 65536, as higher bits are
// shifted out.
constexpr uint32_t Fixed16(uint32_t value) { return value << 16; }

constexpr uint8_t kObjectDescriptor[] = {0x10, 0x13, 0x00, 0x4f, 0xff, 0xff, 0x01, 0x03, 0xff, 0x0e, 0x04,
                                         0x00, 0x00, 0x00, 0x01, 0x0e, 0x04, 0x00, 0x00, 0x00, 0x02};

// Nine words, row by row. The first two ones on the diagonal are 16.16, but the last is 2.30,
// hence 1 << 30.
void WriteUnityMatrix(BoxWriter& out) { out.U32(Fixed16(1)).Zeros(12).U32(Fixed16(1)).Zeros(12).U32(1 << 30); }

// ISO/IEC 14496-1: a tag, the length in groups of seven bits, the content.
void WriteDescriptor(BoxWriter& out, uint8_t tag, Bytes content) {
    constexpr uint32_t kMoreFollows = 0x80;
    out.U8(tag);
    // A content of 200 bytes gets the length 0x81 0x48, as 200 = 1 * 128 + 72. Two groups reach
    // 16383, far more than 220 bytes of codec data and the fields around them need.
    if (content.size() >= kMoreFollows)
        out.U8(kMoreFollows | content.size() >> 7);
    out.U8(content.size() % kMoreFollows).Raw(content);
}

// Descriptors nest, and a length stands before its content. So the inner ones are finished in
// writers of their own and then copied outwards.
void WriteEsds(BoxWriter& out, const Track& track, uint8_t objectType, uint8_t streamType) {
    enum Tag : uint8_t { kStream = 3, kDecoderConfig = 4, kDecoderSpecific = 5, kSyncLayer = 6 };
    constexpr uint8_t kMp4SyncLayer = 2;

    BoxWriter config, stream;
    // The stream type fills the upper six bits, and the lowest bit is a reserved one: 5 becomes
    // 0x15. The bitrate serves as both maximum and average.
    config.U8(objectType).U8(streamType << 2 | 1).Zeros(3).U32(track.bitrate).U32(track.bitrate);
    if (!track.codecData.empty())
        WriteDescriptor(config, kDecoderSpecific, track.codecData);
    stream.Zeros(3);  // its id and flags
    WriteDescriptor(stream, kDecoderConfig, config.bytes());
    WriteDescriptor(stream, kSyncLayer, BytesOf(kMp4SyncLayer));
    out.FullBox("esds", 0, [&] { WriteDescriptor(out, kStream, stream.bytes()); });
}

// The index 1 refers to the single entry that WriteMedia puts into dref.
void WriteSampleEntry(BoxWriter& out, FourCC format, auto fill) {
    out.Box(format, [&] { out.Zeros(6).U16(kDataInThisFile), fill(); });
}

void WriteVideoEntry(BoxWriter& out, const Track& track) {
    constexpr uint32_t kDpi = 72, kFramesPerSample = 1, kDepth = 24, kNoColourTable = 0xffff, kDecoderBuffer = 22017;
    constexpr uint8_t kBaselineProfile = 66, kMainProfile = 77;
    constexpr size_t kCompressorNameSize = 32;

    const bool hevc = track.videoCodec == VideoCodec::H265;
    WriteSampleEntry(out, hevc ? "hev1" : "avc1", [&] {
        out.Zeros(16).U16(track.width).U16(track.height).U32(Fixed16(kDpi)).U32(Fixed16(kDpi)).Zeros(4);
        out.U16(kFramesPerSample).Zeros(kCompressorNameSize).U16(kDepth).U16(kNoColourTable);
        if (hevc) {
            out.Box("hvcC", [&] { WriteHevcConfiguration(out, track.codecData); });
            return;
        }
        // Comes into play when the codec data has no SPS to take the profile from.
        const uint8_t hint = track.videoCodec == VideoCodec::H264Baseline ? kBaselineProfile : kMainProfile;
        out.Box("avcC", [&] { WriteAvcConfiguration(out, track.codecData, hint); });
        out.Box("btrt", [&] { out.U32(kDecoderBuffer).U32(track.bitrate).U32(track.bitrate); });
    });
}

void WriteAudioEntry(BoxWriter& out, const Track& track) {
    constexpr uint8_t kMp3Object = 0x6b, kAudioStream = 5;
    WriteSampleEntry(out, "mp4a", [&] {
        out.Zeros(8).U16(track.channels).U16(track.bitsPerSample).Zeros(4).U32(Fixed16(track.sampleRate));
        WriteEsds(out, track, kMp3Object, kAudioStream);
    });
}

void WriteTextEntry(BoxWriter& out, const Track& track) {
    WriteSampleEntry(out, "mp4s", [&] { WriteEsds(out, track, 0, 0); });
}

struct KindInfo {
    FourCC handler, name;
    FourCC mediaHeader;
    size_t mediaHeaderSize;
    void (*writeEntry)(BoxWriter&, const Track&);
};

KindInfo InfoOf(TrackKind kind) {
    switch (kind) {
    case TrackKind::Video: return {"vide", "vide", "vmhd", 8, WriteVideoEntry};
    case TrackKind::Audio: return {"soun", "soun", "smhd", 4, WriteAudioEntry};
    case TrackKind::Text: break;
    }
    return {"tvxt", kTextCodecWord, "nmhd", 0, WriteTextEntry};
}

void WriteSizes(BoxWriter& out, std::span<const Sample> samples) {
    // There must be a sample; BuildMoov leaves out the tracks without one.
    const uint32_t first = samples[0].size;
    // A size other than 0 holds for all samples, and no list follows. Three samples of 10 give 10,
    // 3; the sizes 10, 10, 12 give 0, 3, 10, 10, 12. Samples that are all empty need the list too,
    // since a 0 announces one.
    const bool uniform = first != 0 && std::ranges::count(samples, first, &Sample::size) == std::ssize(samples);
    out.U32(uniform ? first : 0).U32(samples.size());
    if (!uniform)
        for (const Sample& sample : samples)
            out.U32(sample.size);
}

// A frame header tells the time since the frame before it, so each sample lasts as long as its successor says.
void WriteTimes(BoxWriter& out, std::span<const Sample> samples) {
    struct Run {
        uint32_t count, duration;
    };
    std::vector<Run> runs;
    // Durations of 0, 40, 40, 33 in the headers give two samples of 40 and two of 33: the first
    // value is dropped, and the last sample, which has no successor, takes its own.
    for (size_t next = 1; next <= samples.size(); ++next) {
        const uint32_t duration = samples[std::min(next, samples.size() - 1)].duration;
        if (runs.empty() || runs.back().duration != duration)
            runs.push_back({0, duration});
        ++runs.back().count;
    }
    out.U32(runs.size());
    for (const Run& run : runs)
        out.U32(run.count).U32(run.duration);
}

void WriteSampleTables(BoxWriter& out, const Track& track) {
    const std::span samples = track.samples;
    out.FullBox("stsd", 0, [&] { InfoOf(track.kind).writeEntry(out.U32(1), track); });
    out.FullBox("stsz", 0, [&] { WriteSizes(out, samples); });
    out.FullBox("stts", 0, [&] { WriteTimes(out, samples); });
    out.FullBox("stsc", 0, [&] { out.U32(1).U32(1).U32(1).U32(1); });  // every sample is a chunk of its own
    // The offsets point behind the frame headers, so a player never sees those. With one sample to
    // a chunk, the sample offsets serve as chunk offsets.
    out.FullBox("stco", 0, [&] {
        out.U32(samples.size());
        for (const Sample& sample : samples)
            out.U32(sample.offset);
    });

    // Without stss, every sample counts as a key frame. That suits sound and text, whose samples
    // never have the flag set.
    const auto keyFrames = std::ranges::count_if(samples, &Sample::key);
    if (keyFrames == 0)
        return;
    out.FullBox("stss", 0, [&] {
        out.U32(keyFrames);
        for (size_t i = 0; i < samples.size(); ++i)
            if (samples[i].key)
                out.U32(i + 1);
    });
}

void WriteMedia(BoxWriter& out, const Track& track) {
    const KindInfo info = InfoOf(track.kind);
    out.FullBox("mdhd", 0,
                [&] { out.Zeros(kTimesSize).U32(kTimescale).U32(track.duration).U16(kUndeterminedLanguage).Zeros(2); });
    out.FullBox("hdlr", 0, [&] { out.Zeros(4).Tag(info.handler).Zeros(12).Tag(info.name).U8('\0'); });
    out.Box("minf", [&] {
        out.FullBox(info.mediaHeader, 0, [&] { out.Zeros(info.mediaHeaderSize); });
        // The flag says that the media is in this same file, so the box carries no address.
        out.Box("dinf", [&] { out.FullBox("dref", 0, [&] { out.U32(1).FullBox("url ", kDataInThisFile, [] {}); }); });
        out.Box("stbl", [&] { WriteSampleTables(out, track); });
    });
}

void WriteTrack(BoxWriter& out, const Track& track, uint32_t number) {
    out.FullBox("tkhd", kTrackEnabled, [&] {
        out.Zeros(kTimesSize).U32(number).Zeros(4).U32(track.duration).Zeros(12);
        out.U16(track.kind == TrackKind::Audio ? kFullVolume : 0).Zeros(2);
        WriteUnityMatrix(out);
        out.U32(Fixed16(track.width)).U32(Fixed16(track.height));
    });
    out.Box("mdia", [&] { WriteMedia(out, track); });
}

}  // namespace

BoxWriter BuildMoov(std::span<const Track> tracks) {
    BoxWriter out;
    out.Box("moov", [&] {
        out.FullBox("mvhd", 0, [&] {
            // The movie is as long as its longest track. The list must not be empty; the text
            // track that the scan adds ensures that.
            out.Zeros(kTimesSize).U32(kTimescale).U32(std::ranges::max_element(tracks, {}, &Track::duration)->duration);
            out.U32(Fixed16(1)).U16(kFullVolume).Zeros(10);
            WriteUnityMatrix(out);
            out.Zeros(24).U32(tracks.size() + 1);
        });
        out.FullBox("iods", 0, [&] { out.Raw(std::as_bytes(std::span(kObjectDescriptor))); });
        // The number is the place in the list. If of sound, video and text only video has samples,
        // there is one trak with the number 2, and mvhd names 4 as the next free number.
        for (size_t i = 0; i < tracks.size(); ++i)
            if (!tracks[i].samples.empty())
                out.Box("trak", [&] { WriteTrack(out, tracks[i], i + 1); });
    });
    return out;
}
