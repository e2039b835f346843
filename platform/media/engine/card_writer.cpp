#include "platform/media/engine/card_writer.h"

namespace media {
namespace {

// A power cut takes up to this much, and what the sound and the encoder lag behind.
constexpr Duration kRoundInterval = 500ms;

// A frame's sound and text begin a little before it.
constexpr Duration kKeptBeforeFrames = 1s;

}  // namespace

bool CardWriter::Start() {
    return m_worker.Start("KvxCard", [this] { Run(); });
}

void CardWriter::AskForStills(RecordType type) {
    m_stills.With([&](std::list<Stills>& stills) { stills.emplace_back(m_session, type); });
    Hurry();
}

void CardWriter::Run() {
    Instant next = board::Now() + kRoundInterval;
    for (bool last = false; !last;) {
        board::WaitReadable(m_hurry.fd(), next, m_worker.StopEvent());
        m_hurry.Clear();
        next = board::Now() + kRoundInterval;
        last = !m_worker.IsRunning();
        Round();
    }
}

void CardWriter::Round() {
    const auto [now, takes] = m_schedule.Look();
    for (const Take& take : takes) {
        const auto [entry, isNew] = m_progress.try_emplace(take.id);
        if (isNew)
            entry->second.nextBegin = take.begin;
        if (Advance(take, entry->second, now)) {
            m_progress.erase(entry);
            m_schedule.Retire(take.id);
        }
    }
    SaveStills();
    DropWhatIsWritten(now);
}

// True when all of the take is on the card.
bool CardWriter::Advance(const Take& take, Progress& progress, Uptime now) {
    const bool allCaptured = CapturedUntil(now) >= std::min(take.cut, take.end);

    // A camera that lags keeps one recording open while the next begins, so there can be several.
    auto recording = progress.open.begin();
    while (recording != progress.open.end() || OpenNext(take, progress, now)) {
        if (recording == progress.open.end())
            --recording;
        const bool isNewest = std::next(recording) == progress.open.end() && progress.nextBegin == recording->cut();
        const bool closed = recording->Write(take, now);
        if (isNewest)
            progress.nextBegin = recording->cut();
        recording = closed ? progress.open.erase(recording) : std::next(recording);
    }
    return allCaptured && progress.open.empty();
}

// An event has its files whatever happens, because its end is reported through them. A continuous take has its next
// ones when there is something to put in them.
bool CardWriter::OpenNext(const Take& take, Progress& progress, Uptime now) {
    if (!progress.nextBegin)
        return false;
    if (take.IsEvent()) {
        progress.open.emplace_back(m_session, take, take.eventTime);
        progress.nextBegin.reset();
        return true;
    }

    const auto first = FirstKeyFrame(*progress.nextBegin, std::min({now, take.cut, take.end}));
    if (!first)
        return false;
    Take part = take;
    part.begin = *progress.nextBegin;
    progress.nextBegin = part.cut = m_session.KeyFrames().Floor(*first) + take.fileLength;
    const board::WallTime began = board::WallNow() - (UptimeNow() - *first);
    progress.open.emplace_back(m_session, part, static_cast<std::time_t>(began.time_since_epoch() / 1s));
    return true;
}

// Of any camera.
std::optional<Uptime> CardWriter::FirstKeyFrame(Uptime begin, Uptime end) const {
    std::optional<Uptime> first;
    for (const Feed& feed : m_session.feeds) {
        const auto frames = feed.packets.Between(begin, first.value_or(end));
        if (const auto key = std::ranges::find_if(frames, &Packet::key); key != frames.end())
            first = (*key)->time;
    }
    return first;
}

Uptime CardWriter::CapturedUntil(Uptime now) const {
    for (const Feed& feed : m_session.feeds)
        now = std::min(now, feed.packets.CompleteUntil());
    return now;
}

void CardWriter::DropWhatIsWritten(Uptime now) {
    Uptime keepFrom = std::min(m_schedule.EarliestLead(now), CapturedUntil(now));
    for (const auto& [id, progress] : m_progress)
        for (const Recording& recording : progress.open)
            keepFrom = std::min(keepFrom, recording.Needs(now));

    for (Feed& feed : m_session.feeds)
        feed.packets.DropBefore(keepFrom);
    m_session.sound.DropBefore(keepFrom - kKeptBeforeFrames);
    m_session.texts.DropBefore(keepFrom - kKeptBeforeFrames);
}

void CardWriter::SaveStills() {
    std::list<Stills> due;
    m_stills.With([&](std::list<Stills>& asked) {
        while (!asked.empty() && (asked.front().TakeMissing() || !m_worker.IsRunning()))
            due.splice(due.end(), asked, asked.begin());
    });
    for (const Stills& stills : due)
        stills.Save();
}

}  // namespace media
