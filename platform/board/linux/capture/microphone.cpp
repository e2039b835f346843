#include "platform/board/microphone.h"

#include <alsa/asoundlib.h>

namespace board {
namespace {

constexpr Duration kBufferTime = 500ms;

using Pcm = std::unique_ptr<snd_pcm_t, decltype(&snd_pcm_close)>;

bool Check(int result) {
    if (result < 0)
        errno = -result;
    return result >= 0;
}

class AlsaMicrophone final : public Microphone {
public:
    AlsaMicrophone(Pcm pcm, int sampleRate, int channels)
        : m_pcm(std::move(pcm)), m_sampleRate(sampleRate), m_channels(channels) {}

    std::optional<Instant> Read(std::span<int16_t> into, Instant deadline, const Event& interrupt) override {
        const int64_t wanted = into.size() / m_channels;
        for (int64_t got = 0; got < wanted;) {
            const auto result = snd_pcm_readi(m_pcm.get(), &into[got * m_channels], wanted - got);
            if (result > 0) {
                got += result;
            } else if (result == 0 || result == -EAGAIN) {
                if (!Wait(deadline, interrupt))
                    return std::nullopt;
            } else {
                // After an overrun or a suspend, what was read so far does not join on.
                if (!Check(snd_pcm_recover(m_pcm.get(), static_cast<int>(result), true)))
                    return std::nullopt;
                got = 0;
            }
        }
        snd_pcm_sframes_t waiting = 0;
        snd_pcm_delay(m_pcm.get(), &waiting);
        return Now() - Duration(1s) * (wanted + waiting) / m_sampleRate;
    }

private:
    bool Wait(Instant deadline, const Event& interrupt) {
        std::vector<pollfd> descriptors(std::max(snd_pcm_poll_descriptors_count(m_pcm.get()), 0));
        const int count = snd_pcm_poll_descriptors(m_pcm.get(), descriptors.data(), descriptors.size());
        descriptors.push_back({interrupt.fd(), POLLIN, 0});
        if (Poll(descriptors, deadline) <= 0 || interrupt.IsSet() || Now() >= deadline)
            return Check(-ETIMEDOUT);
        unsigned short events;  // asking for them lets a plug-in take its own wake-up
        return Check(snd_pcm_poll_descriptors_revents(m_pcm.get(), descriptors.data(), count, &events));
    }

    const Pcm m_pcm;
    const int m_sampleRate, m_channels;
};

}  // namespace

std::unique_ptr<Microphone> Microphone::Open(const std::string& device, int sampleRate, int channels) {
    snd_pcm_t* opened = nullptr;
    if (!Check(snd_pcm_open(&opened, device.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK)))
        return nullptr;
    Pcm pcm(opened, snd_pcm_close);
    if (!Check(snd_pcm_set_params(opened, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, channels, sampleRate,
                                  true, kBufferTime / 1us)))
        return nullptr;

    // Or it would not start again after an overrun until a whole buffer is asked for.
    snd_pcm_sw_params_t* parameters;
    snd_pcm_sw_params_alloca(&parameters);
    if (!Check(snd_pcm_sw_params_current(opened, parameters)) ||
        !Check(snd_pcm_sw_params_set_start_threshold(opened, parameters, 1)) ||
        !Check(snd_pcm_sw_params(opened, parameters)))
        return nullptr;
    return std::make_unique<AlsaMicrophone>(std::move(pcm), sampleRate, channels);
}

}  // namespace board
