#include "controller/src/utilities.h"

#include "controller/src/devices.h"
#include "controller/src/timer_ids.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

std::string UptimeText() { return SecondsText(board::Now().time_since_epoch()); }

void LogElapse(const char* step, int level) {
    AppDebug(level, "[Elapse %s] time: %ssec\n", step, UptimeText().c_str());
}

void LogFramed(char rule, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatV(format, arguments);
    va_end(arguments);
    AppDebug.Framed(kLogInfo, rule, static_cast<int>(line.size()), "%s", line.c_str());
}

void LogWithFileName(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : %s(%s)\n", AppMsgName(message.id), message.Text().c_str());
}

void AppSaveSettings() {
    if (!IsCardReady())
        return;
    MakeFolder(kCardConfigDir);
    SettingSave();
}

std::string ConfigPath(std::string_view name) { return std::string(kCardConfigDir).append("/").append(name); }

void DeleteAndLog(const std::string& path, const char* what, const char* prefix) {
    if (RemoveFile(path))
        AppDebug(kLogInfo, "%s%s %s delete success.\n", prefix, path.c_str(), what);
    else
        AppDebug(kLogError, "%s%s %s delete error:%d(%s)\n", prefix, path.c_str(), what, errno, ErrorText());
    sync_qzn();
}

void AppSetSleepWakeupMode(bool mode, WakeupType type) {
    app.sleepWakeupMode = mode;
    app.sleepWakeupType = type;
    AppDebug(kLogInfo, "Set Sleep Mode:%d, Type:%d\n", mode, type);
}

void LogImplausibleTime(const char* what, const std::tm& time) {
    constexpr int kRuleWidth = 76;
    AppDebug.Framed(kLogInfo, '@', kRuleWidth, "%s. but dashhub skip it.\n[APP] Year(%d) is out of range(%d~%d)", what,
                    time.tm_year + kTmBaseYear, kFirstClockYear, kLastClockYear);
}

void AppSetClock(const std::tm& time) {
    drv.rtc->SetSystemRtcTime(time, true);
    drv.rtc->ClearRTCReset();
    StartTimer(APP_TIMER_ID_TIME_ADJUST, kTimeAdjustPeriod);
}

void AppRetryGpsTime() {
    app.gpsTimeSynced = false;
    drv.gps->ClearTimeSync();
}
