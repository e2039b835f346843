#include "controller/drv/CSDcard.h"

#include <cerrno>

#include "controller/drv/card_controller.h"
#include "controller/msg/app_msg.h"
#include "platform/board/node.h"

namespace {

constexpr char kLabel[] = "HX_P";
constexpr int kSmallestCardMB = 14336;
constexpr int kSmallestClusterKB = 32;
constexpr board::Duration kPauseAfterError = 100ms;

bool Mentions(const std::string& event, const char* word) { return event.find(word) != event.npos; }

}  // namespace

CSDcard::CSDcard(int id, const char* name)
    : CThreadDriver(id, name, "BB_DEBUG_SDCARD", std::string(", label:") + kLabel) {
    Create();
}

bool CSDcard::IsSlot(int slot, const char* operation) const {
    if (slot != 0)
        DrvDebug(kLogError, "%s sd index error : %d\n", operation, slot);
    return slot == 0;
}

SdStatus CSDcard::GetSDStatus(int slot) const { return IsSlot(slot, __func__) ? m_status.load() : SD_STATUS_UNKNOWN; }

void CSDcard::SetSDStatus(int slot, SdStatus status) {
    if (IsSlot(slot, __func__))
        m_status = status;
}

bool CSDcard::SDReady(int slot) const { return IsSlot(slot, __func__) && m_status == SD_STATUS_READY; }

DiskSizes CSDcard::GetDiskInfo(int slot) const { return IsSlot(slot, __func__) ? m_sizes.Load() : DiskSizes{}; }

int CSDcard::GetFreeRate(int slot) const {
    const DiskSizes sizes = GetDiskInfo(slot);
    return sizes.diskSizeMB > 0 && sizes.freeSizeMB <= sizes.diskSizeMB ? sizes.freeSizeMB * 100 / sizes.diskSizeMB : 0;
}

bool CSDcard::IsInserted(int slot) const { return slot == 0 && ProbeInsert(); }

bool CSDcard::WriteProtectCheck(int slot) const { return IsWriteProtected(DrvDebug, slot); }

CardSlot::Mounted CSDcard::IsMount(int slot) const {
    const std::lock_guard guard(m_slotMutex);
    return IsSlot(slot, __func__) ? m_slot.IsMount() : CardSlot::Mounted::No;
}

std::string CSDcard::GetSDDevName(int slot) const {
    const std::lock_guard guard(m_slotMutex);
    return IsSlot(slot, __func__) ? m_slot.device() : "";
}

std::string CSDcard::GetSDMountPathName(int slot) const {
    const std::lock_guard guard(m_slotMutex);
    return IsSlot(slot, __func__) ? m_slot.MountPath() : "";
}

void CSDcard::SendSDStatus() const { PostStatus(SD_STATUS_EMPTY); }

void CSDcard::PostStatus(SdStatus secondSlot) const {
    const SdStatusInfo info{m_status, m_sizes.Load().diskSizeMB, secondSlot};
    DrvDebug.Event(40, "[EVENT] SD STATUS(SD0:%d,%dM,SD1:%d,%dM)", info.sd1Status, info.sd1SizeMB, info.sd2Status,
                   info.sd2SizeMB);
    AppUiSdStatusCommand(APP_MSG_ID_UI_SD_STATUS, info);
}

bool CSDcard::Format(int slot) {
    if (!IsSlot(slot, __func__))
        return false;
    if (m_status == SD_STATUS_WRITE_PROTECTED || m_status == SD_STATUS_ERROR) {
        board::Sleep(1s);
        return false;
    }
    const std::lock_guard guard(m_slotMutex);
    if (m_slot.device().empty()) {
        DrvDebug(kLogError, "SD[0] Format Error. Invalid status:%d,. ret:0\n", static_cast<int>(m_slot.mountType()));
        return false;
    }
    if (!m_slot.Umount(m_status))
        return false;

    // Whatever has become of the file system, the card is mounted again.
    const bool made = m_slot.MakeFileSystem(kLabel);
    board::Sleep(1s);
    const bool mounted = m_slot.Mount();
    const bool ready = made && m_slot.mountType() == CardSlot::MountType::Fat;
    if (ready) {
        m_sizes.Store(m_slot.UpdateDiskSize());
        m_status = SD_STATUS_READY;
    }
    DrvDebug(kLogInfo, "SD[0] Format Mount:%d, SDStatus:%d\n", mounted, m_status.load());
    return ready;
}

void CSDcard::Run() {
    // Opened first, so that nothing that happens during the examination is missed. Without it the camera still records.
    const board::Fd uevents = board::OpenUevents();
    if (uevents)
        DrvDebug(kLogInfo, "m_socketFd : %d\n", uevents.get());
    else
        DrvDebug(kLogError, "bind error(%d, %s).\n", errno, ErrorText());
    ExamineAtStart();

    while (board::WaitReadable(uevents.get(), board::kNever, StopEvent()) && WaitEnabled()) {
        std::byte buffer[4096];
        if (const ptrdiff_t size = uevents.Read(buffer); size > 0) {
            const std::string event = TextFrom(Bytes(buffer, size));
            DrvDebug(kLogTrace, "len - %td, buf - %s\n", size, event.c_str());
            OnUevent(event);
        } else {
            DrvDebug(kLogError, "recvmsg error(%d, %s).\n", errno, ErrorText());
            SleepWhileRun(kPauseAfterError);
        }
    }
}

void CSDcard::ExamineAtStart() {
    const std::lock_guard guard(m_slotMutex);
    if (m_slot.FindDevice(*StopEvent())) {
        // The controller asks early, and takes a card that is being examined for a good one.
        m_status = SD_STATUS_READY;
        const SdStatus status = m_status = CheckCard();
        if (status == SD_STATUS_READY || status == SD_STATUS_NEED_FORMAT || status == SD_STATUS_EXFAT)
            LiftBusyTimeout(DrvDebug);
    } else if (ProbeInsert()) {
        DrvDebug(kLogError, "SD0 device is not found. but sd is insterted. What???\n");
        m_status = Conclude(SD_STATUS_ERROR, "ERROR");
    } else {
        m_status = Conclude(SD_STATUS_EMPTY, "EMPTY");
    }
    PostStatus(SD_STATUS_UNKNOWN);
}

SdStatus CSDcard::CheckCard() {
    if (!m_slot.Mount())
        return Conclude(SD_STATUS_NEED_FORMAT, "NEED FORMAT");
    if (WriteProtectCheck(0))
        return Conclude(SD_STATUS_WRITE_PROTECTED, "Write Protect ERROR");
    if (m_slot.IsReadOnly())
        return Conclude(SD_STATUS_NEED_FORMAT, "Read-Only ERROR");
    if (!WriteResponseCheck(DrvDebug, *StopEvent()))
        return Conclude(SD_STATUS_ERROR, "CMD Response ERROR");
    if (m_slot.mountType() == CardSlot::MountType::ExFat)
        return Conclude(SD_STATUS_EXFAT, "EXFAT");

    const DiskSizes sizes = m_slot.UpdateDiskSize();
    m_sizes.Store(sizes);
    DrvDebug(kLogInfo, "SD[0] Cluster size:%d KBytes\n", sizes.clusterSizeKB);
    if (sizes.diskSizeMB < kSmallestCardMB)
        return Conclude(SD_STATUS_NOT_SUPPORTED, "NOT SUPPORT");
    if (sizes.clusterSizeKB < kSmallestClusterKB)
        return Conclude(SD_STATUS_NEED_FORMAT, "NEED FORMAT");
    return Conclude(SD_STATUS_READY, "INSERT");
}

SdStatus CSDcard::Conclude(SdStatus status, const char* event) const {
    DrvDebug.Event(32, "[EVENT] SD0 %s", event);
    return status;
}

// Each plugging and pulling brings two events: the disk's and its partition's.
void CSDcard::OnUevent(const std::string& event) {
    if (!Mentions(event, "mmcblk0") && !Mentions(event, "mmcblk1"))
        return;
    const std::lock_guard guard(m_slotMutex);
    if (Mentions(event, "add@"))
        OnAdded(event);
    else if (Mentions(event, "remove@"))
        OnRemoved(event);
}

void CSDcard::OnAdded(const std::string& event) {
    DrvDebug(kLogDebug, "Mount MSG(%zu, index:0) : %s\n", event.size(), event.c_str());
    if (!m_slot.FindDevice(*StopEvent()))
        return DrvDebug(kLogError, "SD0 is inserted. but device is not found.\n");
    m_slot.Mount();
    if (m_status == SD_STATUS_READY || m_status == SD_STATUS_EXFAT)
        return DrvDebug(kLogError, "SD[0] is already ready(READY)\n");
    m_status = Conclude(SD_STATUS_READY, "READY");
    AppUiParamCommand(APP_MSG_ID_UI_SD_RE_INSERT, 0);
}

void CSDcard::OnRemoved(const std::string& event) {
    DrvDebug(kLogDebug, "Umount SD0 MSG(%zu) : %s\n", event.size(), event.c_str());
    m_slot.Forget();
    if (m_status == SD_STATUS_EMPTY)
        return DrvDebug(kLogInfo, "SD[0] is already removed(NO DISK)\n");
    m_status = Conclude(SD_STATUS_EMPTY, "REMOVE");
    AppUiParamCommand(APP_MSG_ID_UI_SD_REMOVE, 0);
}
