// The manager's own thread. It lets go of the lock for all that takes long.
#include "platform/board/card.h"
#include "platform/media/fileman/file_manager.h"
#include "platform/os/file.h"

namespace {

bool Allocate(const std::string& path, int64_t size) {
    board::CardFile file = board::CardFile::Open(path);
    return file && file.Resize(size) && file.Sync();
}

}  // namespace

void FileManager::Housekeep() {
    std::unique_lock lock(m_mutex);
    while (m_worker.IsRunning()) {
        if (!m_toRepair.empty())
            RepairNext(lock);
        else if (const auto reserve = ReserveToMake())
            MakeReserve(lock, *reserve);
        else
            m_workArrived.WaitOnce(lock, board::kNever);
    }
}

// The newest first: it holds what happened just before the power went.
void FileManager::RepairNext(std::unique_lock<std::mutex>& lock) {
    const std::string path = std::move(m_toRepair.back());
    m_toRepair.pop_back();
    Shelf& shelf = *ShelfHolding(path);
    const auto recover = shelf.kind().recover;

    lock.unlock();
    const bool repaired = recover(path) == 0;
    lock.lock();

    if (!repaired)
        m_beyondRepair.insert(path);
    shelf.SetBusy(path, false);
    shelf.Scan();
}

// A kind that has used its share needs none: its oldest recording is its next.
std::optional<FileManager::Reserve> FileManager::ReserveToMake() {
    if (m_checkReserves)
        for (Shelf& shelf : m_shelves)
            if (const auto channel = shelf.ChannelWithoutReserve();
                channel && std::min(ShareLeft(shelf), RoomOnCard(shelf)) >= shelf.RecordingSize())
                return Reserve{&shelf, *channel};
    m_checkReserves = false;
    return std::nullopt;
}

void FileManager::MakeReserve(std::unique_lock<std::mutex>& lock, Reserve reserve) {
    const std::string draft = reserve.shelf->DraftPath(reserve.channel);
    const int64_t size = reserve.shelf->FileSize(reserve.channel);

    lock.unlock();
    const bool allocated = Allocate(draft, size);
    lock.lock();

    if (!allocated || !reserve.shelf->AdoptAsReserve(draft, reserve.channel)) {
        RemoveFile(draft);
        m_checkReserves = false;  // until the next name is asked for
    }
}
