/*
 * Keeps one append-only journal per file and rolls the file back from it. RememberBeforeWrite()
 * has to run before the write, while the old bytes and the old size can still be read.
 * LoseUnsynced() walks the card, finds each regular file's journal through the same JournalName(),
 * undoes its entries and then empties the journal directory.
 */
#include "platform/board/sim/unsynced.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "common/text.h"

namespace fs = std::filesystem;

namespace board::sim {
namespace {

// The old bytes follow it, unless they were all zero.
struct Entry {
    int64_t offset, length;
    int64_t oldFileSize;
    int64_t storedBytes;
};

// Stays the same when the file is renamed, and differs for a later file with the same inode.
std::string JournalName(const Fd& file) {
    struct statx status {};
    statx(file.get(), "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &status);
    return Format("%llu-%lld.%u", status.stx_ino, status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
}

void Undo(const Fd& file, const std::string& journal) {
    std::vector<std::pair<Entry, Bytes>> entries;
    for (Bytes rest = std::as_bytes(std::span(journal)); const auto entry = RecordFrom<Entry>(rest);) {
        rest = rest.subspan(sizeof(Entry));
        if (std::ssize(rest) < entry->storedBytes)
            break;  // the power went before the write itself began
        entries.emplace_back(*entry, rest.first(entry->storedBytes));
        rest = rest.subspan(entry->storedBytes);
    }
    // Newest first, so that where writes overlapped, the oldest bytes are put back last and win.
    for (; !entries.empty(); entries.pop_back()) {
        const auto& [entry, stored] = entries.back();
        const int64_t size = file.Size().value_or(0);
        std::vector<std::byte> old(stored.begin(), stored.end());
        // Zeros fill in for what was not stored. Say 50 bytes went to offset 80 of a file of 100:
        // 20 old bytes are stored, the size is now 130, and `old` grows to 50 before the cut back
        // to 100 below. Had that write never happened, the size would still be 100 and `old` would
        // stay at 20, so the file does not grow.
        old.resize(std::clamp<int64_t>(size - entry.offset, 0, entry.length));
        file.WriteAt(entry.offset, old);
        if (entry.offset + entry.length > entry.oldFileSize && size > entry.oldFileSize)
            std::ignore = ftruncate(file.get(), entry.oldFileSize);
    }
}

}  // namespace

void RememberBeforeWrite(const Fd& file, int64_t offset, size_t size) {
    Entry entry{offset, static_cast<int64_t>(size), file.Size().value_or(0), 0};
    std::vector<std::byte> old(std::clamp<int64_t>(entry.oldFileSize - offset, 0, entry.length));
    file.ReadAt(offset, old);
    // Comparing the buffer with itself, one byte on, shows that every byte equals the first, which
    // is zero.
    const bool allZero =
        old.empty() || (old[0] == std::byte{0} && std::memcmp(old.data(), old.data() + 1, old.size() - 1) == 0);
    entry.storedBytes = allZero ? 0 : std::ssize(old);

    const Fd journal = Fd::Open(fs::path(kJournalDir) / JournalName(file), O_WRONLY | O_CREAT | O_APPEND);
    journal.Write(BytesOf(entry));
    journal.Write(Bytes(old).first(entry.storedBytes));
}

void ForgetUnsynced(const Fd& file) { unlink((fs::path(kJournalDir) / JournalName(file)).c_str()); }

void ForgetAllUnsynced(const fs::path& journals) {
    std::error_code error;
    for (const auto& journal : fs::directory_iterator(journals, error))
        fs::remove(journal, error);
}

void LoseUnsynced(const fs::path& journals, const fs::path& card) {
    std::error_code error;
    // is_empty() answers false on an error, so a missing directory needs the second test.
    if (fs::is_empty(journals, error) || error)
        return;
    for (fs::recursive_directory_iterator entry(card, error), end; entry != end; entry.increment(error))
        if (const Fd file = entry->is_regular_file(error) ? Fd::Open(entry->path(), O_RDWR) : Fd())
            if (const Fd journal = Fd::Open(journals / JournalName(file), O_RDONLY))
                Undo(file, journal.ReadToEnd().value_or(""));
    ForgetAllUnsynced(journals);
}

}  // namespace board::sim
