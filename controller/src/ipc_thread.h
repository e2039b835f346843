// dashhub's receiver on the shared queue. It keeps no state: what comes in is passed on to the application thread, in
// the order in which it came.
#pragma once

#include "common/ipc_message.h"

void AppIpcStart();
void AppIpcStop();

// What the thread does with each message.
void AppIpcReceive(const IPCMessage& message);

// Over the start of `record`, as far as both reach.
template <Record T>
T Overlay(T record, Bytes payload) {
    std::copy_n(payload.begin(), std::min(payload.size(), sizeof record), reinterpret_cast<std::byte*>(&record));
    return record;
}
