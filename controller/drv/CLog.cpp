/*
 * Keeps the text logs and the boot log on the card. Open(), Push() and Close() each take
 * m_textMutex for one file, while the boot log has its own m_bootMutex, so neither kind waits for
 * the other. These locks are not recursive: a method that holds one must not call another that
 * takes it. The worker adds voltage and temperature lines through the same Push() that callers
 * use.
 */
#include "controller/drv/CLog.h"

#include <fcntl.h>

#include <cerrno>

#include "common/product.h"
#include "common/text.h"
#include "controller/drv/CBattery.h"
#include "controller/drv/CTemp.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

namespace {

constexpr board::Duration kPeriod = 10s;

struct TextLogInfo {
    const char *file, *name, *enabler;
};
// Indexed by TextLog, so the rows must follow the order of that enum.
constexpr TextLogInfo kTextLogInfo[CLog::kTextLogs] = {
    {"gpslog.txt", "GPS", "GpsEnable"},
    {"voltagelog.txt", "Voltage", "VoltageEnable"},
    {"templog.txt", "Temperature", "TemperatureEnable"},
    {"gsensorlog.txt", "GSensor", "GSensorEnable"},
    {"obdlog.txt", "OBD", "OBDEnable"},
};

std::string PathOf(const char* file) { return Format("%s/%s", kCardConfigDir, file); }

std::string Stamp() { return "[" + DateTimeText(board::LocalTime(), "-") + "]"; }

}  // namespace

CLog::CLog(int id, const char* name, const DriverHost& host, const CBattery& battery, const CTemp& temp)
    : CThreadDriver(id, name, "BB_DEBUG_LOG",
                    Format(", Kmsg:0, LogSize:%d, LogMax:%d", BootLogFile::kSize, BootLogFile::kMaxRecords)),
      m_host(host),
      m_battery(battery),
      m_temp(temp) {
    Create();
}

void CLog::Destroy() {
    // The base goes first, because a line that the worker pushes after LogClose() would find its
    // file closed.
    CThreadDriver::Destroy();
    if (IsLogEnabled())
        LogClose();
}

void CLog::LogProtect(bool protect) {
    m_protect = protect;
    DrvDebug(kLogInfo, "\n\n LogProtect(%d)\n\n", protect);
}

bool CLog::IsOpen(TextLog log) const {
    const std::lock_guard guard(m_textMutex);
    return static_cast<bool>(m_files[log]);
}

bool CLog::IsLogEnabled() const {
    const std::lock_guard guard(m_textMutex);
    return std::ranges::any_of(m_files, [](const board::Fd& file) { return static_cast<bool>(file); });
}

void CLog::Open(TextLog log) {
    const TextLogInfo& info = kTextLogInfo[log];
    if (m_protect)
        return DrvDebug(kLogError, "[BOOT LOG] %s protect\n", info.enabler);

    const std::string path = PathOf(info.file), start = Stamp() + " Start\r\n";
    const std::lock_guard guard(m_textMutex);
    // O_APPEND keeps what earlier runs wrote, and O_SYNC makes each write wait until the data has
    // reached the card.
    m_files[log] = board::Fd::Open(path, O_WRONLY | O_CREAT | O_APPEND | O_SYNC, 0666);
    if (!m_files[log])
        return DrvDebug(kLogError, "%s Log %s open. Disable(0). error:%d(%s)\n", info.name, path.c_str(), errno,
                        ErrorText());
    DrvDebug(kLogInfo, "%s Log %s open. Enable(1)\n", info.name, path.c_str());
    m_files[log].Write(start);
    DrvDebug(kLogDebug, "%s Log start - %s", info.name, start.c_str());
}

// Adds only the stamp: the comma or space after it and the line end are the caller's part. A
// closed or protected log drops the line and reports it.
void CLog::Push(TextLog log, const std::string& afterStamp) {
    const char* name = kTextLogInfo[log].name;
    const std::string line = Stamp() + afterStamp;
    const std::lock_guard guard(m_textMutex);
    if (!m_files[log] || m_protect)
        return DrvDebug(kLogError, "%s Log is not enable. push data:%s\n", name, line.c_str());
    DrvDebug(kLogDebug, "%s Log push data:%s", name, line.c_str());
    if (!m_files[log].Write(line))
        DrvDebug(kLogError, "%s Log write error. error:%d(%s)\n", name, errno, ErrorText());
}

void CLog::Close(TextLog log) {
    const std::lock_guard guard(m_textMutex);
    // Moved into a local, the file lives just long enough to take its End line. A log that was not
    // open gets none.
    if (const board::Fd file = std::move(m_files[log]))
        file.Write(Stamp() + " End\r\n");
}

void CLog::GSensorDisable() {
    // Tested here because Close() itself does not look at the protection.
    if (!m_protect)
        Close(kGSensor);
}

// Takes no lock of its own, since IsLogEnabled(), IsOpen() and Close() each lock m_textMutex and
// would deadlock under it.
void CLog::LogClose() {
    if (m_protect)
        return DrvDebug(kLogError, "[BOOT LOG] LogClose protect\n");
    if (!IsLogEnabled())
        return;
    DrvDebug(kLogInfo, "LogClose. GPS:%d, Voltage:%d, Temp:%d, Boot:%d, Gsensor:%d, OBD:%d\n", IsOpen(kGps),
             IsOpen(kVoltage), IsOpen(kTemperature), IsBootEnabled(), IsOpen(kGSensor), IsOpen(kObd));
    for (int log = 0; log < kTextLogs; ++log)
        Close(static_cast<TextLog>(log));
    sync_qzn();
}

void CLog::GSensorPush(int temperature, GValue value) {
    Push(kGSensor, Format(" X:%1.4f,  Y:%1.4f,  Z:%1.4f,  Temp:%d\r\n", value.x, value.y, value.z, temperature));
}

// Regroups three samples by axis: (1,2,3), (4,5,6) and (7,8,9) give X:1 4 7, Y:2 5 8, Z:3 6 9.
void CLog::GSensorRawPush(const std::array<GsensorCounts, 3>& samples) {
    const auto& [a, b, c] = samples;
    Push(kGSensor, Format(",X:%d %d %d, Y:%d %d %d, Z:%d %d %d\r\n", a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z));
}

void CLog::GSensorEventPush(const char* label, GsensorCounts sample, GValue value) {
    Push(kGSensor, Format(", %s : x:%d,y:%d,z:%d(x:%1.2f,y:%1.2f,z:%1.2f\r\n", label, sample.x, sample.y, sample.z,
                          value.x, value.y, value.z));
}

void CLog::Run() {
    // The sleep comes before the work, so the first lines appear ten seconds after enabling.
    while (WaitEnabled() && SleepWhileRun(kPeriod)) {
        // Looked at again because either may have changed during the sleep.
        if (!IsEnable() || m_protect)
            continue;
        // Asked first, since Push() would report an error every ten seconds for a log that nobody
        // opened.
        if (IsOpen(kVoltage))
            Push(kVoltage, Format(",%02.1f V, ADC:%s\r\n", m_battery.GetVoltage(), m_battery.GetAdcText().c_str()));
        if (IsOpen(kTemperature))
            Push(kTemperature, TemperatureLine());
    }
}

std::string CLog::TemperatureLine() const {
    const DashHubInfo info = m_host.GetDashHubInfo();
    return Format(",TEMP:%03d'C, VOL:%02.1f V,ADC:%s LCD:%d, Mem:%03d%%, Cpu:%03d%%  \r\n", m_temp.GetTemperature(),
                  m_battery.GetVoltage(), m_battery.GetAdcText().c_str(), m_temp.GetLcdOffState(),
                  info.memTotal > 0 ? info.memUsed * 100 / info.memTotal : 0, info.cpuUser + info.cpuSystem);
}

bool CLog::IsBootEnabled() const {
    const std::lock_guard guard(m_bootMutex);
    return m_bootEnabled;
}

// BootLog() locks m_bootMutex itself, so it can run only after CreatBootLog() has released it. The
// counts are taken before the new BOOT record is added and so cover earlier boots only.
std::optional<BootCounts> CLog::BootEnable(bool count) {
    const auto counts = CreatBootLog(count);
    if (counts)
        BootLog(false, BOOT_LOG_BOOT);
    return counts;
}

std::optional<BootCounts> CLog::CreatBootLog(bool count) {
    const std::string marker = PathOf("bootlog.txt");
    const std::lock_guard guard(m_bootMutex);
    // Cleared first, so that each early return below leaves the boot log disabled.
    m_bootEnabled = false;
    if (m_protect) {
        DrvDebug(kLogError, "[BOOT LOG] BootEnable protect\n");
        return std::nullopt;
    }
    if (!ExistsFile(marker)) {
        DrvDebug(kLogError, "Boot Log %s open. Disable(0). error:%d(%s)\n", marker.c_str(), errno, ErrorText());
        return std::nullopt;
    }
    DrvDebug(kLogInfo, "Boot Log %s open. Enable(1)\n", marker.c_str());
    if (!m_bootLog.Load())
        return std::nullopt;

    m_bootEnabled = true;
    // An earlier record with `off` no longer blocks new ones.
    m_offWritten = false;
    const BootCounts counts = count ? m_bootLog.Count() : BootCounts{};
    DrvDebug(kLogInfo, "[BOOT LOG] total count:%d, bootCount:%d, offCount:%d\n", m_bootLog.count(), counts.boots,
             counts.offs);
    return counts;
}

void CLog::BootLog(bool off, BootLogType type, int param) {
    // The readings come from other drivers and are taken before m_bootMutex, so it is not held
    // during those calls.
    const auto text =
        BootLogText(type, {m_battery.GetVoltage(), m_temp.GetTemperature(), m_host.GetRearCamCount() + 1, param});
    if (!text)
        return DrvDebug(kLogError, "Boot Log Type is invalid(%d):%-26s\n", type, "UNKNOWN");
    const std::string record = Stamp() + " " + *text + "\r\n";
    // Printed before the test below, so the console also shows records that are not saved.
    DrvDebug(kLogInfo, "\n\n[BOOT LOG(%d)] %s\n", m_protect.load(), record.c_str());

    const std::lock_guard guard(m_bootMutex);
    if (m_protect || !m_bootEnabled || m_offWritten)
        return;
    m_bootLog.SaveBootRecord(record);
    // Set after the save, so the record with `off` is itself still written and only the later ones
    // are held back.
    m_offWritten = off;
}

void CLog::SaveBootCount(const FixedText<128>& text) {
    // Without O_CREAT a missing file is not made, and without O_APPEND or O_TRUNC the write starts
    // at the beginning and leaves the rest as it was.
    if (!m_protect && board::Fd::Open(PathOf("bootonoff_count.txt"), O_RDWR | O_SYNC).Write(BytesOf(text)))
        DrvDebug(kLogInfo, "[BOOT LOG] save:%s", text.str().c_str());
}
