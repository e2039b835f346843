/*
 * Gathers chunks in memory and writes them in batches, each over the zero header that ended the
 * last. Begin() puts the file's header first in line, Add() appends chunks and keeps the index,
 * digest and totals, and WritePending() moves a batch to the file. Commit() makes the batches
 * count by putting in place the one header held back. Close() commits, adds index and trailer, and
 * rewrites the file's header with the totals.
 */
#include "platform/media/avi/avi_writer.h"

#include <cerrno>

namespace media {
namespace {

constexpr RiffChunkHeader kEndOfData{};
constexpr size_t kWriteSize = 256 << 10;
constexpr int64_t kLongestFile = 1 << 30;  // of an AVI without the OpenDML extensions

}  // namespace

AviWriter::AviWriter(const std::string& path) : m_path(path), m_file(board::CardFile::Open(path)) {
    if (!m_file) {
        m_error = errno;
        return;
    }
    m_allocated = m_file.Size();
    if (RiffChunkHeader head; m_file.ReadAt(0, std::as_writable_bytes(std::span(&head, 1))) && head.id != FourCC()) {
        WriteAt(0, BytesOf(kEndOfData));
        Sync();
    }
}

void AviWriter::Begin(const AviFormat& format) {
    m_format = format;
    m_pending = MakeAviHeader(format);
}

void AviWriter::Add(AviMedia media, Bytes data) {
    if (data.size() > kAviMaxChunkSize && !m_error) {
        // What came before is committed first, because nothing is written once m_error is set.
        Commit();
        m_error = EMSGSIZE;
    }
    if (m_error || data.empty())
        return;
    const AviChunkName name = m_format.NameOf(media);
    const auto size = static_cast<uint32_t>(data.size());
    // End() is still the offset of this chunk here, and the digest below still sees its real
    // header, which WritePending() may blank.
    m_index.push_back(AviIndexEntry::For(name, static_cast<uint32_t>(End()), size, data));
    AppendChunk(m_pending, name.id(), data);
    m_digest.Add(Bytes(m_pending).last(RiffChunkSpan(size)));

    m_totals.mediaBytes += RiffChunkSpan(size);
    m_totals.largestChunk = std::max(m_totals.largestChunk, size);
    switch (media) {
    case AviMedia::Video: ++m_totals.frames; break;
    case AviMedia::Audio: m_totals.soundBytes += size; break;
    case AviMedia::Text: ++m_totals.texts; break;
    }
    if (m_pending.size() >= kWriteSize)
        WritePending();
}

void AviWriter::WritePending() {
    if (m_pending.empty())
        return;
    // Only the first batch after a commit lands on the zero header that guards the file; later
    // ones lie behind it and keep their own first header.
    if (m_written == m_committed) {
        m_withheld = *RecordFrom<RiffChunkHeader>(m_pending);
        std::ranges::copy(BytesOf(kEndOfData), m_pending.begin());
    }
    // Leaves out the zero header added next, so that the following batch overwrites it: 500 bytes
    // at 1000 set m_written to 1500, though the write reaches 1508.
    const int64_t end = End();
    Append(m_pending, BytesOf(kEndOfData));
    WriteAt(std::exchange(m_written, end), m_pending);
    m_pending.clear();
}

void AviWriter::Commit() {
    WritePending();
    if (m_written == m_committed)
        return;
    Sync();
    WriteAt(std::exchange(m_committed, m_written), BytesOf(m_withheld));
    Sync();
}

void AviWriter::Close() {
    Commit();
    std::vector<std::byte> tail;
    AppendChunk(tail, "idx1", std::as_bytes(std::span(m_index)));
    Append(tail, BytesOf(AviTrailer::For(m_path)));
    // Taken before the filler is added, which stays outside the RIFF size.
    const int64_t end = m_written + std::ssize(tail);

    // Some players read on beyond the RIFF size, and would find the old footage there.
    if (const int64_t rest = m_allocated - end - int64_t{sizeof(RiffChunkHeader)}; rest >= 0)
        Append(tail, BytesOf(RiffChunkHeader{"JUNK", static_cast<uint32_t>(rest)}));
    WriteAt(m_written, tail);
    m_totals.digest = m_digest.Finish();
    WriteAt(0, MakeAviHeader(m_format, m_totals));
    Sync();

    // The RIFF size leads to the trailer, and so makes the file a good one: it comes last.
    WriteAt(0, BytesOf(RiffChunkHeader{"RIFF", static_cast<uint32_t>(end - sizeof(RiffChunkHeader))}));
    Sync();
    m_file = {};
}

int64_t AviWriter::RoomLeft() const {
    // The two chunk headers are those of the index and the filler. The index grows with each
    // chunk, so the room shrinks by more than the data.
    const int64_t tail = 2 * sizeof(RiffChunkHeader) + m_index.size() * sizeof(AviIndexEntry) + sizeof(AviTrailer);
    return (m_allocated > 0 ? std::min(m_allocated, kLongestFile) : kLongestFile) - End() - tail;
}

void AviWriter::WriteAt(int64_t offset, Bytes data) {
    // A failure that left errno at 0 must still be told apart from success.
    if (!m_error && !m_file.WriteAt(offset, data))
        m_error = errno ? errno : EIO;
}

void AviWriter::Sync() {
    if (!m_error && !m_file.Sync())
        m_error = errno ? errno : EIO;
}

}  // namespace media
