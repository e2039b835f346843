// The camera's modes, as the controller, the recorder and the screens tell them to each other.
#pragma once

#include <cstdint>

enum RecordMode : int32_t { RECORD_MODE_DRIVE = 0, RECORD_MODE_PARK = 1 };

enum RecordStatus : int32_t {
    RECORD_STATUS_UNKNOWN = -1,  // the recorder has not reported yet
    RECORD_STATUS_STOPPED = 0,
    RECORD_STATUS_RECORDING = 1,
    RECORD_STATUS_LIVE = 2,  // the picture is shown and not recorded
};

enum EventStatus : int32_t {
    EVENT_STATUS_NONE = 0,
    EVENT_STATUS_GSENSOR = 1,  // also a rear collision
    EVENT_STATUS_MOTION = 2,
    EVENT_STATUS_MANUAL = 3,
};

enum SnapshotStatus : int32_t { SNAPSHOT_STATUS_NONE = 0, SNAPSHOT_STATUS_RUNNING = 4 };

// A driver-assistance function, and the warning that it raises.
enum AdasKind : int32_t {
    ADAS_NONE = 0,
    ADAS_LDWS = 1,     // lane departure
    ADAS_FCWS = 2,     // forward collision
    ADAS_STOP_GO = 3,  // the vehicle ahead has started
    ADAS_SIGNAL = 4,   // the light has turned green
    ADAS_RCWS = 5,     // rear collision
};

// Why the recording is about to end. The last frames carry a word for it.
enum OffReason : uint8_t {
    OFF_REASON_NONE = 0,
    OFF_REASON_DC_OUT = 1,
    OFF_REASON_POWER_KEY = 2,
    OFF_REASON_ACC_OUT = 3,
    OFF_REASON_HIGH_TEMPERATURE = 5,
    OFF_REASON_PARK_END = 6,
    OFF_REASON_ACC_IN = 7,
    OFF_REASON_REAR_CAMERA = 9,
    OFF_REASON_RECORDER_ERROR = 11,
};

enum GpsStatus : int32_t { GPS_STATUS_NONE = 0, GPS_STATUS_CONNECTED = 1, GPS_STATUS_RECEIVING = 2 };

enum SdStatus : int32_t {
    SD_STATUS_UNKNOWN = -1,
    SD_STATUS_EMPTY = 0,
    SD_STATUS_READY = 1,
    SD_STATUS_ERROR = 2,
    SD_STATUS_MOUNT_ERROR = 3,
    SD_STATUS_NOT_SUPPORTED = 4,
    SD_STATUS_NEED_FORMAT = 5,
    SD_STATUS_REVERSED = 6,
    SD_STATUS_EXFAT = 7,
    SD_STATUS_WRITE_PROTECTED = 8,
};

// Folders that can take no further recording because they may not be overwritten.
enum SdFullBit : int32_t { SD_FULL_DRIVE = 1, SD_FULL_EVENT = 2, SD_FULL_MANUAL = 4, SD_FULL_PARK_EVENT = 8 };

// One numbering for what the engine is recording and for the kinds of file.
enum RecordType : int32_t {
    RECORD_TYPE_DRIVE = 1,
    RECORD_TYPE_EVENT = 2,
    RECORD_TYPE_PARK = 4,
    RECORD_TYPE_MANUAL = 8,
    RECORD_TYPE_STANDBY = 16,      // of the engine
    RECORD_TYPE_EVENT_STILL = 16,  // of a file
    RECORD_TYPE_MANUAL_STILL = 32,
    RECORD_TYPE_LIVE = 64,
};

// What the panel shows of the cameras. Types up to PIP_TYPE_LAST arrange more cameras than this board has.
enum PipType : int32_t {
    PIP_TYPE_FRONT_REAR = 0,  // the rear picture in a small window
    PIP_TYPE_REAR_FRONT = 1,
    PIP_TYPE_FRONT = 2,
    PIP_TYPE_REAR = 3,
    PIP_TYPE_FRONT_TWO_REAR = 4,
    PIP_TYPE_REAR_OTHERS = 5,
    PIP_TYPE_REAR2_OTHERS = 6,
    PIP_TYPE_REAR2 = 7,
    PIP_TYPE_TWO_REAR = 8,
    PIP_TYPE_FRONT_THREE_REAR = 9,
    PIP_TYPE_REAR3 = 10,
    PIP_TYPE_REAR4 = 11,
    PIP_TYPE_FRONT_FOUR_REAR = 12,
    PIP_TYPE_FOUR_REAR = 13,
    PIP_TYPE_LAST = 13,
};

inline constexpr int kRearInputs = 3;
inline constexpr int kChannels = 1 + kRearInputs;  // channel 0 is the front camera
inline constexpr int kCards = 2;
