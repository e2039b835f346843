#pragma once

#include "platform/media/engine/clip.h"

namespace media {

// The files that all cameras have of one stretch of time: an event, or one piece of a continuous take. They get their
// names together and are closed together. It runs on the card writer's thread.
class Recording {
public:
    // `part` is the take, narrowed to these files. Asks for their names.
    Recording(const Session& session, const Take& part, std::time_t time);

    // `take` is as it stands now, and may have been ended since. True when the files are complete, closed and reported.
    bool Write(const Take& take, Uptime now);

    // Where the take's next recording begins.
    Uptime cut() const { return m_part.cut; }

    // It needs nothing from before this any more.
    Uptime Needs(Uptime now) const;

private:
    KvxbbFileRequest RequestFor(size_t channel) const;
    void CutIfNearlyFull();
    void ReportFailure();
    void Close();

    const Session& m_session;
    const KvxbbStorage& m_card;
    Take m_part;
    const std::time_t m_time;
    std::deque<Clip> m_clips;  // by channel
    bool m_failed = false;
};

// Tells the stop callback that `path` could not be written, unless the storage check has told it already.
void ReportWriteFailure(const Session& session, const KvxbbStorage& card, const std::string& path, int error);

}  // namespace media
