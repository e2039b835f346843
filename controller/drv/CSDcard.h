#pragma once

#include <mutex>

#include "common/modes.h"
#include "controller/drv/card_slot.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"

// Mounts and examines the card, and watches for its removal, on a thread of its own; any thread may call it.
// Posts APP_MSG_ID_UI_SD_STATUS after the first examination, then APP_MSG_ID_UI_SD_REMOVE and _RE_INSERT.
// The board has slot 0 only: another is refused.
class CSDcard final : public CThreadDriver {
public:
    CSDcard(int id, const char* name);
    ~CSDcard() override { Destroy(); }

    SdStatus GetSDStatus(int slot) const;
    void SetSDStatus(int slot, SdStatus status);
    bool SDReady(int slot) const;

    // Posts APP_MSG_ID_UI_SD_STATUS again.
    void SendSDStatus() const;

    // As measured when the card was examined or formatted.
    DiskSizes GetDiskInfo(int slot) const;
    int GetFreeRate(int slot) const;

    // These ask the hardware now.
    bool IsInserted(int slot) const;
    bool WriteProtectCheck(int slot) const;
    CardSlot::Mounted IsMount(int slot) const;

    // True when the card is formatted, mounted and ready. Takes seconds.
    bool Format(int slot);

    std::string GetSDDevName(int slot) const;
    std::string GetSDMountPathName(int slot) const;

private:
    void Run() override;
    bool IsSlot(int slot, const char* operation) const;
    void ExamineAtStart();
    SdStatus CheckCard();
    SdStatus Conclude(SdStatus status, const char* event) const;
    void PostStatus(SdStatus secondSlot) const;
    void OnUevent(const std::string& event);
    void OnAdded(const std::string& event);
    void OnRemoved(const std::string& event);

    std::atomic<SdStatus> m_status = SD_STATUS_UNKNOWN;
    Guarded<DiskSizes> m_sizes;

    // Held through an examination, a hot-plug event or a format, so that each sees the slot as the last one left it.
    mutable std::mutex m_slotMutex;
    CardSlot m_slot{DrvDebug};
};
