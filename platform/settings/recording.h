// What the settings mean for the recorder, in the pieces that DashCaptureInfo is made of.
#pragma once

#include <array>

#include "common/capture_info.h"
#include "common/file_records.h"
#include "platform/settings/store.h"

enum DriveType : int { DRIVE_TYPE_EVERY_FRAME = 0, DRIVE_TYPE_TIMELAPSE = 1 };

// Above 0: time-lapse.
inline int GetDriveTypeValue() { return GetSettingValue(SETTING_ID_DRIVE_TYPE); }
int GetParkTypeValue();

// 0: motion makes events while parked.
int GetParkModeValue();

inline int GetFrontWDRValue() { return GetSettingValue(SETTING_ID_FRONT_WDR); }

struct SensorSettings {
    uint8_t nightVision;
};
SensorSettings GetSensorSettingValue();

// Each of these is for all channels.
Resolutions GetCameraResolution();
FrameRates GetFPSValues();
TimelapseInfo GetTimelapseValues();
MotionInfo GetMotionThresoldValue();
Bitrates GetRecordVideoBitrateValue();

// The sizes do not depend on how many cameras are connected, so plugging one in never changes the card's layout.
struct RecordFixedSize {
    FixedSizes sizes;
    Durations durations;
};
RecordFixedSize GetRecordFixedSize();

std::array<SdRatio, kCards> GetMemorySpaceAssignRatio();

enum OverwriteKind : int {
    OVERWRITE_DRIVE = 0,
    OVERWRITE_EVENT = 1,
    OVERWRITE_PARK = 2,
    OVERWRITE_PARK_EVENT = 3,
    OVERWRITE_MANUAL = 4,
};
int GetOverWriteValue(OverwriteKind kind);

// SdFullBit for each folder that `mode` records in, that has no room left and may not be overwritten.
int CheckOverwriteSdStatus(const FileDataRecord& roomLeft, RecordMode mode);
