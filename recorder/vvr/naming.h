// The names of new files. The engine's threads, unless said.
#pragma once

#include "platform/media/engine/kvxbb_types.h"
#include "platform/media/fileman/file_manager.h"

// Empty when the file is refused. With `parkTimelapse`, park files are continuous ones and no events.
std::string RECORD_VVR_GetFileName(const KvxbbFileRequest& file, bool parkTimelapse);
std::string RECORD_VVR_GetStillName(const KvxbbFileRequest& file);

// A name that is taken moves on by a second. Nothing, and the controller is told, when the indices are used up.
std::optional<std::string> RECORD_VVR_MakeFileName(const std::string& folder, const FileNameRequest& request,
                                                   int lastIndex);

// The files of an event that have been asked for and are not closed yet.
struct OpenEventFiles {
    const char* name;
    std::atomic<int> count = 0;
};
inline OpenEventFiles REC_GSENSOR_EVENT_CNT{"REC_GSENSOR_EVENT_CNT"};
inline OpenEventFiles REC_MOTION_EVENT_CNT{"REC_MOTION_EVENT_CNT"};
inline OpenEventFiles REC_MANUAL_EVENT_CNT{"REC_MANUAL_EVENT_CNT"};

// Null for a continuous file.
OpenEventFiles* EventFilesOf(RecordType type, bool parkTimelapse);

// Record thread, before a start.
void RECORD_VVR_ResetEventCount();

// The last video name was refused because nothing may be overwritten.
inline std::atomic<bool> g_isSdFull = false;
