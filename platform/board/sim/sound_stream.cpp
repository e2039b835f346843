// Nothing is heard: at its end, the console tells how long and how loud a stream was.
#include "platform/board/sound_stream.h"

#include "platform/board/sim/link.h"

namespace board {
namespace {

struct Meter {
    int samplesPerSecond;
    int64_t samples = 0;
    int peak = 0;

    ~Meter() { sim::Command("pcm", {std::to_string(samples * 1000 / samplesPerSecond), std::to_string(peak)}); }
};

}  // namespace

std::optional<SoundStream> SoundStream::Open(int samplesPerSecond) {
    if (samplesPerSecond <= 0)
        return std::nullopt;
    SoundStream stream;
    stream.m_handle = std::make_shared<Meter>(samplesPerSecond);
    return stream;
}

void SoundStream::Write(std::span<const int16_t> samples) {
    Meter& meter = *static_cast<Meter*>(m_handle.get());
    meter.samples += std::ssize(samples);
    for (const int sample : samples)
        meter.peak = std::max(meter.peak, std::abs(sample));
}

}  // namespace board
