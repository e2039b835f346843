// The messages on the shared queue that become an application message and need nothing else.
#pragma once

#include "common/ipc_message.h"
#include "controller/src/dispatch.h"

enum class IpcPayload { None, Word, Pair, FileName, Status, Unused };

struct IpcRoute {
    AppMsgId to;
    IpcPayload payload;
    int logLevel;
    std::string logLine;
};

std::optional<IpcRoute> FindIpcRoute(const IPCMessage& message);
