#include "platform/media/play/sound_feed.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace media {
namespace {

constexpr Duration kLead = 3 * SoundFeed::kFeedPeriod;

// Of PCM and of what the MP3 and AAC decoders give; anything else is silence.
std::vector<int16_t> FirstChannel(const AVFrame& frame) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const size_t step = av_sample_fmt_is_planar(format) ? 1 : frame.ch_layout.nb_channels;
    const AVSampleFormat type = av_get_packed_sample_fmt(format);

    std::vector<int16_t> samples(frame.nb_samples);
    for (size_t i = 0; i < samples.size(); ++i) {
        if (type == AV_SAMPLE_FMT_S16)
            samples[i] = reinterpret_cast<const int16_t*>(frame.data[0])[i * step];
        else if (type == AV_SAMPLE_FMT_FLT)
            samples[i] = av_clip_int16(lrintf(reinterpret_cast<const float*>(frame.data[0])[i * step] * INT16_MAX));
    }
    return samples;
}

}  // namespace

SoundFeed::SoundFeed(Track& track, Duration start) : m_track(track), m_fedUntil(start) { m_track.Seek(start); }

void SoundFeed::Feed(Duration position) {
    // After a stall the speaker has run dry, and what is overdue would put it behind the picture.
    m_fedUntil = std::max(m_fedUntil, position);

    while (m_fedUntil < position + kLead) {
        const Frame frame = m_track.Next();
        const int rate = frame ? frame.av()->sample_rate : 0;
        if (rate <= 0)
            return;

        const std::vector<int16_t> samples = FirstChannel(*frame.av());
        const Duration length = Duration(1s) * std::ssize(samples) / rate;
        const Duration overdue = std::clamp(m_fedUntil - frame.time(), Duration(0), length);
        if (overdue == length)
            continue;
        if (!m_speaker)
            m_speaker = board::SoundStream::Open(rate);
        if (m_speaker)
            m_speaker->Write(std::span(samples).subspan(overdue * rate / 1s));
        m_fedUntil = frame.time() + length;
    }
}

}  // namespace media
