// The kernel's text files under /sys and /proc, and its device files.
#pragma once

#include "platform/board/fd.h"

namespace board {

bool NodeExists(const std::string& path);

// The node's whole text. The path may hold a '*'.
std::optional<std::string> ReadNode(const std::string& path);

// Writing "mem" to /sys/power/state returns when the board has woken up again.
bool WriteNode(const std::string& path, std::string_view text);

// A character device, for reading and writing, without blocking.
Fd OpenDevice(const std::string& path);

// The kernel's hot-plug events, one for each read: "add@/devices/…/mmcblk0", then fields, each after a zero byte.
Fd OpenUevents();

}  // namespace board
