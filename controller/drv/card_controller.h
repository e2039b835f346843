// What the card's controller tells through the kernel's nodes. Any thread.
#pragma once

#include "platform/board/wait.h"
#include "platform/os/log.h"

// By the slot's switch, whether or not the card answers.
bool ProbeInsert();

bool IsWriteProtected(const Logger& log, int slot);

// Whether the card has answered a write well. Waits up to eight seconds, unless `stop` is set.
bool WriteResponseCheck(const Logger& log, const board::Event& stop);

// Lets the card take as long as it needs over a write.
void LiftBusyTimeout(const Logger& log);
