#pragma once

#include "platform/media/engine/session.h"

namespace media {

// A JPEG picture of each camera.
class Stills {
public:
    // Holds on to the cameras' latest frames. Any thread.
    Stills(const Session& session, RecordType type);

    // Straight after a start there are none yet: this takes the first that come. True once the front camera's is there.
    bool TakeMissing();

    // Names, writes and reports them. On the card writer's thread.
    void Save() const;

private:
    KvxbbFileError Write(size_t channel, const std::string& path) const;

    const Session& m_session;
    const RecordType m_type;
    const std::time_t m_time;
    std::vector<Frame> m_frames;  // by channel
};

}  // namespace media
