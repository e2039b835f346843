#include "platform/board/card.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "platform/board/child.h"

namespace board {

std::optional<DiskInfo> StatDisk(const std::string& directory) {
    struct statfs disk;
    if (statfs(directory.c_str(), &disk) != 0)
        return std::nullopt;
    return DiskInfo{static_cast<FileSystem>(disk.f_type), static_cast<uint64_t>(disk.f_bsize), disk.f_blocks,
                    disk.f_bavail};
}

bool Mount(const std::string& device, const std::string& directory, FileSystem type) {
    if (type == FileSystem::ExFat)
        return Run({"mount.exfat", "-o", "nonempty", device, directory}) == 0;
    return mount(device.c_str(), directory.c_str(), "vfat", 0, "") == 0;
}

bool Unmount(const std::string& directory) { return umount(directory.c_str()) == 0; }

bool FormatFat(const std::string& device, const std::string& label) {
    return Run({"mkfs.fat", "-I", "-v", "-n", label, "-s64", "-F32", device}) == 0;
}

void SyncAll() { sync(); }

CardFile CardFile::Open(const std::string& path) {
    CardFile file;
    file.m_file = Fd::Open(path, O_RDWR | O_CREAT);
    return file;
}

bool CardFile::WriteAt(int64_t offset, Bytes data) { return m_file.WriteAt(offset, data); }

// On FAT the length and the cluster chain are metadata, which fdatasync may leave behind.
bool CardFile::Sync() { return fsync(m_file.get()) == 0; }

// FAT has no holes: growing a file allocates its clusters.
bool CardFile::Resize(int64_t size) { return ftruncate(m_file.get(), size) == 0; }

}  // namespace board
