#include "platform/media/engine/channel_encoder.h"

namespace media {
namespace {

constexpr Duration kOverflowReportInterval = 30s;

}  // namespace

bool ChannelEncoder::Wants(Uptime time) {
    // Half a frame later, a frame that comes a little early still falls into its own interval.
    const int captureFps = m_feed.setup.captureFps;
    const bool due = m_feed.fps == captureFps || m_frames.IsDue(time + Duration(500ms) / captureFps);
    if (!m_encoder)
        m_feed.packets.SetCompleteUntil(time);
    return due && time >= m_session.liveOnlyUntil.load() && m_session.startLine.IsBefore(time);
}

void ChannelEncoder::Encode(const Frame& frame, int bitrate) {
    // Not every encoder can change its bitrate, but each can be opened anew.
    const bool key = m_keyFrames.IsDue(frame.time());
    const EncoderSettings settings = SettingsFor(frame.size(), bitrate);
    if (key && m_encoder && m_encoder->settings() != settings)
        Finish();
    if (!m_encoder && (key || !m_failing)) {
        m_encoder = VideoEncoder::Open(settings);
        m_feed.size.Store(settings.size);
    }

    if (auto packets = m_encoder ? m_encoder->Encode(frame, key) : std::nullopt) {
        m_failing = false;
        Push(std::move(*packets));
    } else {
        OnFailure();
    }
}

void ChannelEncoder::Finish() {
    if (m_encoder)
        Push(m_encoder->Finish());
    m_encoder.reset();
}

EncoderSettings ChannelEncoder::SettingsFor(Size captured, int bitrate) const {
    const KvxbbChannel& setup = m_feed.setup;
    const auto framesInStep = static_cast<int>(m_feed.keyFrames.step * m_feed.fps / 1s);
    return {.size = captured == setup.captureSize && !setup.encodeSize.empty() ? setup.encodeSize : captured,
            .fps = m_feed.fps,
            .gop = 2 * (framesInStep + 1),  // so long that the encoder never sets a key frame of its own
            .bitrate = bitrate,
            .allowHardware = m_allowHardware};
}

void ChannelEncoder::Push(VideoEncoder::Packets packets) {
    for (Packet& packet : packets)
        if (!m_feed.packets.Push(std::move(packet)) && UptimeNow() >= m_quietUntil) {
            m_quietUntil = UptimeNow() + kOverflowReportInterval;
            m_session.Report(KVXBB_STOP_OVERFLOW, "the card does not keep up with " + m_feed.setup.device);
        }
}

// Hardware that opens and then does not work gives way to software. Only a failure of that is worth a report.
void ChannelEncoder::OnFailure() {
    m_encoder.reset();
    if (!std::exchange(m_allowHardware, false) && !std::exchange(m_failing, true))
        m_session.Report(KVXBB_STOP_ENCODER_FAILED, "cannot encode " + m_feed.setup.device);
}

}  // namespace media
