#include "controller/drv/I2cDevice.h"

#include <vector>

#include "common/text.h"
#include "platform/board/i2c.h"

using board::I2cResult;

I2cDevice::I2cDevice(const char* bus, int address)
    : m_bus(bus), m_address(address), I2cDebug(Format("[%s] ", bus), "BB_DEBUG_I2C") {
    I2cDebug(kLogInfo, "device. addr - %x\n", WireAddress());
}

I2cDevice::~I2cDevice() { I2cDebug(kLogInfo, "%x device close.\n", WireAddress()); }

bool I2cDevice::ReadRegister(uint8_t first, std::span<uint8_t> into) const { return Read({&first, 1}, into); }

bool I2cDevice::WriteRegister(uint8_t first, std::span<const uint8_t> data) const { return Write({&first, 1}, data); }

std::optional<uint8_t> I2cDevice::ReadRegister(uint8_t address) const {
    uint8_t value;
    return ReadRegister(address, {&value, 1}) ? std::optional(value) : std::nullopt;
}

bool I2cDevice::Read(std::span<const uint8_t> selection, std::span<uint8_t> into) const {
    const I2cResult result = board::I2cTransfer(m_bus, m_address, selection, into);
    switch (result) {
    case I2cResult::NoBus: I2cDebug(kLogError, "Read - %x device can't open\n", WireAddress()); break;
    case I2cResult::NoAnswer: I2cDebug(kLogError, "Read - %x read error(-1)\n", WireAddress()); break;
    case I2cResult::Done: Dump("Read", selection, into); break;
    }
    return result == I2cResult::Done;
}

bool I2cDevice::Write(std::span<const uint8_t> selection, std::span<const uint8_t> data) const {
    Dump("Write", selection, data);
    std::vector<uint8_t> message(selection.begin(), selection.end());
    message.insert(message.end(), data.begin(), data.end());

    const I2cResult result = board::I2cTransfer(m_bus, m_address, message, {});
    if (result == I2cResult::NoBus)
        I2cDebug(kLogError, "Write - %x device can't open\n", WireAddress());
    if (result == I2cResult::NoAnswer)
        I2cDebug(kLogError, "write error(-1)\n");
    return result == I2cResult::Done;
}

void I2cDevice::Dump(const char* verb, std::span<const uint8_t> selection, std::span<const uint8_t> data) const {
    if (!I2cDebug.Prints(kLogDebug))
        return;
    std::string detail = selection.empty() ? "" : Format(" addr - %x,", selection[0]);
    for (size_t index = 0; index < data.size(); ++index)
        detail += Format(" data(%zu):%x", index, data[index]);
    I2cDebug(kLogDebug, "%x - %s. length - %zu,%s\n", WireAddress(), verb, data.size(), detail.c_str());
}
