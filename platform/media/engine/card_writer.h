#pragma once

#include <list>
#include <map>

#include "platform/media/engine/recording.h"
#include "platform/media/engine/stills.h"
#include "platform/os/worker.h"

namespace media {

// The thread that carries out the schedule: it moves packets from the rings to the card, and makes the name and done
// calls. The engine's caller starts and stops it.
class CardWriter {
public:
    CardWriter(Session& session, Schedule& schedule) : m_session(session), m_schedule(schedule) {}

    bool Start();

    // Returns when all that the rings hold is on the card. The files of a take that has not ended stay open.
    void Stop() { m_worker.Stop(); }

    // Has the next round begin now. These two from any thread.
    void Hurry() { m_hurry.Set(); }
    void AskForStills(RecordType type);

private:
    struct Progress {
        std::list<Recording> open;
        std::optional<Uptime> nextBegin;  // nothing once an event's only recording has been opened
    };

    void Run();
    void Round();
    bool Advance(const Take& take, Progress& progress, Uptime now);
    bool OpenNext(const Take& take, Progress& progress, Uptime now);
    std::optional<Uptime> FirstKeyFrame(Uptime begin, Uptime end) const;
    Uptime CapturedUntil(Uptime now) const;
    void DropWhatIsWritten(Uptime now);
    void SaveStills();

    Session& m_session;
    Schedule& m_schedule;
    std::map<int, Progress> m_progress;  // by take
    Guarded<std::list<Stills>> m_stills;
    board::Event m_hurry;
    Worker m_worker;
};

}  // namespace media
