/*
 * Plans what is to be recorded, as a list of takes with their times, and leaves the writing to
 * others. A status is first planned for a card, then ends what it replaces, and only then joins
 * the list. Readers get a copy through Look and give a finished take back by its id through
 * Retire. One mutex guards the list, and the time is read under it, so that times follow the order
 * of the changes.
 */
#include "platform/media/engine/schedule.h"

namespace media {
namespace {

constexpr Duration kUsualFileLength = 60s;

// A key frame comes up to a frame after its point of the grid.
constexpr Duration kKeyFrameDelay = 50ms;

// The first moment of which nothing can have been captured yet.
Uptime JustAfterNow() { return UptimeNow() + 1us; }

}  // namespace

bool Schedule::SetStatus(RecordType status) {
    const std::lock_guard guard(m_mutex);
    const Uptime now = JustAfterNow();
    // Planned before anything is ended, so that a refused status leaves the running takes alone.
    std::optional<Take> take = PlanFor(status, now);
    if (!take && status != RECORD_TYPE_STANDBY)
        return false;

    EndEvents(now);
    // An event runs beside the continuous take; standby or another continuous take ends it.
    if (!take || !take->IsEvent())
        EndContinuous(now);
    if (take) {
        take->id = ++m_lastId;
        // Goes back to the key frame of the current step, but not into the previous take: at 10.4
        // s with steps of 1 s it begins at 10 s, or at 11 s if that one was cut there.
        if (!take->IsEvent())
            take->begin = std::max(m_keyFrames.Floor(now), m_continuousUntil);
        m_takes.push_back(*take);
    }
    return true;
}

std::optional<Take> Schedule::PlanFor(RecordType type, Uptime now) const {
    const auto card = std::ranges::find_if(
        m_param.storage, [type](const KvxbbStorage& storage) { return storage.enable && (storage.rtype & type); });
    if (card == m_param.storage.end())
        return std::nullopt;

    Take take{.type = type, .storage = static_cast<int>(card - m_param.storage.begin())};
    const auto event = [&](int before, int after) {
        take.begin = LeadStart(now, before);
        take.end = now + std::max(after, 0) * 1ms;
        take.eventTime = board::WallSeconds();
        return take;
    };
    const auto continuous = [&](const KvxbbTimelapse& timelapse, int milliseconds) {
        const Duration length = (timelapse.on ? timelapse.dur : milliseconds) * 1ms;
        // Rounded up to whole steps: 45 s with a step of 2 s gives 46 s. The result is never zero,
        // which would make the take an event.
        take.fileLength = m_keyFrames.Ceiling(length > 0s ? length : kUsualFileLength);
        take.timelapse = timelapse;
        return take;
    };
    switch (type) {
    case RECORD_TYPE_DRIVE: return continuous(card->inf_timelapse, card->infdur);
    case RECORD_TYPE_EVENT: return event(card->prvevt, card->evtdur);
    case RECORD_TYPE_MANUAL: return event(card->prvusr, card->usrdur);
    case RECORD_TYPE_PARK:
        return card->timelapse.on ? continuous(card->timelapse, 0) : event(card->prvprk, card->prkdur);
    default: return std::nullopt;
    }
}

Uptime Schedule::LeadStart(Uptime now, int milliseconds) const {
    // The delay covers a key frame that comes late. For 5 s before 100.02 s, the frame due at 95 s
    // may come at 95.04 s, too late; with the 50 ms taken off, the lead starts at 94 s.
    return m_keyFrames.Floor(now - std::max(milliseconds, 0) * 1ms - kKeyFrameDelay);
}

Uptime Schedule::EarliestLead(Uptime now) const {
    int longest = 0;
    for (const KvxbbStorage& card : m_param.storage)
        longest = std::max({longest, card.prvevt, card.prvprk, card.prvusr});
    return LeadStart(now, longest);
}

void Schedule::EndEvents(Uptime now) {
    for (Take& take : m_takes)
        if (take.IsEvent())
            take.end = std::min(take.end, now);
}

void Schedule::EndContinuous(Uptime now) {
    for (Take& take : m_takes) {
        // Events have a finite end and are passed over too, as are takes that were ended or cut
        // before.
        if (take.cut != kEndless || take.end != kEndless)
            continue;
        // Seamless, the old take runs on to the next key frame, where the new one begins, so no
        // frame is lost or doubled.
        if (m_seamless)
            m_continuousUntil = take.cut = m_keyFrames.Ceiling(now);
        else
            m_continuousUntil = std::max(take.end = now, take.begin);
    }
}

void Schedule::EndEvents() {
    const std::lock_guard guard(m_mutex);
    EndEvents(JustAfterNow());
}

void Schedule::EndAll() {
    const std::lock_guard guard(m_mutex);
    for (Take& take : m_takes)
        take.end = std::min(take.end, JustAfterNow());
}

Schedule::Snapshot Schedule::Look() const {
    const std::lock_guard guard(m_mutex);
    return {JustAfterNow(), m_takes};
}

void Schedule::Retire(int id) {
    const std::lock_guard guard(m_mutex);
    // By id, since the list may have changed after the caller's copy was made.
    std::erase_if(m_takes, [id](const Take& take) { return take.id == id; });
}

}  // namespace media
