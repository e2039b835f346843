#pragma once

#include "controller/drv/serial_link.h"
#include "platform/os/log.h"

// Writes a firmware file into the power microcontroller through its ROM boot loader (ST's application note AN3155),
// and then deletes the file. It tries until it succeeds or `stop` is set, and tells whether it has succeeded. `enabled`
// is for the log.
bool RunMicomUpgrade(const Logger& log, const std::string& path, const board::Event* stop, bool enabled);
