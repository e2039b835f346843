// Events and stills, from their request to the closing of their files.
#pragma once

#include <string>

#include "common/modes.h"

// Record thread. A refusal is only logged.
void RecordEventStart(EventStatus kind, bool force = false);
void RecordHighPriorityEventStart(EventStatus kind);  // replaces an event of another kind
void RecordEventStop();
void RecordSnapshot();
void RecordTimelapseNextFile();

enum FileClose : int {
    FILE_CLOSE_INVALID = 0,
    FILE_CLOSE_INFINITE = 1,
    FILE_CLOSE_GSENSOR = 2,
    FILE_CLOSE_PARK = 4,  // of a motion event or a time-lapse
    FILE_CLOSE_USER = 8,
    FILE_CLOSE_USER_JPEG = 16,
    FILE_CLOSE_PARK_GSENSOR = 32,
};

// The engine's threads. `channel` counts from 1.
void RecordFileClose(FileClose kind, int channel, const std::string& name);
void RecordMotionDetected(int channel, int state);
void RecordTimelapseNextFileRequest();
int RecordGetRearCollisionCount();
void RecordDecRearCollisionCount();
