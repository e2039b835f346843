/*
 * Reads and sets the time of three I2C clock chips, and decides at start whether that time can be
 * believed. The base class converts between tm and seven BCD bytes with a table of masks and
 * offsets; the chip's own class gives the order of the bytes and the transfer. Start() comes
 * first: it finds the chip, puts it into a known mode, and judges the time by the chip's power
 * flag and the year. The S35390A also has an alarm, which is run through its status registers.
 */
#include "controller/drv/rtc_chip.h"

#include <algorithm>

#include "common/calendar.h"
#include "platform/os/clock.h"

namespace {

using std::tm;

constexpr int kFirstYear = 2020, kLastYear = 2040;

// The chip's digits are those under the mask, and are the field's value and the offset.
struct TimeField {
    int tm::*field;
    // Drops flag bits that share a byte with the digits. For hours 0x3f removes 0x40, which is
    // where the S-35390A's afternoon flag lands once mirrored.
    uint8_t mask;
    // Added on writing and taken off on reading. The year 2024 is 124 in tm_year, and the offset
    // of -100 makes it 24; January is 0 in tm_mon and 1 on the chip.
    int offset;
};
constexpr TimeField kTimeFields[] = {
    {&tm::tm_year, 0xff, kTmBaseYear - 2000},
    {&tm::tm_mon, 0x1f, 1},
    {&tm::tm_mday, 0x3f, 0},
    {&tm::tm_wday, 0x07, 1},
    {&tm::tm_hour, 0x3f, 0},
    {&tm::tm_min, 0x7f, 0},
    {&tm::tm_sec, 0x7f, 0},
};

// The result is not compared with the table's end, so a field named in a layout must have a row
// above.
const TimeField& Describe(int tm::*field) { return *std::ranges::find(kTimeFields, field, &TimeField::field); }

// The S-35390A sends and takes each byte with its lowest bit first.
uint8_t Mirror(uint8_t byte) {
    uint8_t mirrored = 0;
    // Bit 0 goes to bit 7, bit 1 to bit 6 and so on: 0x13 becomes 0xc8, and mirroring that gives
    // 0x13 again.
    for (int bit = 0; bit < 8; ++bit)
        mirrored |= (byte >> bit & 1) << (7 - bit);
    return mirrored;
}

std::optional<uint8_t> ReadByte(const I2cDevice& device) {
    uint8_t byte;
    return device.ReadRaw({&byte, 1}) ? std::optional(byte) : std::nullopt;
}

bool WriteByte(const I2cDevice& device, uint8_t byte) { return device.WriteRaw({&byte, 1}); }

namespace s35390a {  // the bits as they travel
constexpr int kStatus1 = 0x30, kStatus2 = 0x31, kTime = 0x32, kAlarm = 0x35;
constexpr uint8_t kLostPower = 0x01, kAlarmRang = 0x04, k24Hours = 0x40;
constexpr uint8_t kInterruptsOff = 0x00, kAlarmInterrupt = 0x02;
constexpr uint8_t kAlarmFieldCounts = 0x01, kAfternoon = 0x02;
}  // namespace s35390a

namespace ds1337 {
constexpr int kAddress = 0x68;
constexpr uint8_t kTime = 0x00, kAlarms = 0x07, kStatus = 0x0f, kOscillatorStopped = 0x80;

// Both alarms, the control register and the status: the oscillator runs, and no square wave is put out.
constexpr uint8_t kResetBlock[] = {0, 0, 0, 0, 0, 0, 0, 0x04, 0x00};
}  // namespace ds1337

namespace em3027 {
constexpr int kAddress = 0x56;
constexpr uint8_t kControl = 0x00, kRunning = 0x99, kEepromRefresh = 0x08;
constexpr uint8_t kStatus = 0x03, kEepromBusy = 0x80, kLostPower = 0x30;
constexpr uint8_t kTime = 0x08;
constexpr uint8_t kThermometer = 0x30, kCrystalOffset = 0x31, kCoefficient = 0x32, kTurnover = 0x33;
}  // namespace em3027

}  // namespace

std::optional<tm> RtcChip::ReadTime() const {
    TimeBytes bytes{};
    // A failed read is still decoded, but for the log line alone; the caller then gets no time.
    const bool read = ReadTimeBytes(bytes);
    tm time{.tm_isdst = -1};
    for (size_t index = 0; index < bytes.size(); ++index) {
        const TimeField& field = Describe(m_layout[index]);
        const int digits = bytes[index] & field.mask;
        time.*field.field = (digits >> 4) * 10 + (digits & 0xf) - field.offset;
    }
    m_log(kLogInfo, "%s Read(%d) Time:%s\n", m_name, read ? 0 : -1, DateTimeText(time, " - ").c_str());
    return read ? std::optional(time) : std::nullopt;
}

bool RtcChip::WriteTime(const tm& time) const {
    // Clamped to two digits, since ToBcd() has room for no more: a tm_year of 124 becomes 24 and
    // then 0x24, and a year before 2000 is stored as 0.
    const auto digits = [&](int tm::*field) { return ToBcd(std::clamp(time.*field + Describe(field).offset, 0, 99)); };
    TimeBytes bytes;
    std::ranges::transform(m_layout, bytes.begin(), digits);
    const bool written = WriteTimeBytes(bytes);
    m_log(kLogInfo, "%s Write(%d) Time:%x/%x/%x - %x:%x:%x\n", m_name, written ? 0 : -1, digits(&tm::tm_year),
          digits(&tm::tm_mon), digits(&tm::tm_mday), digits(&tm::tm_hour), digits(&tm::tm_min), digits(&tm::tm_sec));
    return written;
}

int RtcChip::ReadYear() const {
    const auto time = ReadTime();
    return time ? time->tm_year + kTmBaseYear : 0;
}

RtcChip::Found RtcChip::Judge(bool lostPower, int year) {
    // An unreadable time comes here as year 0 and so counts as lost, like a date outside 2020 to
    // 2040.
    return lostPower || year < kFirstYear || year > kLastYear ? Found::TimeLost : Found::TimeKept;
}

S35390A::S35390A(const Logger& log)
    : RtcChip(log, "S35390A",
              {&tm::tm_year, &tm::tm_mon, &tm::tm_mday, &tm::tm_wday, &tm::tm_hour, &tm::tm_min, &tm::tm_sec}),
      m_status1(kBus, s35390a::kStatus1),
      m_status2(kBus, s35390a::kStatus2),
      m_time(kBus, s35390a::kTime),
      m_alarm(kBus, s35390a::kAlarm) {}

RtcChip::Found S35390A::Start() {
    using namespace s35390a;

    // Read only once: the chip forgets that it lost its power when it has told so.
    const auto status1 = ReadByte(m_status1);
    if (!status1)
        return Found::Nothing;
    m_log(kLogInfo, "S35390A is detected(Auto).\n");
    if (!(*status1 & k24Hours)) {
        // ReadTime() takes the hour as 0 to 23, so this mode has to be on before the time is used.
        WriteByte(m_status1, *status1 | k24Hours);
        m_log(kLogInfo, "S35390A 24 hour mode set:%x\n", *status1 | k24Hours);
    }
    const uint8_t status2 = ReadByte(m_status2).value_or(0);
    WriteByte(m_status2, kInterruptsOff);

    const int year = ReadYear();
    m_log(kLogInfo, "S35390A status1:%x, status2:%x, year:%d\n", *status1, status2, year);
    return Judge(*status1 & kLostPower, year);
}

bool S35390A::ReadTimeBytes(TimeBytes& bytes) const {
    const bool read = m_time.ReadRaw(bytes);
    std::ranges::transform(bytes, bytes.begin(), Mirror);
    return read;
}

bool S35390A::WriteTimeBytes(const TimeBytes& bytes) const {
    TimeBytes mirrored;
    std::ranges::transform(bytes, mirrored.begin(), Mirror);
    return m_time.WriteRaw(mirrored);
}

bool S35390A::SetInterrupt(const tm& time) const {
    using namespace s35390a;
    m_log(kLogInfo, "S35390ASetInterrupt - week(0x%02X(%d)), hour(0x%02X(%d)), minute(0x%02X(%d))\n", time.tm_wday,
          time.tm_wday, time.tm_hour, time.tm_hour, time.tm_min, time.tm_min);
    // Turns the interrupt off and clears the old flags first, so that CheckInterrupt() does not
    // take an earlier alarm for this one.
    if (!ClearInterrupt())
        return false;
    m_log(kLogInfo, "set status - sts(%d(0x%02X))\n", kAlarmInterrupt, kAlarmInterrupt);
    if (!WriteByte(m_status2, kAlarmInterrupt)) {
        m_log(kLogError, "S35390A_CMD_STATUS2 error(%d(0x%02X))\n", -1, -1);
        return false;
    }

    uint8_t hour = ToBcd(time.tm_hour), minute = ToBcd(time.tm_min);
    const auto logStep = [&](const char* step) {
        m_log(kLogInfo, "S35390ASetInterrupt(%s) - week:0x00(0), hour:0x%02X(%d), minute:0x%02X(%d)\n", step, hour,
              hour, minute, minute);
    };
    logStep("bcd");
    // For 13:05 the BCD bytes 0x13 and 0x05 become 0xc8 and 0xa0 here. BCD hours leave their two
    // highest bits free and minutes one, so after mirroring the lowest bits can take the flags:
    // 0xcb and 0xa1 are sent.
    hour = Mirror(hour);
    minute = Mirror(minute);
    logStep("bitswap");
    hour |= kAlarmFieldCounts | (time.tm_hour >= 12 ? kAfternoon : 0);
    minute |= kAlarmFieldCounts;
    logStep("set flags");

    // Without kAlarmFieldCounts the weekday is not compared, so the alarm comes the next time the
    // clock shows this hour and minute.
    constexpr uint8_t kAnyDay = 0;
    const bool written = m_alarm.WriteRaw(std::array{kAnyDay, hour, minute});
    if (!written)
        m_log(kLogError, " ERROR(%d(0x%02X))!!\n", -1, -1);
    return written;
}

bool S35390A::ClearInterrupt() const {
    m_log(kLogInfo, "S35390AClearInterrupt\n");
    if (WriteByte(m_status2, s35390a::kInterruptsOff))
        return ReadByte(m_status1).has_value();  // which clears the flags
    m_log(kLogError, "S35390AClearInterrupt error(%d(0x%02X))\n", -1, -1);
    return false;
}

bool S35390A::CheckInterrupt() const {
    m_log(kLogDebug, "S35390ACheckInterrupt\n");
    // Reading clears the flags, so an alarm that rang is told once: the next call returns false
    // until it rings again, as does a failed read.
    const auto status = ReadByte(m_status1);
    if (!status) {
        m_log(kLogError, "S35390AClearInterrupt error(%d(0x%02X))\n", -1, -1);
        return false;
    }
    m_log(kLogDebug, "S35390ACheckInterrupt - sts(%d(0x%02X))\n", *status, *status);
    return *status & s35390a::kAlarmRang;
}

DS1337::DS1337(const Logger& log)
    : RegisterRtc(log, "DS1337",
                  {&tm::tm_sec, &tm::tm_min, &tm::tm_hour, &tm::tm_wday, &tm::tm_mday, &tm::tm_mon, &tm::tm_year},
                  ds1337::kAddress, ds1337::kTime) {}

RtcChip::Found DS1337::Start() {
    using namespace ds1337;
    const auto status = m_i2c.ReadRegister(kStatus);
    if (!status)
        return Found::Nothing;
    const int year = ReadYear();
    m_log(kLogInfo, "DS1337 status:%x, year:%d\n", *status, year % 100);
    const Found found = Judge(*status & kOscillatorStopped, year);
    // The nine bytes from register 7 on reach the status at 15, whose 0x00 clears the
    // oscillator-stopped flag. Otherwise the next start would find the time lost again, even after
    // it was set.
    if (found == Found::TimeLost)
        m_i2c.WriteRegister(kAlarms, kResetBlock);
    return found;
}

EM3027::EM3027(const Logger& log)
    : RegisterRtc(log, "EM3027",
                  {&tm::tm_sec, &tm::tm_min, &tm::tm_hour, &tm::tm_mday, &tm::tm_wday, &tm::tm_mon, &tm::tm_year},
                  em3027::kAddress, em3027::kTime) {}

RtcChip::Found EM3027::Start() {
    using namespace em3027;
    // This write is also the probe: when it fails, the chip is taken as not fitted.
    if (!m_i2c.WriteRegister(kControl, kRunning))
        return Found::Nothing;
    // If the status cannot be read, the power counts as lost. The flags are then cleared, so that
    // the next start judges anew.
    const uint8_t status = m_i2c.ReadRegister(kStatus).value_or(kLostPower);
    m_i2c.WriteRegister(kStatus, uint8_t{0});
    WaitForEeprom();

    // The temperature compensation for this board's crystal.
    const uint8_t thermometer = KeepInEeprom(kThermometer, 0x02);
    const uint8_t offset = KeepInEeprom(kCrystalOffset, 0x00);
    const uint8_t coefficient = KeepInEeprom(kCoefficient, 0x0d);
    const uint8_t turnover = KeepInEeprom(kTurnover, 0x15);

    const int year = ReadYear();
    m_log(kLogInfo, "EM3027 status:%x, thermo:%x, year:%d, XtalOffset:%x, Qcoef:%x, TurnOver:%x\n", status, thermometer,
          year % 100, offset, coefficient, turnover);
    return Judge(status & kLostPower, year);
}

void EM3027::WaitForEeprom() const {
    constexpr int kReads = 10;
    // At most 10 waits of 50 ms, half a second in all. A failed read counts as not busy.
    for (int read = 0; read < kReads && (m_i2c.ReadRegister(em3027::kStatus).value_or(0) & em3027::kEepromBusy); ++read)
        board::Sleep(50ms);
}

// Writes only what differs, to spare the EEPROM, and returns what it then holds.
uint8_t EM3027::KeepInEeprom(uint8_t address, uint8_t value) const {
    using namespace em3027;
    if (m_i2c.ReadRegister(address) == value)
        return value;
    // Refresh is off during the write, 0x99 becoming 0x91, and comes back after the wait for the
    // EEPROM. The read that follows shows what was really stored, or gives 0 if it fails.
    m_i2c.WriteRegister(kControl, kRunning & ~kEepromRefresh);
    m_i2c.WriteRegister(address, value);
    WaitForEeprom();
    m_i2c.WriteRegister(kControl, kRunning);
    const uint8_t stored = m_i2c.ReadRegister(address).value_or(0);
    m_log(kLogInfo, "EM3027 Write addr:%x, data:%x, verify:%x, EERefOn:%x\n", address, value, stored, kRunning);
    return stored;
}
