#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace board {

enum class I2cResult { Done, NoBus, NoAnswer };

// One transfer with the chip at a 7-bit address: a write, a read, or a write and then a read after a repeated start.
I2cResult I2cTransfer(const std::string& bus, int address, std::span<const uint8_t> write, std::span<uint8_t> read);

}  // namespace board
