#include "platform/board/i2c.h"

#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>

#include "platform/board/fd.h"

namespace board {

I2cResult I2cTransfer(const std::string& bus, int address, std::span<const uint8_t> write, std::span<uint8_t> read) {
    const Fd device = Fd::Open(bus, O_RDWR);
    if (!device)
        return I2cResult::NoBus;

    i2c_msg messages[2];
    i2c_rdwr_ioctl_data transfer{messages, 0};
    const auto add = [&](uint16_t flags, uint8_t* data, size_t size) {
        if (size > 0)
            messages[transfer.nmsgs++] = {static_cast<uint16_t>(address), flags, static_cast<uint16_t>(size), data};
    };
    add(0, const_cast<uint8_t*>(write.data()), write.size());
    add(I2C_M_RD, read.data(), read.size());
    return ioctl(device.get(), I2C_RDWR, &transfer) < 0 ? I2cResult::NoAnswer : I2cResult::Done;
}

}  // namespace board
