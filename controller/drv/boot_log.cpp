#include "controller/drv/boot_log.h"

#include <fcntl.h>

#include <cerrno>

#include "common/text.h"
#include "platform/board/fd.h"
#include "platform/os/file.h"

namespace {

constexpr char kPath[] = "/mnt/mmc/CONFIG/boot.log";
constexpr size_t kRecordSize = 50, kStampSize = 22, kTextSize = 26, kCountDigits = 4;

enum class Detail { None, Supply, SupplyAndChannels, Code, StartCode };
struct Event {
    BootLogType type;
    const char* text;
    Detail detail = Detail::None;
};
constexpr Event kEvents[] = {
    {BOOT_LOG_BOOT, "BOOT", Detail::SupplyAndChannels},
    {BOOT_LOG_DRIVE_ON, "DRIVE ON"},
    {BOOT_LOG_PARK_ON, "PARK ON"},
    {BOOT_LOG_DRIVE_TO_PARK, "DRIVE TO PARK", Detail::Supply},
    {BOOT_LOG_PARK_TO_DRIVE, "PARK TO DRIVE", Detail::Supply},
    {BOOT_LOG_REAR_IN, "REAR IN"},
    {BOOT_LOG_REAR_OUT, "REAR OUT"},
    {BOOT_LOG_OFF_DC_OUT, "OFF-DC OUT"},
    {BOOT_LOG_OFF_KEY, "OFF-KEY"},
    {BOOT_LOG_OFF_ACC_OUT, "OFF-ACC OUT"},
    {BOOT_LOG_OFF_LOW_VOLT, "OFF-LOW VOLT", Detail::Supply},
    {BOOT_LOG_OFF_TIME_OUT, "OFF-TIME OUT", Detail::Supply},
    {BOOT_LOG_OFF_HIGH_TEMP, "OFF-HIGH TEMP", Detail::Supply},
    {BOOT_LOG_RESET_PARK, "RESET-PARK", Detail::Supply},
    {BOOT_LOG_RESET_DRIVE, "RESET-DRIVE", Detail::Supply},
    {BOOT_LOG_RESET, "RESET"},
    {BOOT_LOG_START_ERROR, "START-ERROR", Detail::StartCode},
    {BOOT_LOG_STOP_ERROR, "STOP-ERROR"},
    {BOOT_LOG_ENC_ERROR, "ENC-ERROR", Detail::Code},
    {BOOT_LOG_SIG_ERROR, "SIG-ERROR", Detail::Code},
    {BOOT_LOG_ENC_DEAD, "ENC-DEAD"},
    {BOOT_LOG_BB_ERROR, "BB-ERROR", Detail::Code},
    {BOOT_LOG_GUI_ERROR, "GUI-ERROR", Detail::Code},
    {BOOT_LOG_FORMAT, "FORMAT"},
    {BOOT_LOG_PARK_GSENSOR_EVENT, "PARK GSENSOR EVT"},
};

std::string TextOf(Detail detail, const BootLogFacts& facts) {
    const std::string supply = Format(" %02.1fV %03d`C", facts.volts, facts.temperature);
    switch (detail) {
    case Detail::Supply: return supply;
    case Detail::SupplyAndChannels: return supply + Format(" %dCH", facts.channels);
    case Detail::Code: return facts.param >= 0 ? Format("(%04x)", facts.param) : "";
    case Detail::StartCode: return facts.param > 0 ? Format(":%04x", facts.param) : "";
    default: return "";
    }
}

}  // namespace

std::optional<std::string> BootLogText(BootLogType type, const BootLogFacts& facts) {
    const Event* event = std::ranges::find(kEvents, type, &Event::type);
    if (event == std::end(kEvents))
        return std::nullopt;

    // A voltage of one digit leaves the record a character short.
    const bool tellsSupply = event->detail == Detail::Supply || event->detail == Detail::SupplyAndChannels;
    const bool shortVoltage = tellsSupply && Format("%.1f", facts.volts).size() < std::strlen("12.0");
    std::string text = event->text + TextOf(event->detail, facts);
    text.resize(kTextSize - shortVoltage, ' ');
    return text;
}

bool BootLogFile::Load() {
    const auto stored = ReadFile(kPath, kSize);
    m_image = stored.value_or("");
    m_image.resize(kSize);
    m_count = std::clamp(ParseInt(m_image.substr(0, kCountDigits)).value_or(0), 0, kMaxRecords);
    if (stored)
        m_log(kLogInfo, "[BOOT LOG] %s exist\n", kPath);
    else if (ExistsFile(kPath) || !Write()) {
        m_log(kLogInfo, "[BOOT LOG] create failed\n");
        return false;
    }
    return true;
}

BootCounts BootLogFile::Count() const {
    BootCounts counts;
    for (int record = 1; record <= m_count; ++record) {
        const auto text = std::string_view(m_image).substr(record * kRecordSize + kStampSize);
        counts.boots += text.starts_with("BOOT");
        counts.offs += text.starts_with("OFF-");
    }
    return counts;
}

void BootLogFile::SaveBootRecord(std::string record) {
    if (m_count < kMaxRecords)
        ++m_count;
    else
        std::copy_n(m_image.begin() + 2 * kRecordSize, (kMaxRecords - 1) * kRecordSize, m_image.begin() + kRecordSize);
    record.resize(kRecordSize);
    m_image.replace(m_count * kRecordSize, kRecordSize, record);
    if (Write())
        m_log(kLogInfo, "[BOOT LOG] save:%s", record.c_str());
    else
        m_log(kLogInfo, "[BOOT LOG] save failed\n");
}

// In place: the file keeps its clusters, so a power cut cannot damage the card's tables.
bool BootLogFile::Write() {
    m_image.replace(0, kRecordSize, Format("%04d%44s\r\n", m_count, ""));
    const bool existed = ExistsFile(kPath);
    const board::Fd file = board::Fd::Open(kPath, O_RDWR | O_CREAT | O_SYNC, 0666);
    if (!file)
        m_log(kLogError, "[BOOT LOG] %s create failed errno(%d)\n", kPath, errno);
    else if (!existed)
        m_log(kLogInfo, "[BOOT LOG] %s create\n", kPath);
    return file && file.Write(m_image);
}
