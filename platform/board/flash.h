// The flash that the board boots from. The calls take seconds, and leave errno set when they fail.
#pragma once

#include "platform/board/fd.h"

namespace board {

// Puts the image at the start of a partition, such as /dev/nandc, and returns when it is there.
bool WritePartition(const std::string& device, Bytes image);

// The boot loader's stages lie outside the partitions, where only the NAND driver reaches.
enum class BootStage { Boot0, UBoot };
bool WriteBootStage(BootStage stage, Bytes image);

}  // namespace board
