#include "platform/media/engine/clip.h"

namespace media {

Clip::Clip(const Session& session, const Feed& feed, const Take& take, std::string path)
    : m_session(session),
      m_feed(feed),
      m_timelapse(take.timelapse),
      m_path(std::move(path)),
      m_sound(session, feed.fps),
      m_position(take.begin) {
    if (!m_path.empty())
        m_file.emplace(m_path);
}

void Clip::Write(const Take& take, Uptime now) {
    if (m_complete)
        return;
    const Uptime ready = std::min({now, m_feed.packets.CompleteUntil(), m_sound.ReadyUntil()});
    for (const SharedPacket& frame : m_feed.packets.Between(m_position, std::min(ready, take.end))) {
        m_complete = frame->key && frame->time >= take.cut;
        if (m_complete)
            break;
        m_position = frame->time + 1us;
        if (m_file && (m_begun || frame->key))
            Add(*frame);
    }
    // A camera that has failed sends no key frame to stop at.
    m_complete |= ready >= take.end || ready - m_feed.keyFrames.step >= take.cut;
    if (m_file)
        m_file->Commit();
}

void Clip::Add(const Packet& frame) {
    if (!std::exchange(m_begun, true)) {
        m_file->Begin(Format());
        m_textPosition = frame.time;
    }
    if (frame.key) {
        m_framesSinceKey = 0;
        m_roomAtKey = m_file->RoomLeft();
    } else if (m_timelapse.on && ++m_framesSinceKey > m_timelapse.pcnt) {
        return;
    }

    m_file->Add(AviMedia::Video, frame.data);
    if (!m_timelapse.on)
        m_file->Add(AviMedia::Audio, m_sound.ForFrameAt(frame.time));

    // A time-lapse skips the samples of the frames that it skips.
    const auto texts = m_session.texts.Between(std::exchange(m_textPosition, m_position), m_position);
    for (const SharedPacket& text : texts)
        if (m_session.userDataRate > 0 && (!m_timelapse.on || text == texts.back()))
            m_file->Add(AviMedia::Text, text->data);
    m_largestGroup = std::max(m_largestGroup, m_roomAtKey - m_file->RoomLeft());
}

AviFormat Clip::Format() const {
    const KvxbbIdentity& identity = m_session.identity;
    return {.size = m_feed.size.Load(),
            .fps = m_timelapse.on && m_timelapse.fps > 0 ? m_timelapse.fps : m_feed.fps,
            .sampleRate = m_timelapse.on ? 0 : m_session.audio.samplerate,
            .channels = m_session.audio.channels,
            .textRate = m_session.userDataRate,
            .maker = identity.maker,
            .product = identity.model + " " + identity.productCode,
            .software = identity.version};
}

KvxbbFileError Clip::Close() {
    if (!m_file || m_file->frames() == 0)
        return KVXBB_FILE_EMPTY;
    m_file->Close();
    return m_file->error() ? KVXBB_FILE_UNFINISHED : KVXBB_FILE_GOOD;
}

}  // namespace media
