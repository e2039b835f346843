#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "sim/hardware/model.h"

namespace sim {

// A clock chip on its own battery whose time and settings are registers in a row: a transfer begins with the first
// register's address, and goes on to the next register with each byte. The time is 24-hour BCD. Such a chip is not
// fitted until a scenario plugs it in, in place of the S-35390A; its alarm is not wired to the board's wake-up line.
class RegisterClock : public Model {
public:
    enum class Field { kSecond, kMinute, kHour, kWeekDay, kDay, kMonth, kYear };
    using TimeLayout = std::array<Field, 7>;

    uint8_t Register(uint8_t address) const { return m_registers[address]; }

protected:
    struct Range {
        uint8_t first, last;
    };

    // `name` is that of its command: "NAME in|out|lost".
    RegisterClock(const Board& board, const char* name, int address, uint8_t timeRegister, TimeLayout layout,
                  std::initializer_list<Range> registers);

    // A dead battery: the time starts again in 2000, with the chip's flag for it.
    virtual void LoseTime();

    const Board& m_board;
    std::array<uint8_t, 256> m_registers{};

private:
    // What the register holds once `value` is written to it; nothing when the chip refuses it.
    virtual std::optional<uint8_t> Store(uint8_t address, uint8_t value) = 0;
    // Before the register is read.
    virtual void Read(uint8_t /*address*/) {}

    void Fit(bool fitted);
    bool Transfer(std::span<const uint8_t> write, std::span<uint8_t> read);
    bool IsTime(uint8_t address) const { return address >= m_timeRegister && address < m_timeRegister + 7; }
    void ShowTime();
    void TakeTime();

    const int m_address;
    const uint8_t m_timeRegister;
    const TimeLayout m_layout;
    std::bitset<256> m_exists;
    Duration m_ahead{};  // of the true time
};

// Seconds to year at 0x00, two alarms, the control and the status register. The status tells that the oscillator
// stopped until that is cleared.
class Ds1337 final : public RegisterClock {
public:
    explicit Ds1337(const Board& board);

private:
    std::optional<uint8_t> Store(uint8_t address, uint8_t value) override;
    void LoseTime() override;
};

// Control and status at 0x00, seconds to year at 0x08, the alarm at 0x10, and the crystal's settings in EEPROM at 0x30.
// The status tells a power-on until it is cleared, and that the EEPROM is busy for a while after each write to it,
// which is refused while the EEPROM is being refreshed into the registers.
class Em3027 final : public RegisterClock {
public:
    explicit Em3027(const Board& board);

private:
    std::optional<uint8_t> Store(uint8_t address, uint8_t value) override;
    void Read(uint8_t address) override;
    void LoseTime() override;

    bool IsEepromBusy() const;

    Moment m_eepromDone{};
};

}  // namespace sim
