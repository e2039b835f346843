// The clock chips that the board can carry. One thread at a time.
#pragma once

#include <array>
#include <ctime>

#include "controller/drv/I2cDevice.h"

class RtcChip {
public:
    enum class Found { Nothing, TimeLost, TimeKept };

    virtual ~RtcChip() = default;

    const char* name() const { return m_name; }

    // Sets the chip up, and tells whether its time can be believed.
    virtual Found Start() = 0;

    std::optional<std::tm> ReadTime() const;
    bool WriteTime(const std::tm& time) const;

protected:
    // The time as the chips hold it, in BCD; the layout tells which field each byte is.
    using TimeBytes = std::array<uint8_t, 7>;
    using TimeLayout = std::array<int std::tm::*, 7>;

    static constexpr char kBus[] = "/dev/i2c-2";

    RtcChip(const Logger& log, const char* name, TimeLayout layout) : m_log(log), m_name(name), m_layout(layout) {}

    virtual bool ReadTimeBytes(TimeBytes& bytes) const = 0;
    virtual bool WriteTimeBytes(const TimeBytes& bytes) const = 0;

    // 0 when it cannot be read.
    int ReadYear() const;
    static Found Judge(bool lostPower, int year);
    static uint8_t ToBcd(int number) { return static_cast<uint8_t>(number / 10 << 4 | number % 10); }

    const Logger& m_log;

private:
    const char* m_name;
    TimeLayout m_layout;
};

class S35390A final : public RtcChip {
public:
    explicit S35390A(const Logger& log);

    Found Start() override;

    // See CRtc.
    bool SetInterrupt(const std::tm& time) const;
    bool ClearInterrupt() const;
    bool CheckInterrupt() const;

private:
    bool ReadTimeBytes(TimeBytes& bytes) const override;
    bool WriteTimeBytes(const TimeBytes& bytes) const override;

    // The chip takes its command in the address.
    const I2cDevice m_status1, m_status2, m_time, m_alarm;
};

// A chip whose time stands in seven registers in a row.
class RegisterRtc : public RtcChip {
protected:
    RegisterRtc(const Logger& log, const char* name, TimeLayout layout, int address, uint8_t timeRegister)
        : RtcChip(log, name, layout), m_i2c(kBus, address), m_timeRegister(timeRegister) {}

    const I2cDevice m_i2c;

private:
    bool ReadTimeBytes(TimeBytes& bytes) const override { return m_i2c.ReadRegister(m_timeRegister, bytes); }
    bool WriteTimeBytes(const TimeBytes& bytes) const override { return m_i2c.WriteRegister(m_timeRegister, bytes); }

    const uint8_t m_timeRegister;
};

class DS1337 final : public RegisterRtc {
public:
    explicit DS1337(const Logger& log);

    Found Start() override;
};

class EM3027 final : public RegisterRtc {
public:
    explicit EM3027(const Logger& log);

    Found Start() override;

private:
    void WaitForEeprom() const;
    uint8_t KeepInEeprom(uint8_t address, uint8_t value) const;
};
