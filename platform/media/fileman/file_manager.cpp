// Names, closing and removal. The sharing of the card is in shares.cpp, the manager's thread in housekeeping.cpp.
#include "platform/media/fileman/file_manager.h"

#include "common/avi_check.h"
#include "common/text.h"
#include "platform/board/card.h"
#include "platform/os/file.h"
#include "platform/os/trace.h"

namespace {

// Should the power go between this and the rename, the repair writes the old name back.
bool RewriteTrailer(const std::string& path, const std::string& newPath) {
    if (!ExistsFile(path))
        return false;
    board::CardFile file = board::CardFile::Open(path);
    const FileReader read = [&](int64_t offset, std::span<std::byte> into) { return file.ReadAt(offset, into); };
    const auto riff = ReadRecord<RiffListHeader>(read, 0);
    // The order counts: the trailer is written only once the header could be read and the file has
    // passed the check, and it is synced before RenameAndClose goes on to the rename.
    return riff && IsGoodAvi(read, path) &&
           file.WriteAt(AviTrailerOffset(riff->size), BytesOf(AviTrailer::For(newPath))) && file.Sync();
}

}  // namespace

std::string WithExtension(const std::string& path, const std::string& extension) {
    // The extension is given without its dot: "a.tmp" with "avi" becomes "a.avi". A path that has
    // no dot stays as it is.
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot + 1) + extension;
}

bool IsCardMounted(const std::string& card) {
    const auto disk = board::StatDisk(card);
    // The type decides, not whether the path exists: a folder on another file system does not
    // count as a card.
    return disk && (disk->type == board::FileSystem::Fat || disk->type == board::FileSystem::ExFat);
}

std::unique_ptr<FileManager> FileManager::ZRL_FileMan_Init(const std::string& card,
                                                           std::span<const FileKindInfo> kinds) {
    const auto disk = board::StatDisk(card);
    if (!disk || !IsCardMounted(card))
        return nullptr;
    return std::unique_ptr<FileManager>(new FileManager(card, kinds, static_cast<int64_t>(disk->blockSize)));
}

FileManager::FileManager(const std::string& card, std::span<const FileKindInfo> kinds, int64_t clusterSize)
    : m_card(card) {
    // The first kind with a folder and mark creates the shelf; a later one only adds its ratio, so
    // shares of 20 and 10 become one shelf with 30. The other settings stay those of the first
    // kind.
    for (const FileKindInfo& kind : kinds) {
        const auto shared = std::ranges::find_if(m_shelves, [&](const Shelf& shelf) {
            return shelf.kind().mainPath == kind.mainPath && shelf.kind().mark == kind.mark;
        });
        if (shared != m_shelves.end())
            shared->kind().ratio += kind.ratio;
        // m_kinds keeps the addresses of shelves, so m_shelves must be a container that does not
        // move its elements when it grows.
        m_kinds[kind.recMode] = shared != m_shelves.end() ? &*shared : &m_shelves.emplace_back(card, kind, clusterSize);
    }
    // Drafts left from an earlier run are removed before the survey looks at the card.
    for (const Shelf& shelf : m_shelves)
        for (int channel = 1; channel <= std::ssize(shelf.kind().fileSize); ++channel)
            RemoveFile(shelf.DraftPath(channel));
    Survey();
    // Started last, because the thread works on the shelves and may run at once. Until then the
    // constructor needs no lock.
    m_worker.Start("FileMan", [this] { Housekeep(); });
}

void FileManager::ZRL_FileMan_DeInit() {
    {
        // The request and the wake-up are made under the mutex, so that a thread that checks for
        // the stop under it and then waits cannot miss them.
        const std::lock_guard guard(m_mutex);
        m_worker.RequestStop();
        m_workArrived.NotifyAll();
    }
    // Called without the mutex, which the thread may still need in order to finish.
    m_worker.Stop();
}

bool FileManager::ZRL_FileMan_IsNeedFormat() const {
    const std::lock_guard guard(m_mutex);
    return m_needFormat;
}

void FileManager::ZRL_FileMan_Refresh() {
    const std::lock_guard guard(m_mutex);
    Survey();
}

void FileManager::ZRL_FileMan_SetOverwrite(RecordType kind, bool overwrite) {
    const std::lock_guard guard(m_mutex);
    // The setting belongs to the shelf, so it also changes the other kinds that share it. An
    // unknown kind is ignored.
    if (Shelf* shelf = ShelfOf(kind))
        shelf->kind().overwrite = overwrite;
}

void FileManager::ZRL_FileMan_SetRecFileRemovedCB(std::function<void(const std::string&)> removed) {
    const std::lock_guard guard(m_mutex);
    m_removed = std::move(removed);
}

std::optional<std::string> FileManager::ZRL_FileMan_GetLatestFilePath() const {
    const std::lock_guard guard(m_mutex);
    std::optional<std::string> path;
    DateTime latest;
    for (const Shelf& shelf : m_shelves)
        if (const auto name = shelf.Latest(); name && (!path || name->time > latest)) {
            latest = name->time;
            path = shelf.folder() + "/" + name->str();
        }
    return path;
}

int FileManager::ZRL_FileMan_GetLastIndex(RecordType kind, int channelIndex) const {
    const std::lock_guard guard(m_mutex);
    // While a recording still lacks this camera, the answer is one less than the recording's own
    // index, so that a builder that adds one gives the cameras the same number. If the first
    // camera was told 7 and became 8, the second is told 7 as well. The parameter counts cameras
    // from 0, the set from 1.
    if (const auto last = m_recordings.find(kind); last != m_recordings.end())
        if (const auto& channels = last->second.channels; !channels.empty() && !channels.contains(channelIndex + 1))
            return last->second.name.index - 1;
    const Shelf* shelf = ShelfOf(kind);
    return shelf ? shelf->LastIndex() : 0;
}

int FileManager::ZRL_FileMan_GetFixedFileNum(RecordType kind) const {
    const std::lock_guard guard(m_mutex);
    const Shelf* shelf = ShelfOf(kind);
    // Unlike GetLastIndex, which gives 0, an unknown kind gives -1 here, since 0 can mean that no
    // recordings are left.
    return shelf ? RecordingsLeft(*shelf) : -1;
}

int FileManager::ZRL_FileMan_GetTotalFileNum() const {
    const std::lock_guard guard(m_mutex);
    int count = 0;
    for (const Shelf& shelf : m_shelves)
        count += shelf.FileCount();
    return count;
}

bool FileManager::ZRL_FileMan_DeleteFile(const std::string& folder, const std::string& name) {
    const std::lock_guard guard(m_mutex);
    const std::string path = folder + "/" + name;
    Shelf* shelf = ShelfHolding(path);
    // A file on a shelf is removed through that shelf; a path that belongs to none is deleted
    // directly.
    return shelf ? shelf->Remove(path) : RemoveFile(path);
}

FileName FileManager::Name(FileNameRequest request, const FileNameBuilder& build) {
    std::unique_lock lock(m_mutex);
    Shelf* shelf = ShelfOf(request.kind);
    if (!shelf)
        return {NameResult::Failed};

    Recording& recording = m_recordings[request.kind];
    // The first camera makes room for the whole recording and starts a new entry, with no channels
    // in it. The others take over its time and mark, so that the names match.
    if (request.first) {
        recording = {MakeRoom(*shelf) ? NameResult::Named : NameResult::MayNotOverwrite};
    } else {
        request.time = recording.name.time;
        request.mark = recording.name.mark;
    }
    // The result is kept in the entry, so when the first camera is refused the others are too,
    // until the next first request.
    if (recording.result != NameResult::Named)
        return {recording.result};

    lock.unlock();  // the builder asks for the last index
    // The shelf and the entry are used again once the lock is back, so both must stay at their
    // addresses while the builder runs.
    const auto path = build(shelf->folder(), request);
    lock.lock();
    // A name outside the shelf could not be found again on closing, so it counts as a failure, and
    // the recording's later cameras get that result too.
    if (!path || !shelf->Holds(*path))
        return {recording.result = NameResult::Failed};

    shelf->Open(*path);
    recording.name = *RecordFileName::Parse(*path);
    recording.channels.insert(request.channel);
    // Set under the lock and before the wake-up, so that the thread finds it when it looks.
    m_checkReserves = true;
    m_workArrived.NotifyAll();
    return {NameResult::Named, *path};
}

std::string FileManager::FileDone(const std::string& path, const std::string& extension, int error) {
    // The sign of the error decides: below zero the file is closed under its present name, at zero
    // it gets the new extension, and above zero Close removes it.
    return Close(path, error < 0 ? path : WithExtension(path, extension), error);
}

std::string FileManager::RenameAndClose(const std::string& path, const std::string& newPath,
                                        const std::string& extension, int error) {
    // If the trailer cannot be rewritten, the file is still closed, with its old name and the new
    // extension. A file with an error is not renamed to newPath either.
    if (error != 0 || !RewriteTrailer(path, newPath))
        return FileDone(path, extension, error);
    return Close(path, WithExtension(newPath, extension), error);
}

std::string FileManager::Close(const std::string& path, const std::string& closedPath, int error) {
    const std::lock_guard guard(m_mutex);
    Shelf* shelf = ShelfHolding(path);
    if (!shelf)
        return closedPath;
    if (error > 0) {
        shelf->Remove(path);
    } else if (!shelf->Close(path, closedPath)) {
        ZRL_TRACE("fileman", kTraceError, "cannot rename %s", path.c_str());
        // The file still has its old name, so that is what the caller must go on using.
        return path;
    }
    return closedPath;
}

Shelf* FileManager::ShelfOf(RecordType kind) const {
    const auto found = m_kinds.find(kind);
    return found == m_kinds.end() ? nullptr : found->second;
}

Shelf* FileManager::ShelfHolding(const std::string& path) {
    // Shelves may share a folder and differ only in their mark, so each is asked about the whole
    // path.
    const auto found = std::ranges::find_if(m_shelves, [&](const Shelf& shelf) { return shelf.Holds(path); });
    return found == m_shelves.end() ? nullptr : &*found;
}
