#include "controller/drv/CRtc.h"

#include "controller/drv/rtc_chip.h"
#include "controller/msg/app_msg.h"
#include "platform/os/clock.h"

namespace {

constexpr std::tm kInitialTime{.tm_mday = 1, .tm_mon = 3, .tm_year = 2020 - kTmBaseYear, .tm_wday = 3};
constexpr int kAdjustCallsPerDay = 6;

// Of the banner that tells of a reset, as service staff know it from each chip.
int ResetBannerWidth(RtcType type) { return type == RTC_TYPE_S35390A ? 52 : 51; }

std::string TextOf(const std::tm& time) { return DateTimeText(time, " - "); }

std::unique_ptr<RtcChip> MakeChip(RtcType type, const Logger& log) {
    switch (type) {
    case RTC_TYPE_DS1337: return std::make_unique<DS1337>(log);
    case RTC_TYPE_EM3027: return std::make_unique<EM3027>(log);
    default: return std::make_unique<S35390A>(log);
    }
}

}  // namespace

CRtc::CRtc(int id, const char* name, RtcType fitted)
    : CThreadDriver(id, name, "BB_DEBUG_RTC"),
      m_chip(MakeChip(fitted, DrvDebug)),
      m_alarm(dynamic_cast<const S35390A*>(m_chip.get())) {
    Detect(fitted);
    Create();
}

CRtc::~CRtc() { Destroy(); }

void CRtc::Enable() {
    CThreadDriver::Enable();
    DrvDebug(kLogInfo, "enable\n");
}

void CRtc::Detect(RtcType fitted) {
    const RtcChip::Found found = m_chip->Start();
    m_rtcReset = found != RtcChip::Found::TimeKept;
    if (found == RtcChip::Found::Nothing)
        return DrvDebug(kLogError, "[Error] %s is not mounted. use internal rtc.\n", m_chip->name());
    if (found == RtcChip::Found::TimeLost) {
        DrvDebug.Framed(kLogError, '#', ResetBannerWidth(fitted), " %s Reset. Init %s", m_chip->name(),
                        TextOf(kInitialTime).c_str());
        m_chip->WriteTime(kInitialTime);
    }

    const auto time = m_chip->ReadTime();
    if (!time)
        return DrvDebug(kLogError, "[Error] %s read fail.\n", m_chip->name());
    m_rtcType = fitted;
    SetSystemRtcTime(*time, false);
}

void CRtc::ClearRTCReset() {
    m_rtcReset = false;
    m_adjustCount = 0;
}

std::optional<std::tm> CRtc::GetRTCTime() {
    if (m_rtcType == RTC_TYPE_INTERNAL) {
        DrvDebug(kLogError, "GetRTCTime - ERR >> EXTERNAL RTC READ FAILED!!!\n");
        return std::nullopt;
    }
    const std::lock_guard guard(m_i2cMutex);
    const auto time = m_chip->ReadTime();
    if (time)
        DrvDebug(kLogInfo, BOLD_RED "GetRTCTime - %s\n" PLAIN, TextOf(*time).c_str());
    else
        DrvDebug(kLogError, "GetRTCTime - %s RTC read fail\n", m_chip->name());
    return time;
}

std::tm CRtc::GetTime() {
    if (const auto time = GetRTCTime())
        return *time;
    const std::tm time = board::LocalTime();
    DrvDebug(kLogInfo, "Update System Time(%d) - %s\n", m_adjustCount.load(), TextOf(time).c_str());
    return time;
}

void CRtc::SetSystemRtcTime(std::tm time, bool writeChip) {
    // This also works out the day of the week. A 32-bit system cannot count beyond 2038, and then keeps its time.
    if (const std::time_t seconds = std::mktime(&time); seconds != -1)
        board::SetWallTime(board::WallTime(seconds * 1s));
    DrvDebug(kLogInfo, BOLD_RED "SetSystemRtcTime(%d, %d) - %s\n" PLAIN, m_rtcType, writeChip, TextOf(time).c_str());
    GetTime();  // for the log

    const std::lock_guard guard(m_i2cMutex);
    if (writeChip && m_rtcType != RTC_TYPE_INTERNAL)
        m_chip->WriteTime(time);
}

void CRtc::SystemTimeAdjust() {
    const std::time_t now = board::WallSeconds();
    DrvDebug(kLogError, "Now System Time(%d) - %s\n", m_adjustCount.load(), TextOf(board::LocalTime(now)).c_str());
    if (++m_adjustCount < kAdjustCallsPerDay)
        return;
    m_adjustCount = 0;
    DrvDebug(kLogInfo, "Add 1Day Adjust. %ld -> %ld\n", static_cast<long>(now), static_cast<long>(now + 1));
    SetSystemRtcTime(board::LocalTime(now + 1), m_rtcType != RTC_TYPE_INTERNAL);
    DrvDebug(kLogInfo, "Update System Time(0) - %s\n", TextOf(board::LocalTime()).c_str());
}

bool CRtc::S35390ASetInterrupt(const std::tm& time) {
    const std::lock_guard guard(m_i2cMutex);
    return m_alarm && m_alarm->SetInterrupt(time);
}

bool CRtc::S35390AClearInterrupt() {
    const std::lock_guard guard(m_i2cMutex);
    return m_alarm && m_alarm->ClearInterrupt();
}

bool CRtc::S35390ACheckInterrupt() {
    const std::lock_guard guard(m_i2cMutex);
    return m_alarm && m_alarm->CheckInterrupt();
}

void CRtc::Run() {
    while (WaitEnabled() && SleepWhileRun(1s)) {
        if (IsEnable() && S35390ACheckInterrupt()) {
            DrvDebug(kLogInfo, "RTC Interrupt checked!\n");
            AppUiCommand(APP_MSG_ID_UI_RTC_INTERRUPT);
        }
    }
}
