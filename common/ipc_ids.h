// Who a message on the shared queue is for, and what it says.
#pragma once

#include <cstdint>
#include <span>

enum IpcType : int32_t {
    IPC_MSG_TYPE_DASHHUB = 1000,
    IPC_MSG_TYPE_DASHVIEW = 2000,
    IPC_MSG_TYPE_DASHREVIEW = 3000,
    IPC_MSG_TYPE_DASHCAPTURE = 4000,
    IPC_MSG_TYPE_WIFI = 5000,
    IPC_MSG_TYPE_RTEST = 6000,
    IPC_MSG_TYPE_HTTPD = 7000,
    IPC_MSG_TYPE_STREAMER = 8000,
    IPC_MSG_TYPE_CONNECT = 9000,
};

enum IpcId : int32_t {
#define IPC_MESSAGE(id, name) IPC_MSG_ID_##name = id,
#include "common/ipc_catalogue.def"
#undef IPC_MESSAGE
};

struct IpcName {
    int32_t value;
    const char* name;
};

std::span<const IpcName> IpcTypeNames();
std::span<const IpcName> IpcIdNames();

// "IPC_MSG_ID_DASHHUB_MANUAL" for 1036; "UNKNOWN" outside the catalogue.
const char* IpcIdName(int32_t id);
