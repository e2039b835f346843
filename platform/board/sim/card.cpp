// The card is a directory of the host. Its size, its faults and what a power cut takes are played here.
#include "platform/board/card.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <unistd.h>

#include "platform/board/sim/link.h"
#include "platform/board/sim/unsynced.h"

namespace fs = std::filesystem;

namespace board {
namespace {

// Also the mount number while no card is mounted, so a file opened in the card directory at that
// time is treated as an ordinary host file, without limits or faults.
constexpr uint32_t kNotOnCard = 0;

bool Fail(int error) {
    errno = error;
    return false;
}

// The slash added to both sides lets the card directory itself match, but not a neighbour whose
// name merely begins with the same letters.
bool IsOnCard(const std::string& path) { return (path + "/").starts_with(std::string(kCardDir) + "/"); }

// Rounds up to whole clusters, as a file occupies them. With clusters of 4096 bytes, 1 byte takes
// 4096, 4097 bytes take 8192 and an empty file takes nothing.
int64_t RoomFor(int64_t size) {
    const int64_t cluster = sim::State().card.clusterSize;
    return (size + cluster - 1) / cluster * cluster;
}

// Walks the whole directory, so it is left for when the cached count will not do. An entry whose
// size cannot be read costs nothing, and files that exceed the card's size give 0, not a negative
// number.
int64_t CountFreeBytes() {
    sim::CardState& card = sim::State().card;
    int64_t free = card.size;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(kCardDir, error), end; entry != end; entry.increment(error))
        if (const auto size = entry->file_size(error); !error)
            free -= RoomFor(static_cast<int64_t>(size));
    return card.knownFree = std::max<int64_t>(free, 0);
}

// Charges only the clusters that a file gains: with 4096-byte clusters, growing from 1000 to 5000
// bytes takes 4096. Shrinking takes nothing and gives nothing back to knownFree, which therefore
// errs on the low side until the next count.
bool TakeRoom(int64_t oldSize, int64_t newSize) {
    sim::CardState& card = sim::State().card;
    const int64_t growth = std::max<int64_t>(RoomFor(newSize) - RoomFor(oldSize), 0);
    // The cheap test comes first. Only when the cached figure is too small are the files counted
    // again, and that count refreshes knownFree for the subtraction below.
    if (growth > card.knownFree && growth > CountFreeBytes())
        return Fail(ENOSPC);
    card.knownFree -= growth;
    return true;
}

// Sits out a stall in board time, then checks the card. The check must follow the wait, because
// the card can be changed or broken meanwhile. A file from an earlier mounting fails with EIO even
// if a card is there again.
bool WaitForCard(uint32_t mount) {
    const sim::CardState& card = sim::State().card;
    if (const Instant ready = card.stalledUntil; ready > Now())
        SleepUntil(ready);
    return (card.mount == mount && !card.broken) || Fail(EIO);
}

}  // namespace

std::optional<DiskInfo> StatDisk(const std::string& directory) {
    if (access(directory.c_str(), F_OK) != 0 && !IsOnCard(directory))
        return std::nullopt;
    const sim::CardState& card = sim::State().card;
    // Off the card, or with none mounted, the answer is a tmpfs of no size, which callers can tell
    // from a card by its type.
    if (!IsOnCard(directory) || card.mount == 0)
        return DiskInfo{static_cast<FileSystem>(TMPFS_MAGIC), 4096, 0, 0};
    const auto cluster = static_cast<uint64_t>(card.clusterSize);
    return DiskInfo{card.type, cluster, card.size / cluster, CountFreeBytes() / cluster};
}

bool Mount(const std::string& device, const std::string& directory, FileSystem type) {
    return static_cast<bool>(sim::Command("mount", {device, directory, type == FileSystem::ExFat ? "exfat" : "fat"}));
}

bool Unmount(const std::string& directory) { return static_cast<bool>(sim::Command("umount", {directory})); }

bool FormatFat(const std::string& device, const std::string& label) {
    return static_cast<bool>(sim::Command("mkfs.fat", {device, label}));
}

// If the card is broken, or is mounted anew during a stall, the journal stays as it is.
void SyncAll() {
    if (WaitForCard(sim::State().card.mount))
        sim::ForgetAllUnsynced(sim::kJournalDir);
}

// The mount number is taken before the wait and kept for the file's life, so a card changed during
// a stall makes the opening fail. A failed opening returns a CardFile without a descriptor.
CardFile CardFile::Open(const std::string& path) {
    CardFile file;
    file.m_mount = IsOnCard(path) ? sim::State().card.mount.load() : kNotOnCard;
    if (file.m_mount == kNotOnCard || WaitForCard(file.m_mount))
        file.m_file = Fd::Open(path, O_RDWR | O_CREAT);
    return file;
}

bool CardFile::WriteAt(int64_t offset, Bytes data) {
    if (m_mount != kNotOnCard) {
        if (!WaitForCard(m_mount) || !TakeRoom(Size(), offset + std::ssize(data)))
            return false;
        // Must come before the write, while the old bytes are still in the file, and after the
        // checks, so that a refused write leaves no record.
        sim::RememberBeforeWrite(m_file, offset, data.size());
    }
    return m_file.WriteAt(offset, data);
}

// Nothing is flushed on the host. Syncing means dropping the record of unsynced writes, which
// happens only once the card has answered.
bool CardFile::Sync() {
    if (!m_file)
        return Fail(EBADF);
    if (m_mount != kNotOnCard && !WaitForCard(m_mount))
        return false;
    sim::ForgetUnsynced(m_file);
    return true;
}

bool CardFile::Resize(int64_t size) {
    if (m_mount != kNotOnCard && (!WaitForCard(m_mount) || !TakeRoom(Size(), size)))
        return false;
    return ftruncate(m_file.get(), size) == 0;
}

}  // namespace board
