// The adapter between the recorder and the media engine: what its files share.
#pragma once

#include <mutex>

#include "platform/media/engine/kvxbb.h"
#include "platform/os/log.h"

inline const Logger RECORD_VVR_Log("[RECORD-VVR] ", "BB_DEBUG_RECORD_VVR");

inline std::atomic<KVXBB_Handle> g_engine = nullptr;

// The record thread makes nearly all calls, but the IPC thread and the test thread make a few.
inline std::mutex g_engineCalls;

// CallEngine(KVXBB_SetSeamless, true)
int CallEngine(auto call, const auto&... arguments) {
    const std::lock_guard guard(g_engineCalls);
    return call(g_engine, arguments...);
}

// Logs "WHAT failed ret(N)" for a result other than 0, and hands the result on.
inline int Checked(const char* what, int result) {
    if (result != 0)
        RECORD_VVR_Log(kLogError, "%s failed ret(%d)\n", what, result);
    return result;
}
