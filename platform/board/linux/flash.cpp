#include "platform/board/flash.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace board {

bool WritePartition(const std::string& device, Bytes image) {
    const Fd partition = Fd::Open(device, O_WRONLY);
    return partition && partition.Write(image) && fsync(partition.get()) == 0;
}

bool WriteBootStage(BootStage stage, Bytes image) {
    constexpr unsigned long kBurnBoot0 = 0x767f, kBurnUBoot = 0x7680;
    struct {
        const void* buffer;
        size_t length;
    } burn{image.data(), image.size()};

    const Fd nand = Fd::Open("/dev/nanda", O_RDWR | O_NONBLOCK);
    return nand && ioctl(nand.get(), stage == BootStage::Boot0 ? kBurnBoot0 : kBurnUBoot, &burn) >= 0;
}

}  // namespace board
