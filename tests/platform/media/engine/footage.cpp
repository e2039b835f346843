/*
 * Carries numbers and ticks through a recording and reads them back, so that a test can compare
 * picture and sound. Stamp() paints a number into a frame before it is encoded. Footage::Of()
 * demuxes the finished file, decodes the video packets back into numbers and scans the sound
 * packets for ticks. WorstSyncMs() then sets the two lists against each other. FfmpegComplaints()
 * has a separate ffmpeg process judge the same file.
 */
#include "tests/platform/media/engine/footage.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/board/child.h"
#include "platform/media/codec/decoder.h"
#include "platform/media/codec/demuxer.h"

namespace {

// Twenty blocks of 16 pixels need a frame at least 320 wide and 16 high. Numbers stay below
// 1,048,576; higher bits are not painted.
constexpr int kBits = 20, kBlock = 16;
constexpr int kSampleRate = 16000, kTickLevel = 3000;

// Samples the centre of each block, where blur from the neighbours is least. 128 lies between the
// painted 16 and 235; bright blocks 0 and 2 alone read as 5.
int ReadStamp(const board::YuvImage& frame) {
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit)
        number |= (frame.y.Row(kBlock / 2)[bit * kBlock + kBlock / 2] > 128) << bit;
    return number;
}

// Takes the packet as 16-bit mono samples at kSampleRate. The running time is kept in
// soundSeconds, so packets must come in file order.
void Listen(Footage& footage, const AVPacket& packet) {
    for (int offset = 0; offset < packet.size; offset += sizeof(int16_t)) {
        const auto sample = RecordFrom<int16_t>(std::as_bytes(std::span(packet.data + offset, sizeof(int16_t))));
        // Further loud samples within 20 ms, or 320 samples, of a tick's start belong to that
        // tick.
        if (*sample > kTickLevel && (footage.ticks.empty() || footage.soundSeconds > footage.ticks.back() + 0.02))
            footage.ticks.push_back(footage.soundSeconds);
        footage.soundSeconds += 1.0 / kSampleRate;
    }
}

}  // namespace

void Stamp(const board::YuvImage& frame, int number) {
    for (int y = 0; y < kBlock; ++y)
        for (int bit = 0; bit < kBits; ++bit)
            std::fill_n(frame.y.Row(y) + bit * kBlock, kBlock, number >> bit & 1 ? 235 : 16);
}

Footage Footage::Of(const std::string& path, double seconds) {
    Footage footage;
    auto file = media::Demuxer::Open(path);
    if (!file)
        return footage;
    const AVStream& video = *file->VideoStreams().at(0);
    footage.videoSeconds = file->Length(video) / 1.0s;
    // After a seek, soundSeconds and the ticks still count from zero at the place where reading
    // begins.
    if (seconds > 0 && !file->Seek(video, std::chrono::round<media::Duration>(seconds * 1s)))
        return footage;
    auto decoder = media::Decoder::Open(video).value();
    while (const auto packet = file->Read()) {
        if (packet->stream_index != video.index) {
            Listen(footage, *packet);
            continue;
        }
        // One packet may yield no frame or several, so stamps follow decoded frames and not
        // packets.
        const auto frames = decoder.Decode(packet.get());
        for (const media::Frame& frame : frames.value())
            footage.stamps.push_back(ReadStamp(frame.image()));
    }
    return footage;
}

int Footage::WorstSyncMs() const {
    int worst = 0;
    for (const double tick : ticks) {
        // Maps the tick's share of the length to a frame: 2 s of 10 s with 300 stamps is stamp 60.
        // at() throws for a tick at or beyond the end.
        const int shown = stamps.at(static_cast<size_t>(tick / videoSeconds * stamps.size()));
        // The remainder is taken to the nearest second, so 3040 is off by 40 and 2970 by 30.
        worst = std::max(worst, static_cast<int>(std::abs(std::remainder(shown, 1000))));
    }
    return worst;
}

std::string FfmpegComplaints(const std::string& path, double seconds) {
    // With sh -c the path becomes $0 and the seconds $1. Errors are folded into the output, and
    // "failed" marks a non-zero exit even when ffmpeg printed nothing.
    const char* decode = "ffmpeg -nostdin -v error -ss $1 -i $0 -abort_on empty_output -f null - 2>&1 || echo failed";
    return board::OutputOf({"sh", "-c", decode, path, std::to_string(seconds)}).value_or("no shell");
}
