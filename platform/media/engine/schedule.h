#pragma once

#include "platform/media/engine/session.h"

namespace media {

// A stretch of time that is to be on a card: an event, or continuous recording from one status to the next.
struct Take {
    int id = 0;
    RecordType type{};
    int storage = 0;
    KvxbbTimelapse timelapse;

    Uptime begin{};         // it starts with the first key frame from here on
    Uptime cut = kEndless;  // it stops before the first key frame from here on,
    Uptime end = kEndless;  // or before the first frame of any kind from here on

    Duration fileLength{};      // of a continuous take
    std::time_t eventTime = 0;  // of an event

    bool IsEvent() const { return fileLength == 0s; }
};

// Turns the statuses into takes. It only notes times, so a status holds from the moment at which it was set, however
// far behind the card is. Any thread.
class Schedule {
public:
    // No change that comes later touches the time before `now`.
    struct Snapshot {
        Uptime now;
        std::vector<Take> takes;
    };

    Schedule(const KvxbbRecordParam& param, Grid keyFrames)
        : m_param(param), m_keyFrames(keyFrames), m_seamless(param.seamless) {}

    // False, and no change, when it is no status or no card takes the type.
    bool SetStatus(RecordType status);
    void SetSeamless(bool seamless) { m_seamless = seamless; }

    void EndEvents();
    void EndAll();

    Snapshot Look() const;
    void Retire(int id);

    // An event that starts at `now` or later needs nothing from before this.
    Uptime EarliestLead(Uptime now) const;

private:
    std::optional<Take> PlanFor(RecordType type, Uptime now) const;
    Uptime LeadStart(Uptime now, int milliseconds) const;
    void EndEvents(Uptime now);
    void EndContinuous(Uptime now);

    const KvxbbRecordParam& m_param;
    const Grid m_keyFrames;
    std::atomic<bool> m_seamless;

    mutable std::mutex m_mutex;
    std::vector<Take> m_takes;
    int m_lastId = 0;
    Uptime m_continuousUntil{};  // where the last continuous take has stopped
};

}  // namespace media
