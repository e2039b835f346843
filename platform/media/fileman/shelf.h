#pragma once

#include <map>
#include <set>

#include "common/record_file_name.h"
#include "platform/media/fileman/file_kind.h"

// The recordings of one kind on a card, in the order of their indices, and a reserve file for each camera to record
// into next. Files with other names are left alone. Channels count from 1. One thread at a time.
class Shelf {
public:
    Shelf(const std::string& card, FileKindInfo kind, int64_t clusterSize);

    FileKindInfo& kind() { return m_kind; }
    const FileKindInfo& kind() const { return m_kind; }
    const std::string& folder() const { return m_folder; }

    // Makes the folder and reads it. False when nothing can be written there.
    bool Scan();

    // The room on the card that a recording of all cameras needs, that the recordings take, and that the reserves do.
    int64_t RecordingSize() const;
    int64_t UsedSize() const;
    int64_t ReserveSize() const;

    int FileCount() const { return static_cast<int>(m_files.size()); }
    int RecordingCount() const;
    int LastIndex() const { return m_lastIndex; }
    std::optional<RecordFileName> Latest() const;
    bool Holds(const std::string& path) const;

    // A file that is being written or repaired is busy: it is never reused.
    void SetBusy(const std::string& path, bool busy);

    // The files that were never closed and are not busy.
    std::vector<std::string> Unfinished() const;

    // Enters a file that is about to be written, and gives it its camera's reserve if there is one.
    void Open(const std::string& path);

    // Renames a file and enters the size that it has come to. False when it keeps its old name.
    bool Close(const std::string& path, const std::string& closedPath);

    bool Remove(const std::string& path);

    // Gives up the oldest recording that is not busy, and returns its paths. Its files become reserves where one is
    // wanted, and are removed otherwise.
    std::vector<std::string> RetireOldest(bool asReserve);

    // A reserve is allocated under its draft name, which takes long and needs no shelf, and is then adopted.
    std::optional<int> ChannelWithoutReserve() const;
    std::string DraftPath(int channel) const;
    int64_t FileSize(int channel) const;
    bool AdoptAsReserve(const std::string& path, int channel);

private:
    struct File {
        RecordFileName name;
        int64_t size;
    };

    std::string ReservePath(int channel) const;
    std::optional<int64_t> RoomTakenBy(const std::string& path) const;
    int64_t RoundUp(int64_t size) const;
    bool WantsReserve(int channel) const;
    void TakeReserve(int channel, const std::string& path);
    void Enter(const std::string& path, int64_t size);

    FileKindInfo m_kind;
    std::string m_folder;
    int64_t m_clusterSize;
    std::map<std::string, File> m_files;  // by path, which sorts by index
    std::map<int, int64_t> m_reserves;    // their sizes, by channel
    std::set<std::string> m_busy;
    int m_lastIndex = 0;
};
