#include "controller/src/suspend.h"

#include "common/keys.h"
#include "controller/src/core_voltage.h"
#include "controller/src/devices.h"
#include "controller/src/senders.h"
#include "controller/src/utilities.h"
#include "platform/board/child.h"
#include "platform/board/node.h"

namespace {

constexpr char kEnter[] = "[V526 Enter Sleep]";

constexpr char kInterruptsNode[] = "/proc/interrupts";
constexpr char kRearReceiverNode[] = "/sys/devices/platform/n3/state";
constexpr char kMemoryCheckNode[] = "/sys/power/sunxi_debug/dram_crc_paras";
constexpr char kWakeupTimerNode[] = "/sys/power/sunxi_debug/time_to_wakeup_ms";
constexpr char kPmuWakeSourceNode[] = "/sys/devices/platform/soc/pmu0/pmu_ws";
constexpr char kWatchdogStatusNode[] = "/sys/devices/platform/pmic-watchdog/status";
constexpr char kKeyWakeNode[] = "/sys/devices/platform/soc/gpiokey/disable_irq_wake";
constexpr char kPowerStateNode[] = "/sys/power/state";
constexpr char kPmicForSleep[] = "1800", kPmicForWork[] = "1801";

constexpr board::Duration kVoltageCheckPeriod = 30min;
constexpr int kYearOfResetClock = 2000;

void Echo(const char* label, const std::string& text, const char* node) {
    AppDebug(kLogInfo, "%s echo %s > %s\n", label, text.c_str(), node);
    board::WriteNode(node, text);
}

bool AppRearStatusReady() { return board::ReadNode(kRearReceiverNode).value_or("").find("ready") != std::string::npos; }

// Suspended while it is busy, the receiver would not come back.
void WaitForRearReceiver() {
    constexpr int kPolls = 501;
    for (int poll = 0; poll < kPolls; ++poll, board::Sleep(10ms)) {
        const bool ready = AppRearStatusReady();
        AppDebug(kLogInfo, "%srear rx status= %d\n", kEnter, !ready);
        if (ready)
            return;
    }
    drv.watchdog->SetInterval(1);
    drv.watchdog->RefreshStop();
    for (;; board::Sleep(1s))
        AppDebug(kLogError, "%srear rx ready fail, system reboot \n", kEnter);
}

bool IsParking() { return GetAutoParkValue() && !app.parkOffSleep; }

void KeepParkTime() {
    const bool alarm = drv.rtc->S35390ACheckInterrupt(), timeCut = std::exchange(app.parkSleepRequested, false);
    AppDebug(kLogInfo, "%s AppGetParkOffSleep(%d), bRtcInterruptChecked(%d), bTimeCutChecked(%d)\n", kEnter,
             app.parkOffSleep, alarm, timeCut);
    if (IsParking() && app.firstEnterSleep)
        return AppSetRtcInterrupt();
    if (app.parkOffSleep || alarm || timeCut)
        drv.rtc->S35390AClearInterrupt();
    if (alarm || timeCut)
        AppTellParkOff();
}

void SetMemoryCheck(const char* parameter) { Echo(kEnter, Format("0xDEADBEAF %s", parameter), kMemoryCheckNode); }

void AppSleepGsensorSetting() {
    const bool wanted =
        GetGSesorSensitivityValue(RECORD_MODE_PARK).sensitivity > 0 || GetParkEventType() == PARK_TYPE_IMPACT_ONLY;
    if (wanted && IsParking() && !app.radarDebug)
        drv.gsensor->EnterSleepSetting();
}

void PrepareDevices(board::Duration wakeupAfter) {
    SetMemoryCheck("0xF4 1");
    SetMemoryCheck("0xF3 0x2");
    if (!IsParking()) {
        SetMemoryCheck("0xF4 0");
        SetMemoryCheck("0xF3 0x82");
    }
    AppVoltageReset();
    if (GetParkEventType() > PARK_TYPE_IMPACT_ONLY && IsParking())
        AppRadarOn();
    else
        drv.led->OptionSensorEnable(false);

    drv.battery->Disable();
    drv.lcd->TurnOff();
    Echo(kEnter, "sleep", kRearReceiverNode);
    Echo(kEnter, kPmicForSleep, kPmicRegisterNode);
    Echo(kEnter, "0", kPmuWakeSourceNode);
    DeviceDrvWatchdogSleepSet(false);
    Echo(kEnter, std::to_string(board::ToMilliseconds(wakeupAfter)), kWakeupTimerNode);
    AppSleepGsensorSetting();

    AppDebug(kLogInfo, "%s AppGetParkOffSleep(%d)\n", kEnter, app.parkOffSleep);
    if (app.parkOffSleep) {
        drv.led->SetStatusMode(LED_STATUS_POWER_OFF);
        drv.led->LedOnOff(kFirstLed, false);
        drv.led->LedOnOff(kSecondLed, false);
    }
}

// The radar can make the ignition input flicker.
bool MaySuspend() {
    const bool dc = drv.battery->CheckDc();
    bool acc = drv.battery->CheckAcc();
    if (dc && acc) {
        board::Sleep(500ms);
        acc = drv.battery->CheckAcc();
        if (!acc)
            AppDebug(kLogInfo, "%s Radar Acc ON Continue Sleep mode dc:%d, acc:%d\n", kEnter, dc, acc);
    }
    if (!dc || acc)
        AppDebug(kLogError, "%s DC or ACC Error dc:%d, acc:%d\n", kEnter, dc, acc);
    return dc && !acc;
}

void RestoreClock(std::time_t entered) {
    constexpr std::time_t kGuessedSleep = 60;
    const auto time = drv.rtc->GetRTCTime();
    if (time && time->tm_year + kTmBaseYear == kYearOfResetClock)
        drv.rtc->SetSystemRtcTime(board::LocalTime(entered + kGuessedSleep), false);
    else if (time)
        drv.rtc->SetSystemRtcTime(*time, false);
}

}  // namespace

int InterruptCountIn(std::string_view table, std::string_view name) {
    for (const std::string& line : SplitLines(table))
        if (const size_t colon = line.find(':'); colon != line.npos && line.find(name) != line.npos)
            return ParseInt(line.substr(std::min(line.find_first_of("0123456789", colon), line.size()))).value_or(0);
    return 0;
}

int AppGetInterruptCnt(const char* name) {
    const auto table = board::ReadNode(kInterruptsNode);
    if (!table)
        AppDebug(kLogError, "AppGetInterruptCnt. Can't open %s file\n", kInterruptsNode);
    const int count = InterruptCountIn(table.value_or(""), name);
    AppDebug(kLogInfo, "AppGetInterruptCnt. %s:%d\n", name, count);
    return count;
}

InterruptCounts InterruptCounts::Read() {
    return {AppGetInterruptCnt("rtcint"),  AppGetInterruptCnt("gsensor"), AppGetInterruptCnt("acc"),
            AppGetInterruptCnt("sdc0 cd"), AppGetInterruptCnt("radar"),   AppGetInterruptCnt("eventkey")};
}

SleepEntry AppEnterSleep() {
    const board::Duration wakeupAfter = app.autoWakeupCheck ? app.autoWakeupDuration * 1s : kVoltageCheckPeriod;
    AppDebug(kLogInfo, "%s Voltage check time out = %lld\n", kEnter, static_cast<long long>(wakeupAfter / 1ms));
    app.eventSkip = app.eventHold = false;
    WaitForRearReceiver();
    KeepParkTime();
    PrepareDevices(wakeupAfter);
    app.firstEnterSleep = false;

    const SleepEntry entry{InterruptCounts::Read(), board::WallSeconds()};
    const InterruptCounts& counts = entry.counts;
    AppDebug(kLogInfo, "%s %s, gsensor_int:%d, acc_int:%d, sdcard_int:%d, key_int:%d\n", kEnter, kInterruptsNode,
             counts.gsensor, counts.acc, counts.card, counts.key);
    if (!MaySuspend())
        return entry;

    SetMemoryCheck("0xF0 1");
    Echo("[V526 pmic watchdog thread stop]", "sleep", kWatchdogStatusNode);
    AppDebug(kLogInfo, "%s echo mem > %s, gsensor_int:%d, acc_int:%d, rtc_int:%d, key_int:%d\n", kEnter,
             kPowerStateNode, counts.gsensor, counts.acc, counts.rtc, counts.key);
    board::WriteNode(kPowerStateNode, "mem");
    return entry;
}

std::time_t AppResume(const SleepEntry& entry) {
    constexpr char kWakeup[] = "[V526 Wakeup]";
    AppDebug(kLogInfo, "%s time: %ssec\n", kWakeup, UptimeText().c_str());
    board::Run({"/etc/init.d/S01app", "restart"});
    AppDebug(kLogInfo, "%s S01app script restart\n", kWakeup);
    Echo(kWakeup, "wakeup", kWatchdogStatusNode);
    Echo(kWakeup, "sleep", kKeyWakeNode);

    RestoreClock(entry.time);
    const std::time_t now = board::WallSeconds(), slept = now > entry.time ? now - entry.time + 1 : 0;
    AppDebug(kLogInfo, "%s wakeup_elapse_cap = %lld\n", kEnter, static_cast<long long>(slept));

    DeviceDrvWatchdogSleepSet(true);
    app.quickPowerOff = false;
    AppDebug(kLogInfo, "%s rtc update time: %ssec, system time:%lld\n", kWakeup, UptimeText().c_str(),
             static_cast<long long>(now));
    Echo(kWakeup, kPmicForWork, kPmicRegisterNode);
    return slept;
}

void AppWakeRearReceiver() {
    AppDebug(kLogInfo, "[V526 Exit Sleep]rear rx status= %d\n", !AppRearStatusReady());
    Echo("[V526 Exit Sleep]", "wakeup", kRearReceiverNode);
}

void AppSleepToSleepNoti(Notification notification, SoundId sound, KeyWait wait) {
    constexpr int kDrawingMs = 3000, kKeyPolls = 40, kKeyPollMs = 200;
    AppDebug(kLogInfo,
             "AppSleepToSleepNoti : notiType(%d), wavId(%d), isKeyWait(%d), guiOutputWaitingTime(%d), "
             "keyWaitingCount(%d), keyDelayMs(%d)\n",
             notification, sound, wait, kDrawingMs, kKeyPolls, kKeyPollMs);
    drv.speaker->Unmute();
    AppPlaySound(sound);
    board::Sleep(1s);
    AppGuiNotification(notification);
    board::Sleep(kDrawingMs * 1ms);
    AppLcdOn();

    if (wait == kNoKeyWait)
        board::Sleep(1s);
    for (int poll = 0; wait == kUntilKey && poll < kKeyPolls && drv.key->GetKeyStatus() != KEY_STATUS_SHORT; ++poll)
        board::Sleep(kKeyPollMs * 1ms);
    AppPlayStopWait(kThenMute);
    board::Sleep(500ms);
}

void AppTellParkOff() {
    AppSleepToSleepNoti(GUI_NOTIFICATION_PARK_OFF, SOUND_PARK_MODE_OFF);
    app.parkOffSleep = true;
}

void AppSetRtcInterrupt() {
    const auto limit = GetParkOffTimeValue();
    if (limit == 0s) {
        drv.rtc->S35390AClearInterrupt();
        return;
    }
    // The alarm knows only minutes, and must not come early.
    const std::tm end = board::LocalTime(board::WallSeconds() + static_cast<std::time_t>((limit + 1min) / 1s));
    AppDebug(kLogInfo, "%s rtc setting end time : tm_wday(%d), tm_hour(%d), tm_min(%d), tm_sec(%d)\n", kEnter,
             end.tm_wday, end.tm_hour, end.tm_min, end.tm_sec);
    drv.rtc->S35390ASetInterrupt(end);
}

void AppRadarOn() {
    drv.led->OptionSensorEnable(true);
    drv.led->SetOptionSensorValue(GetSettingValue(SETTING_ID_OPTION_SENSOR_LEVEL));
}
