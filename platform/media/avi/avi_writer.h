#pragma once

#include "platform/board/card.h"
#include "platform/media/avi/avi_header.h"

namespace media {

// Writes one recording so that, whenever the power goes, a repair finds all that was committed and nothing else.
//
// The file may be a reused one, full of old chunks, and a card stores what was not synced in any order. So the
// committed data always ends in a zero chunk header, at which the repair stops. New data goes behind that header, with
// a zero header at its own end, and only when it is on the card is the old one replaced.
//
// One thread at a time. After the first failure, which error() tells, nothing more is written.
class AviWriter {
public:
    // From its return on, what the file held can no longer be taken for a recording.
    explicit AviWriter(const std::string& path);

    // Once, before the first chunk.
    void Begin(const AviFormat& format);

    // An empty chunk is left out.
    void Add(AviMedia media, Bytes data);

    // Returns when what was added is on the card.
    void Commit();

    // The file keeps at least the length that it had. Only after Begin().
    void Close();

    // An errno; 0 while all is well.
    int error() const { return m_error; }

    uint32_t frames() const { return m_totals.frames; }

    // The bytes that can still be added before the closed file would be longer than it was set aside, or than players
    // can take.
    int64_t RoomLeft() const;

private:
    void WritePending();
    void WriteAt(int64_t offset, Bytes data);
    void Sync();
    int64_t End() const { return m_written + std::ssize(m_pending); }

    const std::string m_path;
    board::CardFile m_file;
    int m_error = 0;
    int64_t m_allocated = 0;

    AviFormat m_format;
    AviTotals m_totals;
    Sha256 m_digest;
    std::vector<AviIndexEntry> m_index;

    int64_t m_committed = 0, m_written = 0;
    RiffChunkHeader m_withheld;        // what belongs at m_committed, where the zero header stands
    std::vector<std::byte> m_pending;  // what belongs at m_written
};

}  // namespace media
