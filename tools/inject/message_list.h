// The messages that msgprobe offers: an element for each, named for its id, with an element for each parameter.
#pragma once

#include <vector>

#include "common/ipc_message.h"

struct IpcTestMessage {
    int32_t id;
    std::string name;
    int32_t type;  // -1 for an id that belongs to no program
    std::string typeName;
    std::vector<std::byte> parameters;

    IPCMessage Raw() const;
};

using IpcTestList = std::vector<IpcTestMessage>;

// An element that makes no sense is logged and left out. False when the file is of no use at all.
bool ReadXml(const std::string& path, IpcTestList& list);
