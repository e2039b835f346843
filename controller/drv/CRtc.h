#pragma once

#include <memory>
#include <mutex>

#include "common/hub_info.h"
#include "platform/os/driver_base.h"

class RtcChip;
class S35390A;

// The battery-backed clock, which keeps local time. The constructor sets the system clock from it. Any thread.
// While enabled, its thread posts APP_MSG_ID_UI_RTC_INTERRUPT every second from the alarm until that is cleared.
class CRtc final : public CThreadDriver {
public:
    CRtc(int id, const char* name, RtcType fitted = RTC_TYPE_S35390A);
    ~CRtc() override;

    void Enable() override;

    // RTC_TYPE_INTERNAL when no chip answered.
    RtcType GetRTCType() const { return m_rtcType; }

    // The chip had lost its time, or is missing.
    bool GetRTCReset() const { return m_rtcReset; }
    void ClearRTCReset();

    // The chip's time.
    std::optional<std::tm> GetRTCTime();

    // The chip's time, or failing that the system's.
    std::tm GetTime();

    void SetSystemRtcTime(std::tm time, bool writeChip);

    // To be called every four hours: the clocks gain a second a day, which the crystal loses.
    void SystemTimeAdjust();

    // The alarm rings every day at the hour and minute of `time`, and wakes the board. False on a failed transfer.
    bool S35390ASetInterrupt(const std::tm& time);
    bool S35390AClearInterrupt();

    // Whether it has rung; false also on a failed transfer.
    bool S35390ACheckInterrupt();

private:
    void Run() override;
    void Detect(RtcType fitted);

    std::mutex m_i2cMutex;
    const std::unique_ptr<RtcChip> m_chip;
    const S35390A* const m_alarm;  // the same chip, if it is the one that has an alarm
    RtcType m_rtcType = RTC_TYPE_INTERNAL;
    std::atomic<bool> m_rtcReset = false;
    std::atomic<int> m_adjustCount = 0;
};
