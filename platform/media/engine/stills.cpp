/*
 * Takes one picture of each camera and saves the set on the first card. The frames are held from
 * construction on, and TakeMissing fills the gaps until the front camera has one. Save then asks
 * for the names of the whole set before it writes and reports the files one by one.
 */
#include "platform/media/engine/stills.h"

#include "platform/board/card.h"
#include "platform/media/engine/recording.h"

namespace media {

Stills::Stills(const Session& session, RecordType type)
    : m_session(session), m_type(type), m_time(board::WallSeconds()), m_frames(session.feeds.size()) {
    TakeMissing();
}

bool Stills::TakeMissing() {
    // A frame that is already held is not replaced, so later calls do not move the picture's
    // moment.
    for (size_t channel = 0; channel < m_frames.size(); ++channel)
        if (!m_frames[channel])
            m_frames[channel] = m_session.feeds[channel].latest.Load();
    return static_cast<bool>(m_frames.front());
}

void Stills::Save() const {
    const KvxbbStorage& card = m_session.param.storage.front();
    const auto requestFor = [this](size_t channel) {
        return KvxbbFileRequest{0, m_type, static_cast<int>(channel) + 1, channel == 0, m_time};
    };
    std::vector<std::string> paths;
    for (size_t channel = 0; channel < m_frames.size(); ++channel)
        paths.push_back(Call(card.getStillName, requestFor(channel)));
    for (size_t channel = 0; channel < m_frames.size(); ++channel) {
        // A camera without a frame is reported too, as KVXBB_FILE_EMPTY.
        const KvxbbFileError result = Write(channel, paths[channel]);
        Call(card.onStillDone, requestFor(channel), paths[channel], result);
    }
}

KvxbbFileError Stills::Write(size_t channel, const std::string& path) const {
    if (path.empty() || !m_frames[channel])
        return KVXBB_FILE_EMPTY;
    MemBlock jpeg = EncodeJpeg(m_frames[channel], m_session.feeds[channel].setup.jpegQuality);
    if (jpeg.empty())
        return KVXBB_FILE_EMPTY;

    // A reused file keeps its length, and nothing of its old picture.
    board::CardFile file = board::CardFile::Open(path);
    // With an old file of 300 KB and a new picture of 200 KB, 300 KB are written; JPEG readers
    // stop at the picture's end marker.
    if (file)
        jpeg.resize(std::max<int64_t>(std::ssize(jpeg), file.Size()));
    if (file && file.WriteAt(0, jpeg) && file.Sync())
        return KVXBB_FILE_GOOD;
    // The file is still open here, so its closing cannot have changed errno.
    ReportWriteFailure(m_session, m_session.param.storage.front(), path, errno);
    return KVXBB_FILE_EMPTY;
}

}  // namespace media
