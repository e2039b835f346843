/*
 * Writes firmware images through descriptors obtained from the simulated hardware, with boot
 * stages taking the same way as partitions under device names of their own.
 */
#include "platform/board/flash.h"

#include "platform/board/node.h"
#include "platform/board/sim/protocol.h"

namespace board {

bool WritePartition(const std::string& device, Bytes image) {
    const Fd partition = OpenDevice(device);
    return partition && partition.Write(image);
}

bool WriteBootStage(BootStage stage, Bytes image) {
    return WritePartition(stage == BootStage::Boot0 ? sim::kBoot0Device : sim::kUBootDevice, image);
}

}  // namespace board
