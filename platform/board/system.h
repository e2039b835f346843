// The board as a whole.
#pragma once

#include <optional>
#include <string>

namespace board {

// Ends the program with status 1, and says why, when it is not running on a board.
// Whatever could harm another machine (fixed queue keys, killing by name) calls it first.
void Require();

// At once, without syncing. Returns only when that failed.
void Reboot();

std::string HostName();

// What the kernel has said lately.
std::string KernelLog();

// The processor's identification register as text, such as "0x00000A18\n"; empty when it cannot be read.
std::string ChipIdText();

// The boot loader's variables, which keep the calibration.
std::optional<std::string> GetBootVariable(const std::string& name);
bool SetBootVariable(const std::string& name, const std::string& value);

// All of them, as lines of "name=value".
std::string ListBootVariables();

}  // namespace board
