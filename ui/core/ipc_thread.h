// The IPC thread's work, which is where dashview lives: each message becomes an event for the active screen, a change
// of screen, or news for the copies in context.h.
#pragma once

#include "common/ipc_message.h"

void GuiHandleMessage(const IPCMessage& message);
