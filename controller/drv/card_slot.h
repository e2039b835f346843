#pragma once

#include "platform/board/wait.h"
#include "platform/os/log.h"

struct DiskSizes {
    int diskSizeMB = 0, clusterSizeKB = 0, freeSizeMB = 0;
};

// The disk in the card slot: its device and its mount. One thread at a time.
class CardSlot {
public:
    enum class MountType { None, Fat, ExFat };
    enum class Mounted { No, Yes, NotFat };

    explicit CardSlot(const Logger& log) : m_log(log) {}

    // The first partition, or failing that the whole disk. Waits a while for it, unless `stop` is set.
    bool FindDevice(const board::Event& stop);
    bool Mount();

    // True also when nothing was mounted. False leaves the card mounted, with the mount type None.
    bool Umount(int statusForLog);
    bool MakeFileSystem(const char* label) const;

    // The card has been pulled.
    void Forget() { m_mountType = MountType::None; }

    Mounted IsMount() const;
    bool IsReadOnly() const;
    DiskSizes UpdateDiskSize() const;

    MountType mountType() const { return m_mountType; }

    // Empty while no device has been found.
    const std::string& device() const { return m_device; }
    std::string MountPath() const;

private:
    bool AdoptMount();
    bool TryMount(int pass);
    void LogRetry(int attempt) const;

    const Logger& m_log;
    std::string m_device;
    MountType m_mountType = MountType::None;
};
