// The memory card as a disk. Its controller's state is in nodes.
#pragma once

#include "platform/board/fd.h"

namespace board {

// statfs(2)'s magic numbers. exFAT is mounted through FUSE.
enum class FileSystem : uint32_t { Fat = 0x4d44, ExFat = 0x65735546 };

struct DiskInfo {
    FileSystem type;  // any other value where no card is mounted
    uint64_t blockSize, blocks, blocksAvailable;
};

std::optional<DiskInfo> StatDisk(const std::string& directory);
bool Mount(const std::string& device, const std::string& directory, FileSystem type);
bool Unmount(const std::string& directory);

// FAT32 with 32 KB clusters.
bool FormatFat(const std::string& device, const std::string& label);

// Returns when everything that was written is on the card.
void SyncAll();

// A file whose data matters after a power cut: what is written is safe once Sync() has returned true, and no earlier.
// The calls can take seconds, and fail with errno set when the card is full, broken or gone. One thread at a time.
class CardFile {
public:
    CardFile() = default;

    // Creates the file when it is missing and keeps what it holds otherwise.
    static CardFile Open(const std::string& path);
    explicit operator bool() const { return static_cast<bool>(m_file); }

    bool WriteAt(int64_t offset, Bytes data);
    bool ReadAt(int64_t offset, std::span<std::byte> into) const { return m_file.ReadAt(offset, into); }
    bool Sync();

    // Makes the file `size` bytes long. It takes its room on the card now; what it gains reads as zeros.
    bool Resize(int64_t size);
    int64_t Size() const { return m_file.Size().value_or(0); }

private:
    Fd m_file;
    uint32_t m_mount = 0;  // which mounting of the card the file belongs to, for a back end that has to know
};

}  // namespace board
