#pragma once

#include "platform/media/avi/avi_writer.h"
#include "platform/media/engine/schedule.h"
#include "platform/media/engine/sound.h"

namespace media {

// One camera's file of a recording. It runs on the card writer's thread.
class Clip {
public:
    // With an empty `path` it goes through the motions and writes nothing.
    Clip(const Session& session, const Feed& feed, const Take& take, std::string path);

    // Puts on the card what the rings have of `take` from before `now`.
    void Write(const Take& take, Uptime now);

    // Its last frame has been written.
    bool IsComplete() const { return m_complete; }

    // It has dealt with the frames before this.
    Uptime position() const { return m_position; }

    // Going on beyond the next key frame could make the file outgrow its room.
    bool IsNearlyFull() const { return m_file && m_file->RoomLeft() < 2 * m_largestGroup; }

    KvxbbFileError Close();

    const std::string& path() const { return m_path; }
    int error() const { return m_file ? m_file->error() : 0; }

private:
    void Add(const Packet& frame);
    AviFormat Format() const;

    const Session& m_session;
    const Feed& m_feed;
    const KvxbbTimelapse m_timelapse;
    const std::string m_path;
    std::optional<AviWriter> m_file;
    SoundTrack m_sound;

    Uptime m_position, m_textPosition{};
    bool m_begun = false, m_complete = false;
    int m_framesSinceKey = 0;
    int64_t m_roomAtKey = 0, m_largestGroup = 0;  // in bytes; a group runs from one key frame to the next
};

}  // namespace media
