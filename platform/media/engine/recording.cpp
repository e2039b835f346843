/*
 * Writes a take, or a piece of it, as one file per camera, and cuts and closes these files
 * together. Each Write moves the clips on with the take as it now stands, until the last is
 * complete and the files are closed and reported. Needs tells how far back the packets must still
 * be kept.
 */
#include "platform/media/engine/recording.h"

#include "common/text.h"

namespace media {

Recording::Recording(const Session& session, const Take& part, std::time_t time)
    : m_session(session), m_card(session.param.storage[part.storage]), m_part(part), m_time(time) {
    Call(m_card.checkStorage);
    // While its arguments are evaluated a clip is not in m_clips yet, so the size is its channel,
    // counted from 0.
    for (const Feed& feed : session.feeds)
        m_clips.emplace_back(session, feed, part, Call(m_card.getFileName, RequestFor(m_clips.size())));
}

KvxbbFileRequest Recording::RequestFor(size_t channel) const {
    return {m_part.storage, m_part.type, static_cast<int>(channel) + 1, channel == 0, m_time};
}

bool Recording::Write(const Take& take, Uptime now) {
    // The minimum keeps a cut that CutIfNearlyFull made here, of which the take itself knows
    // nothing.
    m_part.cut = std::min(m_part.cut, take.cut);
    m_part.end = take.end;
    for (Clip& clip : m_clips)
        clip.Write(m_part, now);
    ReportFailure();
    if (!m_part.IsEvent())
        CutIfNearlyFull();

    const bool complete = std::ranges::all_of(m_clips, &Clip::IsComplete);
    if (complete)
        Close();
    return complete;
}

// An event is never cut: its file grows instead.
void Recording::CutIfNearlyFull() {
    if (std::ranges::none_of(m_clips, &Clip::IsNearlyFull))
        return;
    // The clip that is furthest on decides, so that none has passed the cut already: with key
    // frames each second and clips at 61.2 s and 61.3 s, the cut is at 62 s.
    const Uptime furthest = std::ranges::max_element(m_clips, {}, &Clip::position)->position();
    m_part.cut = std::min(m_part.cut, m_session.KeyFrames().Ceiling(furthest));
}

void Recording::ReportFailure() {
    const auto failed = std::ranges::find_if(m_clips, &Clip::error);
    if (failed != m_clips.end() && !std::exchange(m_failed, true))
        ReportWriteFailure(m_session, m_card, failed->path(), failed->error());
}

void Recording::Close() {
    std::vector<KvxbbFileError> results;
    for (Clip& clip : m_clips)
        results.push_back(clip.Close());
    // Looks again for an error, in case one showed only on closing.
    ReportFailure();
    for (size_t channel = 0; channel < m_clips.size(); ++channel)
        Call(m_card.onFileDone, RequestFor(channel), m_clips[channel].path(), results[channel]);
}

// A camera that has failed stays behind, but has nothing in the rings to wait for.
Uptime Recording::Needs(Uptime now) const {
    Uptime earliest = now;
    for (size_t channel = 0; channel < m_clips.size(); ++channel) {
        const auto waiting = m_session.feeds[channel].packets.Between(m_clips[channel].position(), now);
        if (!waiting.empty())
            earliest = std::min(earliest, waiting.front()->time);
    }
    return earliest;
}

void ReportWriteFailure(const Session& session, const KvxbbStorage& card, const std::string& path, int error) {
    // Without a storage check Call yields 0, so the failure is reported.
    if (Call(card.checkStorage) == 0)
        session.Report(error == ENOSPC ? KVXBB_STOP_CARD_FULL : KVXBB_STOP_WRITE_FAILED,
                       Format("%s: %s: %s", card.name.c_str(), path.c_str(), std::strerror(error)));
}

}  // namespace media
