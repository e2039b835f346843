// What the recorder's threads share.
#pragma once

#include <atomic>

#include "common/capture_info.h"
#include "common/file_records.h"
#include "common/fisheye.h"
#include "common/user_data.h"
#include "platform/board/wait.h"
#include "platform/os/guarded.h"
#include "platform/os/log.h"

inline const Logger RecordLog("[RECORD] ", "BB_DEBUG_RECORD");

// The record thread alone changes the mode and starts events. The engine's threads end events and snapshots, and the
// IPC thread stores what needs no decision.
struct RecorderState {
    Guarded<DashCaptureInfo> info;
    Guarded<DashCaptureInfo> pendingInfo;  // came with the last request, and waits for the record thread
    Guarded<UserDataRecord> userData;
    Guarded<FishEyeInfo> fishEye;
    Guarded<FileDataRecord> fileData;

    std::atomic<int> rearCollisionCount = 0;  // files of the running impact event that are still to be marked as one
    std::atomic<std::time_t> lastMotionReport = 0;  // seconds, time of day
    std::atomic<int32_t> alive[kChannels]{};        // the engine keeps them moving

    board::Event ending;  // cuts the record thread's waits short
};

inline RecorderState g_recorder;

inline DashCaptureInfo RecordInfo() { return g_recorder.info.Load(); }

// Takes a block from the controller, all but the fields that tell what the recorder is doing.
void RecordAdoptInfo(const DashCaptureInfo& block);

bool RecordIsDriveMode();

// Recording, or showing the live view.
bool RecordIsRecording();

inline bool RecordIsDriving() { return RecordIsRecording() && RecordIsDriveMode(); }

// In the block's own mode.
bool RecordIsTimelapse(const DashCaptureInfo& info);

bool IsTimelapsePark(const DashCaptureInfo& info);

void CopyPipLayout(const DashCaptureInfo& from, DashCaptureInfo& to);
