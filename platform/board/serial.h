#pragma once

#include "platform/board/fd.h"

namespace board {

enum class Parity { None, Even };

// A raw port with 8 data bits and one stop bit, which does not block: wait for it with WaitReadable().
Fd OpenSerial(const std::string& path, int baud, Parity parity = Parity::None);

// Stops the port from sending back what it receives.
bool SerialEchoOff(const std::string& path);

// Drops what has arrived and was not read.
void SerialDiscardInput(const Fd& port);

}  // namespace board
