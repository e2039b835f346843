// The cabin: the engine hums while driving, and a clock ticks at each second of uptime, by which a recording's sound
// can be timed.
#include "platform/board/microphone.h"

#include <cmath>
#include <numbers>

#include "platform/board/sim/capture/pace.h"

namespace board {
namespace {

constexpr double kHumPitch = 90, kHumLevel = 500;
constexpr double kTickPitch = 1000, kTickLevel = 6000, kTickSeconds = 0.01;

int16_t SoundAt(double intoSecond, bool driving) {
    const auto tone = [&](double pitch) { return std::sin(2 * std::numbers::pi * pitch * intoSecond); };
    return static_cast<int16_t>((driving ? kHumLevel * tone(kHumPitch) : 0) +
                                (intoSecond < kTickSeconds ? kTickLevel * tone(kTickPitch) : 0));
}

class SimulatedMicrophone final : public Microphone {
public:
    SimulatedMicrophone(int sampleRate, int channels)
        : m_sampleRate(sampleRate), m_channels(channels), m_pace(sampleRate, sampleRate / 2) {}

    std::optional<Instant> Read(std::span<int16_t> into, Instant, const Event& interrupt) override {
        const auto first = m_pace.Take(into.size() / m_channels, interrupt);
        if (!first)
            return std::nullopt;
        const sim::SharedState& state = sim::State();
        const bool on = state.microphoneOn, driving = state.scene.driving;
        for (size_t index = 0; index < into.size(); ++index) {
            const int64_t number = *first + static_cast<int64_t>(index / m_channels);
            into[index] = on ? SoundAt(static_cast<double>(number % m_sampleRate) / m_sampleRate, driving) : 0;
        }
        return m_pace.TimeOf(*first);
    }

private:
    const int m_sampleRate, m_channels;
    sim::Pace m_pace;
};

}  // namespace

std::unique_ptr<Microphone> Microphone::Open(const std::string& device, int sampleRate, int channels) {
    if (device != "default" || sampleRate <= 0 || channels <= 0) {
        errno = EINVAL;
        return nullptr;
    }
    return std::make_unique<SimulatedMicrophone>(sampleRate, channels);
}

}  // namespace board
