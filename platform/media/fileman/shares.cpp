// How the card is shared out, and who makes room for whom. All of it runs under the manager's lock.
#include "platform/board/card.h"
#include "platform/media/fileman/file_manager.h"

namespace {

// For stills, logs and settings.
constexpr int kMarginPercent = 2;

bool HasShare(const Shelf& shelf) { return shelf.kind().ratio > 0; }

}  // namespace

void FileManager::Survey() {
    const auto disk = board::StatDisk(m_card);
    m_margin = disk ? static_cast<int64_t>(disk->blocks * disk->blockSize) * kMarginPercent / 100 : 0;
    m_usable = FreeSize() - m_margin;

    bool writable = true;
    int64_t needed = 0;
    for (Shelf& shelf : m_shelves) {
        writable &= shelf.Scan();
        if (HasShare(shelf)) {
            m_usable += shelf.UsedSize() + shelf.ReserveSize();
            needed += shelf.RecordingSize();
        }
    }
    m_needFormat = !writable || m_usable < needed;
    if (m_needFormat)
        return;

    for (Shelf& shelf : m_shelves)
        for (const std::string& path : shelf.Unfinished())
            if (shelf.kind().recover && !m_beyondRepair.contains(path)) {
                shelf.SetBusy(path, true);
                m_toRepair.push_back(path);
            }
    m_checkReserves = true;
    m_workArrived.NotifyAll();
}

int64_t FileManager::FreeSize() const {
    const auto disk = board::StatDisk(m_card);
    return disk ? static_cast<int64_t>(disk->blocksAvailable * disk->blockSize) : 0;
}

// However small the card, a share holds one recording.
int64_t FileManager::ShareLeft(const Shelf& shelf) const {
    return std::max(m_usable * shelf.kind().ratio / 100, shelf.RecordingSize()) - shelf.UsedSize();
}

// Less than the share once the shares have been changed, or others have filled the card. Half of the margin is there to
// be used, or every log line would cost a recording.
int64_t FileManager::RoomOnCard(const Shelf& shelf) const { return FreeSize() - m_margin / 2 + shelf.ReserveSize(); }

// A kind that is within its share and finds the card full takes the room of continuous footage; never the reverse.
Shelf* FileManager::DonorFor(const Shelf& shelf) const {
    Shelf* drive = ShelfOf(RECORD_TYPE_DRIVE);
    return drive && drive != &shelf && drive->kind().overwrite ? drive : nullptr;
}

int FileManager::RecordingsLeft(const Shelf& shelf) const {
    const Shelf* donor = DonorFor(shelf);
    const int64_t left =
        HasShare(shelf)
            ? std::min(ShareLeft(shelf), RoomOnCard(shelf) + (donor ? donor->UsedSize() : 0)) / shelf.RecordingSize()
            : std::min<int64_t>(shelf.kind().fileNum - shelf.RecordingCount(),
                                (FreeSize() - shelf.kind().minFreeSize) / shelf.RecordingSize());
    return static_cast<int>(std::max<int64_t>(left, 0));
}

// No more is given up than the new recording needs, even by a kind that holds more than its share.
bool FileManager::MakeRoom(Shelf& shelf) {
    const int64_t needed = shelf.RecordingSize();
    if (Shelf* donor = DonorFor(shelf); donor && HasShare(shelf) && ShareLeft(shelf) >= needed)
        while (RoomOnCard(shelf) < needed && Retire(*donor, false)) {
        }
    if (RecordingsLeft(shelf) > 0)
        return true;
    if (!shelf.kind().overwrite)
        return false;

    const int64_t target = shelf.UsedSize() - needed;
    while (shelf.UsedSize() > target && RecordingsLeft(shelf) == 0 && Retire(shelf, true)) {
    }
    return true;  // with nothing to give up, the write itself tells whether the card has room
}

bool FileManager::Retire(Shelf& shelf, bool asReserve) {
    const std::vector<std::string> paths = shelf.RetireOldest(asReserve);
    if (m_removed)
        std::ranges::for_each(paths, m_removed);
    return !paths.empty();
}
