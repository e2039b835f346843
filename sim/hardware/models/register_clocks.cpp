/*
 * Simulates two I2C clock chips as banks of byte registers. A transfer first fills in the present
 * time, then passes each written byte through the chip's Store, takes over the time if a time
 * register was written, and reads on from the address it has reached. Between transfers the time
 * is kept as an offset from the timeline's time of day, so it runs on without a timer. The two
 * chips add their own status flags, and one of them an EEPROM.
 */
#include "sim/hardware/models/register_clocks.h"

namespace sim {
namespace {

constexpr char kBus[] = "/dev/i2c-2";
constexpr std::time_t kYear2000 = 946'684'800;

using Field = RegisterClock::Field;

// The digits under each field's mask; the rest are flags, and 0 in 24-hour mode.
constexpr uint8_t MaskOf(Field field) {
    switch (field) {
    case Field::kHour:
    case Field::kDay: return 0x3f;
    case Field::kWeekDay: return 0x07;
    case Field::kMonth: return 0x1f;
    case Field::kYear: return 0xff;
    default: return 0x7f;
    }
}

// A reference, so that ShowTime can read a field and TakeTime can set it through the same mapping.
int& Part(std::tm& time, Field field) {
    switch (field) {
    case Field::kSecond: return time.tm_sec;
    case Field::kMinute: return time.tm_min;
    case Field::kHour: return time.tm_hour;
    case Field::kWeekDay: return time.tm_wday;
    case Field::kDay: return time.tm_mday;
    case Field::kMonth: return time.tm_mon;
    default: return time.tm_year;
    }
}

// What the chip counts from: a week day of 1-7, a month of 1-12 and the year in its century.
int OffsetOf(Field field) {
    // The year 2024 is 124 in std::tm and 24 in the chip, and December is 11 and 12.
    switch (field) {
    case Field::kWeekDay:
    case Field::kMonth: return 1;
    case Field::kYear: return -100;
    default: return 0;
    }
}

// 59 becomes 0x59, the tens in the upper four bits. This holds for 0 to 99.
uint8_t ToBcd(int number) { return static_cast<uint8_t>(number / 10 << 4 | number % 10); }
int FromBcd(uint8_t digits) { return (digits >> 4) * 10 + (digits & 0xf); }

namespace ds1337 {
constexpr int kAddress = 0x68;
constexpr uint8_t kTime = 0x00, kStatus = 0x0f;
constexpr uint8_t kOscillatorStopped = 0x80, kAlarmFlags = 0x03;
}  // namespace ds1337

namespace em3027 {
constexpr int kAddress = 0x56;
constexpr uint8_t kControl = 0x00, kStatus = 0x03, kTime = 0x08, kFirstEeprom = 0x30, kLastEeprom = 0x33;
constexpr uint8_t kEepromRefresh = 0x08, kEepromBusy = 0x80, kPoweredOn = 0x20, kSelfRecovered = 0x10;
constexpr Duration kEepromWrite = 10ms;

// As the chip comes from its maker, before the settings for the board's crystal.
constexpr uint8_t kFactoryEeprom[] = {0x00, 0x00, 0x00, 0x00};
}  // namespace em3027

}  // namespace

RegisterClock::RegisterClock(const Board& board, const char* name, int address, uint8_t timeRegister, TimeLayout layout,
                             std::initializer_list<Range> registers)
    : m_board(board), m_address(address), m_timeRegister(timeRegister), m_layout(layout) {
    // Addresses left out here are refused by Transfer, such as 0x05 to 0x07 of the Em3027.
    for (const Range range : registers)
        for (int address = range.first; address <= range.last; ++address)
            m_exists.set(address);
    board.commands.Add(std::string(name) + " in|out|lost", [this](const Arguments& a) {
        // "lost" fits the chip too, so one command puts in a chip with a dead battery.
        Fit(a[0] != "out");
        if (a[0] == "lost")
            LoseTime();
    });
}

// The offset at which the chip's time is the start of 2000 right now; from there it runs on.
void RegisterClock::LoseTime() { m_ahead = kYear2000 * 1s - m_board.timeline.TimeOfDay().time_since_epoch(); }

void RegisterClock::Fit(bool fitted) {
    if (fitted)
        m_board.bus.AddChip(kBus, m_address, std::bind_front(&RegisterClock::Transfer, this));
    else
        m_board.bus.RemoveChip(kBus, m_address);
}

// The time is taken as the address is written, so that one transfer sees one time.
bool RegisterClock::Transfer(std::span<const uint8_t> write, std::span<uint8_t> read) {
    if (write.empty())
        return false;
    // Needed before a write as well: when only the minute is written, TakeTime gets the other six
    // fields from here.
    ShowTime();
    uint8_t address = write[0];
    bool timeWritten = false;
    for (const uint8_t value : write.subspan(1)) {
        // A refused byte ends the transfer. Time bytes stored before it have no effect, as
        // TakeTime is not reached and the next ShowTime overwrites them.
        const auto stored = m_exists[address] ? Store(address, value) : std::nullopt;
        if (!stored)
            return false;
        m_registers[address] = *stored;
        timeWritten |= IsTime(address++);
    }
    // After the last byte, so that the fields are converted together and not as a mix of old and
    // new.
    if (timeWritten)
        TakeTime();
    for (uint8_t& byte : read) {
        if (!m_exists[address])
            return false;
        Read(address);
        byte = m_registers[address++];
    }
    return true;
}

void RegisterClock::ShowTime() {
    const std::time_t now = (m_board.timeline.TimeOfDay().time_since_epoch() + m_ahead) / 1s;
    std::tm time;
    // UTC here and in timegm below, so the host's time zone does not shift the chip's time.
    gmtime_r(&now, &time);
    for (size_t index = 0; index < m_layout.size(); ++index)
        m_registers[m_timeRegister + index] = ToBcd(Part(time, m_layout[index]) + OffsetOf(m_layout[index]));
}

void RegisterClock::TakeTime() {
    std::tm time{};
    for (size_t index = 0; index < m_layout.size(); ++index) {
        const Field field = m_layout[index];
        // The mask takes the flags off first: seconds of 0xb0 become 0x30, which is 30.
        Part(time, field) = FromBcd(m_registers[m_timeRegister + index] & MaskOf(field)) - OffsetOf(field);
    }
    // timegm ignores the week day, so the next ShowTime gives the one that belongs to the date,
    // whatever was written.
    m_ahead = timegm(&time) * 1s - m_board.timeline.TimeOfDay().time_since_epoch();
}

Ds1337::Ds1337(const Board& board)
    : RegisterClock(
          board, "ds1337", ds1337::kAddress, ds1337::kTime,
          {Field::kSecond, Field::kMinute, Field::kHour, Field::kWeekDay, Field::kDay, Field::kMonth, Field::kYear},
          {{0x00, 0x0f}}) {}

// The flags of the status register can only be cleared.
std::optional<uint8_t> Ds1337::Store(uint8_t address, uint8_t value) {
    using namespace ds1337;
    constexpr uint8_t kFlags = kOscillatorStopped | kAlarmFlags;
    if (address != kStatus)
        return value;
    // A flag stays only if it is set and 1 is written to it: 0x83 with 0x01 written leaves 0x01.
    // The other bits take the written value.
    return static_cast<uint8_t>((value & ~kFlags) | (m_registers[address] & value & kFlags));
}

void Ds1337::LoseTime() {
    RegisterClock::LoseTime();
    m_registers[ds1337::kStatus] |= ds1337::kOscillatorStopped;
}

// The day comes before the week day here, the other way round than in the Ds1337.
Em3027::Em3027(const Board& board)
    : RegisterClock(
          board, "em3027", em3027::kAddress, em3027::kTime,
          {Field::kSecond, Field::kMinute, Field::kHour, Field::kDay, Field::kWeekDay, Field::kMonth, Field::kYear},
          {{0x00, 0x04}, {0x08, 0x0e}, {0x10, 0x16}, {em3027::kFirstEeprom, em3027::kLastEeprom}}) {
    std::ranges::copy(em3027::kFactoryEeprom, m_registers.begin() + em3027::kFirstEeprom);
}

std::optional<uint8_t> Em3027::Store(uint8_t address, uint8_t value) {
    using namespace em3027;
    if (address == kStatus)  // its flags can only be cleared
        return static_cast<uint8_t>(m_registers[address] & value & ~kEepromBusy);
    if (address < kFirstEeprom || address > kLastEeprom)
        return value;
    if (IsEepromBusy() || (m_registers[kControl] & kEepromRefresh))
        return std::nullopt;
    // Each byte taken starts the 10 ms anew, so another EEPROM byte right behind it is refused. A
    // driver has to wait between bytes.
    m_eepromDone = m_board.timeline.Now() + kEepromWrite;
    return value;
}

// The busy bit depends on the time, so it is worked out just before the byte is handed over; the
// other flags stay as they are.
void Em3027::Read(uint8_t address) {
    if (address == em3027::kStatus)
        m_registers[address] =
            (m_registers[address] & ~em3027::kEepromBusy) | (IsEepromBusy() ? em3027::kEepromBusy : 0);
}

void Em3027::LoseTime() {
    RegisterClock::LoseTime();
    // Both stay set until a write clears them through Store.
    m_registers[em3027::kStatus] |= em3027::kPoweredOn | em3027::kSelfRecovered;
}

bool Em3027::IsEepromBusy() const { return m_board.timeline.Now() < m_eepromDone; }

}  // namespace sim
