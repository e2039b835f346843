/*
 * Writes frames or coded pictures to one file or to a row of numbered ones. Take decides whether a
 * buffer counts, is skipped or is dropped; Write opens the file when there is none, so no file
 * appears before the first buffer to be written. Close also ends a file in the middle of a run,
 * and the next Write then opens another.
 */
#include <fcntl.h>
#include <unistd.h>

#include "common/text.h"
#include "platform/media/pipeline/plugin.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"

namespace media {
namespace {

// "shot.jpg" gives "shot_0007.jpg".
std::string Numbered(std::string path, uint32_t number) {
    // Only the last part of the path is searched, so a dot in a directory's name does not count:
    // "/a.b/shot" gives "/a.b/shot_0007".
    const std::string_view name = BaseName(path);
    const size_t extension = name.size() - std::min(name.rfind('.'), name.size());
    return path.insert(path.size() - extension, Format("_%04u", number));
}

// After "skip" buffers, writes "count" of them to "filepath"; with "multifile", each to a numbered file.
class FileSink final : public Plugin {
    uint32_t Unsigned(const char* field) const { return format().Get<uint32_t>(field); }

    void Open() override { m_skipped = m_written = 0; }

    void Close() override {
        // The exchanged descriptor lives until fdatasync is done, and m_file is left empty.
        if (m_file)
            fdatasync(std::exchange(m_file, {}).get());
    }

    void Take(const Buffer& buffer) override {
        const uint32_t count = Unsigned("count");
        // Nothing may reach Write once the count is complete: the file is closed by then, and
        // opening it again would truncate it.
        if (count == kKvxCountNone || (count != kKvxCountEndless && m_written == count))
            return;
        if (m_skipped < Unsigned("skip"))
            ++m_skipped;
        else if (const auto* frame = std::get_if<Frame>(&buffer))
            Write(frame->Packed());
        else if (const auto* coded = Expect<CodedPicture>(buffer, KvxCategory::File))
            Write(coded->packet->data);
    }

    void Write(Bytes data) {
        const bool fileForEach = Unsigned("multifile") != 0;
        const auto given = format().Get<std::string>("filepath");
        const std::string path = fileForEach ? Numbered(given, m_written) : given;
        if (!m_file)
            m_file = board::Fd::Open(path, O_WRONLY | O_CREAT | O_TRUNC);
        if (!m_file || !m_file.Write(data)) {
            // Taken before the message is put together, which could change errno.
            const int error = errno;
            return Fail(KvxCategory::File, error, path + ": " + ErrorText());
        }
        // The name was made before this increment, so numbering starts at 0000.
        const bool complete = ++m_written == Unsigned("count");
        if (complete || fileForEach)
            Close();
        if (complete)
            ZRL_TRACE(kTraceModule, kTraceProgress, "wrote %u frames to %s", m_written, given.c_str());
    }

    board::Fd m_file;
    uint32_t m_skipped = 0, m_written = 0;
};

}  // namespace

KvxPlugin MakeFileSink() { return std::make_shared<FileSink>(); }

}  // namespace media
