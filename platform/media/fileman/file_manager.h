// The file manager shares a card out among the kinds of recording, names their files and keeps them in order.
#pragma once

#include <deque>
#include <list>
#include <memory>

#include "platform/media/fileman/shelf.h"
#include "platform/os/worker.h"

struct FileNameRequest {
    RecordType kind{};
    int channel = 1;    // from 1
    bool first = true;  // of its recording. The others follow it, and get its index, time and mark
    DateTime time;
    std::string mark, extension;
};

// Composes a RecordFileName in the folder, with the index after ZRL_FileMan_GetLastIndex(); nothing when it cannot.
using FileNameBuilder = std::function<std::optional<std::string>(const std::string& folder, const FileNameRequest&)>;

enum class NameResult { Named, Failed, MayNotOverwrite };

struct FileName {
    NameResult result;
    std::string path;  // empty unless named
};

// One card. Any thread, but names are asked for by one at a time. A thread of its own repairs the files that were never
// closed and allocates the next ones, so that neither holds up a recording.
//
// Only the next recording of each kind is allocated ahead: FAT writes out all that a file grows by, and a whole card
// would take half an hour. The rest of a share is kept free by counting.
class FileManager {
public:
    // Null when no card is mounted there.
    static std::unique_ptr<FileManager> ZRL_FileMan_Init(const std::string& card, std::span<const FileKindInfo> kinds);

    // Waits for a repair that is running. The files stay as they are.
    void ZRL_FileMan_DeInit();
    ~FileManager() { ZRL_FileMan_DeInit(); }

    // The card cannot be written, or has no room for one recording of each kind.
    bool ZRL_FileMan_IsNeedFormat() const;

    // Reads the card again, for what others have put there or removed.
    void ZRL_FileMan_Refresh();

    void ZRL_FileMan_SetOverwrite(RecordType kind, bool overwrite);

    // Called, under the manager's lock, for each file that has made room for a new one.
    void ZRL_FileMan_SetRecFileRemovedCB(std::function<void(const std::string& path)> removed);

    // Of the files that are last in their kinds, the one with the latest time.
    std::optional<std::string> ZRL_FileMan_GetLatestFilePath() const;

    // The index before that of the channel's next file. `channelIndex` counts from 0.
    int ZRL_FileMan_GetLastIndex(RecordType kind, int channelIndex) const;

    // How many more recordings fit before one has to be reused; -1 for a kind that the card does not take.
    int ZRL_FileMan_GetFixedFileNum(RecordType kind) const;
    int ZRL_FileMan_GetTotalFileNum() const;

    // False when there was no such file.
    bool ZRL_FileMan_DeleteFile(const std::string& folder, const std::string& name);

    // A recording's first file makes room for all of them, or all are refused. The file may exist already, allocated
    // and with a blank head.
    FileName Name(FileNameRequest request, const FileNameBuilder& build);

    // Gives a named file its final extension, and returns its path. With an `error` above 0 it is removed; with one
    // below 0 it stays unfinished, for the repair that follows the next refresh.
    std::string FileDone(const std::string& path, const std::string& extension, int error);

    // The same under a new name, which the file's trailer is made to agree with.
    std::string RenameAndClose(const std::string& path, const std::string& newPath, const std::string& extension,
                               int error);

private:
    // The recording of a kind that was named last.
    struct Recording {
        NameResult result = NameResult::Failed;
        RecordFileName name;
        std::set<int> channels;  // those that have their files
    };
    struct Reserve {
        Shelf* shelf;
        int channel;
    };

    FileManager(const std::string& card, std::span<const FileKindInfo> kinds, int64_t clusterSize);

    Shelf* ShelfOf(RecordType kind) const;
    Shelf* ShelfHolding(const std::string& path);
    std::string Close(const std::string& path, const std::string& closedPath, int error);

    void Survey();
    int64_t FreeSize() const;
    int64_t ShareLeft(const Shelf& shelf) const;
    int64_t RoomOnCard(const Shelf& shelf) const;
    Shelf* DonorFor(const Shelf& shelf) const;
    int RecordingsLeft(const Shelf& shelf) const;
    bool MakeRoom(Shelf& shelf);
    bool Retire(Shelf& shelf, bool asReserve);

    void Housekeep();
    void RepairNext(std::unique_lock<std::mutex>& lock);
    std::optional<Reserve> ReserveToMake();
    void MakeReserve(std::unique_lock<std::mutex>& lock, Reserve reserve);

    const std::string m_card;

    mutable std::mutex m_mutex;
    std::list<Shelf> m_shelves;
    std::map<RecordType, Shelf*> m_kinds;
    std::map<RecordType, Recording> m_recordings;
    std::function<void(const std::string&)> m_removed;
    int64_t m_margin = 0;  // of the card, for what has no share
    int64_t m_usable = 0;  // what is shared out
    bool m_needFormat = false;

    std::deque<std::string> m_toRepair;
    std::set<std::string> m_beyondRepair;
    bool m_checkReserves = false;
    board::Condition m_workArrived;
    Worker m_worker;
};

// The path with another extension.
std::string WithExtension(const std::string& path, const std::string& extension);

bool IsCardMounted(const std::string& card);
