#pragma once

#include <optional>

#include "common/capture_info.h"

// The values of -r.
enum StartMode : int { START_MODE_DRIVE = 0, START_MODE_PARK = 1, START_MODE_LIVE = 2 };

struct RecordOptions {
    bool wait = true;  // for the controller's start request
    int mode = START_MODE_DRIVE;
    int rearCameras = 0;
    int timelapse = 0;
    bool factory = false;
};

// Nothing when only the usage was asked for.
std::optional<RecordOptions> ParseRecordOptions(int argc, char** argv);

// What the recorder works from until the controller sends its own block.
DashCaptureInfo DefaultInfo(const RecordOptions& options);
