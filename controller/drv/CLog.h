#pragma once

#include <array>
#include <mutex>

#include "controller/drv/boot_log.h"
#include "controller/drv/driver_host.h"
#include "controller/drv/gsensor_counts.h"
#include "platform/os/driver_base.h"

class CBattery;
class CTemp;

// The service logs in the card's CONFIG folder. While it is enabled, its thread adds the voltage and the temperature
// every ten seconds. Any thread may call it.
class CLog final : public CThreadDriver {
public:
    enum TextLog { kGps, kVoltage, kTemperature, kGSensor, kObd, kTextLogs };

    // Destroy() this driver before deleting the other two.
    CLog(int id, const char* name, const DriverHost& host, const CBattery& battery, const CTemp& temp);
    ~CLog() override { Destroy(); }

    void Destroy() override;

    void GpsEnable() { Open(kGps); }
    void VoltageEnable() { Open(kVoltage); }
    void TemperatureEnable() { Open(kTemperature); }
    void GSensorEnable() { Open(kGSensor); }
    void OBDEnable() { Open(kObd); }
    void GSensorDisable();

    // Both are about the text logs, all of them. An open one keeps the card from being unmounted.
    bool IsLogEnabled() const;
    void LogClose();
    bool IsOpen(TextLog log) const;

    // While protected, no file is opened, written or closed.
    void LogProtect(bool protect);

    // The text brings its own line end.
    void GpsPush(const std::string& text) { Push(kGps, "," + text); }
    void ObdPush(const std::string& text) { Push(kObd, "," + text); }
    void GSensorPush(int temperature, GValue value);
    void GSensorRawPush(const std::array<GsensorCounts, 3>& samples);
    void GSensorEventPush(const char* label, GsensorCounts sample, GValue value);

    // Begins the boot log with a BOOT record, if the card has bootlog.txt. With `count`, tells of the earlier boots.
    std::optional<BootCounts> BootEnable(bool count);
    bool IsBootEnabled() const;

    // After an event with `off`, the rest of this boot's are only printed. A negative `param` is none.
    void BootLog(bool off, BootLogType type, int param = 0);

    // Over the start of bootonoff_count.txt, if the card has it.
    void SaveBootCount(const FixedText<128>& text);

private:
    void Run() override;
    void Open(TextLog log);
    void Push(TextLog log, const std::string& afterStamp);
    void Close(TextLog log);
    std::optional<BootCounts> CreatBootLog(bool count);
    std::string TemperatureLine() const;

    const DriverHost& m_host;
    const CBattery& m_battery;
    const CTemp& m_temp;
    std::atomic<bool> m_protect = false;

    mutable std::mutex m_textMutex;
    std::array<board::Fd, kTextLogs> m_files;

    mutable std::mutex m_bootMutex;  // for all that follows
    BootLogFile m_bootLog{DrvDebug};
    bool m_bootEnabled = false, m_offWritten = false;
};
