#pragma once

#include "platform/media/engine/session.h"

namespace media {

// Encodes one camera's frames into its ring, with the key frames on the grid. It runs on the camera's thread.
class ChannelEncoder {
public:
    ChannelEncoder(const Session& session, Feed& feed) : m_session(session), m_feed(feed) {}

    // Asked once for each frame: the recording may have fewer than the camera.
    bool Wants(Uptime time);

    // A new bitrate holds from the next key frame.
    void Encode(const Frame& frame, int bitrate);

    // Hands over what the encoder still holds. The next frame is a key frame.
    void Finish();

private:
    EncoderSettings SettingsFor(Size captured, int bitrate) const;
    void Push(VideoEncoder::Packets packets);
    void OnFailure();

    const Session& m_session;
    Feed& m_feed;
    Every m_frames{Duration(1s) / m_feed.fps};
    Every m_keyFrames{m_feed.keyFrames.step};
    std::optional<VideoEncoder> m_encoder;
    bool m_allowHardware = true;
    bool m_failing = false;
    Uptime m_quietUntil{};  // about an overflow
};

}  // namespace media
