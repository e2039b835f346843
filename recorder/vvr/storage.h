#pragma once

#include "common/capture_info.h"
#include "platform/media/engine/kvxbb_types.h"

// What the engine records on which card, for a start of that type. The second card takes what the first does not.
std::array<KvxbbStorage, kCards> RECORD_VVR_StorageInit(RecordType type, const DashCaptureInfo& info);
