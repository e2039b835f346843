/*
 * Builds the bytes that open an AVI from the inside out, since a list's header holds the size of
 * content that must be complete first. MakeAviHeader() joins the stream headers, the descriptive
 * texts, a digest chunk and the bare opening of the movi list, whose chunks follow in the file.
 * The format decides which streams and texts there are, while the totals only fill fields of fixed
 * size. So a header made again with the final totals fits exactly over the first one.
 */
#include "platform/media/avi/avi_header.h"

namespace media {
namespace {

using Block = std::vector<std::byte>;

constexpr FourCC kH264 = "H264";
constexpr uint32_t kMicrosecondsPerSecond = 1'000'000;

void AppendList(Block& to, FourCC type, const Block& content, FourCC id = "LIST") {
    Append(to, BytesOf(RiffListHeader{id, static_cast<uint32_t>(sizeof type + content.size()), type}));
    Append(to, content);
}

void AppendStream(Block& to, const AviStreamHeader& header, Bytes format) {
    Block stream;
    AppendChunk(stream, "strh", BytesOf(header));
    AppendChunk(stream, "strf", format);
    AppendList(to, "strl", stream);
}

void AppendVideo(Block& to, const AviFormat& format, const AviTotals& totals) {
    const auto [width, height] = format.size;
    AppendStream(
        to,
        {.kind = kAviVideoStream,
         .handler = kH264,
         .scale = 1,
         .rate = static_cast<uint32_t>(format.fps),
         .length = totals.frames,
         .suggestedBufferSize = totals.largestChunk,
         .right = static_cast<int16_t>(width),
         .bottom = static_cast<int16_t>(height)},
        BytesOf(AviBitmapFormat{.width = width, .height = height, .planes = 1, .bitCount = 24, .compression = kH264}));
}

void AppendSound(Block& to, const AviFormat& format, const AviTotals& totals) {
    const uint32_t rate = format.sampleRate;
    // One sample of all channels together. It divides the byte count, so there must be at least
    // one channel.
    const uint16_t sampleBytes = format.SampleBytes();
    AppendStream(to,
                 {.kind = kAviAudioStream,
                  .scale = 1,
                  .rate = rate,
                  .length = totals.soundBytes / sampleBytes,
                  .sampleSize = sampleBytes},
                 BytesOf(AviWaveFormat{.channels = static_cast<uint16_t>(format.channels),
                                       .samplesPerSecond = rate,
                                       .bytesPerSecond = rate * sampleBytes,
                                       .blockAlign = sampleBytes,
                                       .bitsPerSample = 8 * kAviAudioSampleBytes}));
}

// The samples come on another clock than the frames, so in the end they are spread over the length of the video.
void AppendText(Block& to, const AviFormat& format, const AviTotals& totals) {
    // A stream lasts its length times scale over rate. With 50 texts and 300 frames at 30 fps that
    // is 50 times 300 over 1500, or 10 seconds, as long as the video. If either count is 0, scale
    // or rate would be 0 too, so the expected rate is used.
    const bool counted = totals.texts > 0 && totals.frames > 0;
    AppendStream(to,
                 {.kind = kAviTextStream,
                  .scale = counted ? totals.frames : 1,
                  .rate = counted ? totals.texts * format.fps : format.textRate,
                  .length = totals.texts},
                 BytesOf(AviBitmapFormat{}));
}

Block StreamHeaders(const AviFormat& format, const AviTotals& totals) {
    Block headers;
    AppendChunk(headers, "avih",
                BytesOf(AviMainHeader{.microsecondsPerFrame = kMicrosecondsPerSecond / format.fps,
                                      .flags = kAviInterleaved | (totals.frames > 0 ? kAviHasIndex : 0),
                                      .totalFrames = totals.frames,
                                      .streams = 1u + (format.sampleRate > 0) + (format.textRate > 0),
                                      .suggestedBufferSize = totals.largestChunk,
                                      .width = static_cast<uint32_t>(format.size.width),
                                      .height = static_cast<uint32_t>(format.size.height)}));
    // The order in which the streams are added gives them their numbers, which NameOf() has to
    // match.
    AppendVideo(headers, format, totals);
    if (format.sampleRate > 0)
        AppendSound(headers, format, totals);
    if (format.textRate > 0)
        AppendText(headers, format, totals);
    return headers;
}

Block Info(const AviFormat& format) {
    Block info;
    const auto add = [&](FourCC id, const std::string& text) {
        // One byte more takes in the closing zero, so an empty text still makes a chunk of one
        // byte and its pad.
        AppendChunk(info, id, std::as_bytes(std::span(text.c_str(), text.size() + 1)));
    };
    add("IART", format.maker);
    add("IPRD", format.product);
    add("ISFT", format.software);
    return info;
}

}  // namespace

AviChunkName AviFormat::NameOf(AviMedia media) const {
    const int stream = media == AviMedia::Video ? 0 : media == AviMedia::Text && sampleRate > 0 ? 2 : 1;
    return {stream, media};
}

Block MakeAviHeader(const AviFormat& format, const AviTotals& totals) {
    Block content;
    AppendList(content, "hdrl", StreamHeaders(format, totals));
    AppendList(content, "INFO", Info(format));
    Append(content, BytesOf(AviDigestChunk{.digest = totals.digest}));
    // Only the list's header; its size counts the media chunks that are written behind it, none of
    // them in the first header.
    Append(content, BytesOf(RiffListHeader{.size = uint32_t{sizeof(FourCC)} + totals.mediaBytes, .type = "movi"}));

    Block header;
    AppendList(header, "AVI ", content, "RIFF");
    return header;
}

void Append(Block& to, Bytes bytes) {
    // An offset, as resize() may move the block. For the same reason the bytes must not point into
    // it.
    const size_t end = to.size();
    to.resize(end + bytes.size());
    std::ranges::copy(bytes, to.begin() + end);
}

void AppendChunk(Block& to, FourCC id, Bytes data) {
    Append(to, BytesOf(RiffChunkHeader{id, static_cast<uint32_t>(data.size())}));
    Append(to, data);
    // Five bytes of data take up six, though the header still says five, as RIFF wants chunks to
    // start at even offsets.
    to.resize(to.size() + data.size() % 2);
}

}  // namespace media
