/*
 * Carries one I2C transfer as one request, with the bus as target and everything else packed into
 * the data.
 */
#include "platform/board/i2c.h"

#include <cerrno>

#include "platform/board/sim/link.h"

namespace board {

I2cResult I2cTransfer(const std::string& bus, int address, std::span<const uint8_t> write, std::span<uint8_t> read) {
    // Address and read length take one byte each: reading 6 bytes from address 0x38 starts with 38
    // 06. A length above 255 would not fit.
    std::string request{static_cast<char>(address), static_cast<char>(read.size())};
    request.append(write.begin(), write.end());

    const sim::Reply reply = sim::Call(sim::Verb::Transfer, bus, request);
    if (!reply || reply.data.size() != read.size())
        return reply.error == ENOENT ? I2cResult::NoBus : I2cResult::NoAnswer;
    std::ranges::copy(reply.data, read.begin());
    return I2cResult::Done;
}

}  // namespace board
