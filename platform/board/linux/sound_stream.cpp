#include "platform/board/sound_stream.h"

#include <alsa/asoundlib.h>

namespace board {

std::optional<SoundStream> SoundStream::Open(int samplesPerSecond) {
    constexpr unsigned kChannels = 1, kBufferMicroseconds = 1'000'000;
    constexpr int kMayResample = 1;

    snd_pcm_t* pcm;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return std::nullopt;
    SoundStream stream;
    stream.m_handle.reset(pcm, snd_pcm_close);
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, kChannels, samplesPerSecond,
                           kMayResample, kBufferMicroseconds) < 0)
        return std::nullopt;
    return stream;
}

void SoundStream::Write(std::span<const int16_t> samples) {
    constexpr int kSilently = 1;
    auto* pcm = static_cast<snd_pcm_t*>(m_handle.get());
    const snd_pcm_sframes_t result = snd_pcm_writei(pcm, samples.data(), samples.size());
    if (result < 0 && snd_pcm_recover(pcm, static_cast<int>(result), kSilently) == 0)
        snd_pcm_writei(pcm, samples.data(), samples.size());

    // By itself it would wait for a full buffer, and be that much behind the picture.
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm);
}

}  // namespace board
