#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/os/log.h"

// One chip on an I2C bus. Each call is one transfer; a failure is logged. Its users take turns.
class I2cDevice {
public:
    I2cDevice(const char* bus, int address);
    ~I2cDevice();
    I2cDevice(const I2cDevice&) = delete;
    I2cDevice& operator=(const I2cDevice&) = delete;

    bool ReadRegister(uint8_t first, std::span<uint8_t> into) const;
    bool WriteRegister(uint8_t first, std::span<const uint8_t> data) const;
    bool ReadRaw(std::span<uint8_t> into) const { return Read({}, into); }
    bool WriteRaw(std::span<const uint8_t> data) const { return Write({}, data); }

    std::optional<uint8_t> ReadRegister(uint8_t address) const;
    bool WriteRegister(uint8_t address, uint8_t value) const { return WriteRegister(address, {&value, 1}); }

private:
    // `selection` is the register, if there is one.
    bool Read(std::span<const uint8_t> selection, std::span<uint8_t> into) const;
    bool Write(std::span<const uint8_t> selection, std::span<const uint8_t> data) const;
    void Dump(const char* verb, std::span<const uint8_t> selection, std::span<const uint8_t> data) const;

    // As a logic analyser shows it.
    int WireAddress() const { return m_address << 1; }

    const std::string m_bus;
    const int m_address;
    const Logger I2cDebug;
};
