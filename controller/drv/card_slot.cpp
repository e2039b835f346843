/*
 * Finds the card's device node, mounts it on kCardDir, unmounts and formats it, and reports on its
 * space and state. FindDevice() has to come first, for without a device path Mount() fails and
 * Umount() has nothing to do. Whether the card is mounted is asked of the system at each call;
 * m_mountType just remembers how the last attempt ended.
 */
#include "controller/drv/card_slot.h"

#include <cerrno>
#include <sstream>

#include "common/product.h"
#include "common/text.h"
#include "platform/board/card.h"
#include "platform/board/child.h"
#include "platform/board/node.h"

namespace {

using board::FileSystem;

// The order matters: a partitioned card shows both nodes, and the search takes the first that
// exists.
constexpr const char* kDevices[] = {"/dev/mmcblk0p1", "/dev/mmcblk0"};
constexpr int kFindTries = 5, kMountPasses = 20, kUmountTries = 11;

struct MountLine {
    std::string device, path, type, options;
};

// Device and directory must both match, so the card mounted elsewhere, or another disk on
// kCardDir, counts as not mounted.
std::optional<MountLine> FindMount(const std::string& device) {
    std::istringstream table(board::ReadNode("/proc/mounts").value_or(""));
    for (std::string text; std::getline(table, text);) {
        MountLine line;
        std::istringstream(text) >> line.device >> line.path >> line.type >> line.options;
        if (line.device == device && line.path == kCardDir)
            return line;
    }
    return std::nullopt;
}

// 0 when it cannot be told.
FileSystem MountedType() { return board::StatDisk(kCardDir).value_or(board::DiskInfo{}).type; }

// With no card mounted, the query on the directory answers for the file system beneath it. That is
// why callers check the type and not just that the query worked.
bool IsCard(FileSystem type) { return type == FileSystem::Fat || type == FileSystem::ExFat; }

}  // namespace

std::string CardSlot::MountPath() const { return m_device.empty() ? "" : kCardDir; }

// Clears the old path first, so a failed search leaves no device behind and Mount() refuses. Five
// tries with half a second after each make about 2.5 seconds at most.
bool CardSlot::FindDevice(const board::Event& stop) {
    int retry = 0;
    for (m_device.clear(); retry < kFindTries; ++retry) {
        if (const auto found = std::ranges::find_if(kDevices, board::NodeExists); found != std::end(kDevices))
            m_device = *found;
        if (!m_device.empty() || stop.WaitFor(500ms))
            break;
        m_log(kLogError, "SDcard[0] 0(retry:%d). SD found retry.\n", retry);
    }
    m_log(kLogInfo, "SDcard[0] %d(retry:%d) - mmc:%s, dev:%s, mount:%s\n", !m_device.empty(), retry,
          std::string(BaseName(m_device)).c_str(), m_device.c_str(), MountPath().c_str());
    return !m_device.empty();
}

bool CardSlot::Mount() {
    m_mountType = MountType::None;
    if (m_device.empty()) {
        m_log(kLogError, "SD[0] is NULL. mount skip. retry:0\n");
        return false;
    }
    // Each pass looks for an existing mount before making its own, so one that the start-up
    // finishes between two passes is adopted and not undone.
    for (int pass = 0; pass < kMountPasses; ++pass)
        if (AdoptMount() || TryMount(pass))
            return true;
    return false;
}

// The board's start-up mounts a card that is there.
bool CardSlot::AdoptMount() {
    const FileSystem type = MountedType();
    if (!IsCard(type))
        return false;
    m_mountType = type == FileSystem::Fat ? MountType::Fat : MountType::ExFat;
    m_log(kLogInfo, "SD[0] is %s(%s:0x%x). already sd is mount(%d).\n", type == FileSystem::Fat ? "FAT" : "exFAT",
          kCardDir, static_cast<unsigned>(type), static_cast<int>(m_mountType));
    return true;
}

bool CardSlot::TryMount(int pass) {
    const auto found = static_cast<unsigned>(MountedType());
    m_log(kLogInfo, "SD[0] mount try(%d).(ret:%d, f_type:%x). error:%d(%s)\n", pass, found ? 0 : -1, found, errno,
          ErrorText());
    // Whatever lies on the directory goes first, or the new mount would be stacked on it. The
    // result is ignored, since failing is normal when nothing is mounted.
    board::Unmount(kCardDir);
    board::SyncAll();

    for (const FileSystem type : {FileSystem::Fat, FileSystem::ExFat}) {
        // A mount that reports success counts only when the directory then shows the type asked
        // for. Otherwise exFAT is tried after FAT, and after that the pass has failed.
        if (!board::Mount(m_device, kCardDir, type) || MountedType() != type)
            continue;
        board::SyncAll();
        m_mountType = type == FileSystem::Fat ? MountType::Fat : MountType::ExFat;
        m_log(kLogInfo, "SD[0] %s mount ok(%d). (mount:%s -> %s)\n", type == FileSystem::Fat ? "vfat" : "exfat", pass,
              m_device.c_str(), kCardDir);
        return true;
    }
    m_log(kLogError, "SD[0] mount failed. retry:%d, error:%d(%s)\n", pass, errno, ErrorText());
    return false;
}

bool CardSlot::Umount(int statusForLog) {
    board::Run({"ps"});
    m_log(kLogInfo, "Umount. status:%d, index:0, path:%s, %d\n", statusForLog, MountPath().c_str(),
          static_cast<int>(m_mountType));
    if (m_device.empty()) {
        m_log(kLogError, "SD[0] is NULL. umount skip.\n");
        return true;
    }
    // A type that is neither FAT nor exFAT, 0 included, means that the card is not on the
    // directory, so the caller may go on as after an unmount.
    if (const FileSystem type = MountedType(); !IsCard(type)) {
        m_log(kLogInfo, "SD[0] is Not FAT(%s - 0, %x). umount skip.\n", kCardDir, static_cast<unsigned>(type));
        return true;
    }

    m_log(kLogInfo, "SD[0] is FAT(%s). umount try.\n", kCardDir);
    // Every attempt first flushes pending writes and gives users of the card 100 ms to let go, so
    // a full failure takes more than a second.
    for (int attempt = 0; attempt < kUmountTries; ++attempt) {
        board::SyncAll();
        board::Sleep(100ms);
        if (board::Unmount(kCardDir)) {
            m_mountType = MountType::None;
            m_log(kLogInfo, "SD[0] is FAT(%s). umount ok(%d).\n", kCardDir, attempt);
            return true;
        }
        // The eleventh failure is not followed by another try, so the list of holders is left out.
        if (attempt < kUmountTries - 1)
            LogRetry(attempt);
    }
    // The card stays mounted. The next Umount() tries again all the same, for it asks the file system, not the type.
    m_mountType = MountType::None;
    m_log(kLogError, "Fail, umount(%d).\n", kUmountTries);
    return false;
}

// Service staff see who holds the card.
void CardSlot::LogRetry(int attempt) const {
    const std::string rule(56, '=');
    // Logged before fuser runs, because starting a program can overwrite errno.
    m_log(kLogError, "umount retry[%d]. error:%d(%s)\n", attempt, errno, ErrorText());
    m_log(kLogError, "%s\n", rule.c_str());
    board::Run({"fuser", "-m", kCardDir});
    m_log(kLogError, "%s\n", rule.c_str());
}

// Works on the device node and not on the directory, so it needs the path from FindDevice() and a
// card that has been unmounted. Mount() has to follow before the new file system can be used.
bool CardSlot::MakeFileSystem(const char* label) const {
    m_log(kLogInfo, "SD[0] Format:mkfs.fat -I -v -n %s -s64 -F32 %s\n", label, m_device.c_str());
    const bool made = board::FormatFat(m_device, label);
    m_log(made ? kLogInfo : kLogError, "SD[0] Format %s\n", made ? "Done" : "Failed");
    board::SyncAll();
    return made;
}

CardSlot::Mounted CardSlot::IsMount() const {
    const auto line = FindMount(m_device);
    if (!line) {
        m_log(kLogInfo, "SD[0] IsMount - no mount : %s, %s\n", m_device.c_str(), MountPath().c_str());
        return Mounted::No;
    }
    // The mount table gives names where MountedType() gives numbers. An exFAT driver running in
    // user space appears under a name that begins with fuse.
    const bool fat = line->type == "vfat", exFat = line->type.starts_with("fuse");
    const char* kind = fat ? "FAT" : exFat ? "exFAT" : "Not FAT";
    m_log(kLogInfo, "SD[0] IsMount - %s mount : %s, %s, %s\n", kind, m_device.c_str(), kCardDir, line->type.c_str());
    return fat || exFat ? Mounted::Yes : Mounted::NotFat;
}

bool CardSlot::IsReadOnly() const {
    const std::string options = FindMount(m_device).value_or(MountLine{}).options;
    // The kernel lists ro or rw as the first option, so the beginning is enough. Without a mount
    // the options are empty and the answer is false.
    const bool readOnly = options.starts_with("ro");
    if (readOnly)
        m_log(kLogError, "SD0 Read-Only detected(%s)\n", options.c_str());
    // The logged result is turned round: 1 means not read-only.
    m_log(kLogInfo, "SD0 Read-Only Check. Result:%d(%s)\n", !readOnly, options.c_str());
    return readOnly;
}

DiskSizes CardSlot::UpdateDiskSize() const {
    const auto disk = board::StatDisk(kCardDir);
    if (!disk) {
        m_log(kLogError, "SD[0] DiskSize. %s statfs error:%d(%s)\n", kCardDir, errno, ErrorText());
        return {};
    }
    m_log(kLogDebug, "f_type    - %x\n", static_cast<unsigned>(disk->type));
    // Dividing first drops up to 1023 blocks. For 1,000,000 blocks of 32 KB, 1,000,000 / 1024 is
    // 976, times 32768 is 31,981,568, and / 1024 is 31,232 MB, against 31,250 exactly.
    const auto megabytes = [&](uint64_t blocks) { return static_cast<int>(blocks / 1024 * disk->blockSize / 1024); };
    const DiskSizes sizes{.diskSizeMB = megabytes(disk->blocks),
                          .clusterSizeKB = static_cast<int>(disk->blockSize / 1024),
                          .freeSizeMB = megabytes(disk->blocksAvailable)};
    m_log(kLogInfo, "SD[0] DiskSize:%d MBytes, FreeSize:%d MBytes, Cluster:%d KBytes\n", sizes.diskSizeMB,
          sizes.freeSizeMB, sizes.clusterSizeKB);
    return sizes;
}
