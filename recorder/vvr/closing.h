// What follows the closing of a file: its final name, and the report. The engine's threads.
#pragma once

#include "platform/media/engine/kvxbb_types.h"

// An event is reported once, when its last file has closed.
void RECORD_VVR_RecDone(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error,
                        bool parkTimelapse);
void RECORD_VVR_StillDone(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error);
