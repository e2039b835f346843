// The whole recording configuration. It travels with every command to the recorder and comes back with its reports.
#pragma once

#include "common/calendar.h"
#include "common/modes.h"

struct RearStatus {
    uint8_t rearNum = 0;
    uint8_t rearConnect[kRearInputs]{};
    uint8_t rearIndex[kRearInputs]{};       // position among the connected inputs, from 1
    int32_t rearResolution[kRearInputs]{};  // width; -1 when not connected
};

struct TimelapseInfo {
    uint8_t timelapseDrive = 0, timelapsePark = 0;
    uint8_t timelapseDriveCapFPS[kChannels]{}, timelapseParkCapFPS[kChannels]{};
    uint8_t timelapseDriveEncFPS[kChannels]{}, timelapseParkEncFPS[kChannels]{};
    uint8_t timelapseDrivePlayFPS[kChannels]{}, timelapseParkPlayFPS[kChannels]{};
    uint8_t timelapseDriveGOP[kChannels]{}, timelapseParkGOP[kChannels]{};
    uint8_t timelapseDrivePCnt[kChannels]{}, timelapseParkPCnt[kChannels]{};
    int32_t timelapseDriveDuration = 0, timelapseParkDuration = 0;  // seconds of real time in one file
};

struct MotionParam {
    int32_t sensitivity = 0;  // 1 (dull) to 3 (keen)
    int32_t reserved = 0;
};

struct MotionInfo {
    uint8_t frontMotionSense = 0;
    MotionParam frontMotionParam;
    uint8_t rearMotionEnable = 0;
    uint8_t rearMotionSense[kRearInputs]{};
    MotionParam rearMotionParam[kRearInputs];
};

// Bits per second.
struct Bitrates {
    int32_t driveFrontBitrate = 0, driveRearBitrate = 0;
    int32_t parkFrontBitrate = 0, parkRearBitrate = 0;
};

struct FrameRates {
    uint8_t driveCapFPS[kChannels]{}, parkCapFPS[kChannels]{};
    uint8_t driveEncFPS[kChannels]{}, parkEncFPS[kChannels]{};
};

struct Resolutions {
    int32_t captureWidth[kChannels]{}, captureHeight[kChannels]{};
    int32_t driveEncWidth[kChannels]{}, driveEncHeight[kChannels]{};
    int32_t parkEncWidth[kChannels]{}, parkEncHeight[kChannels]{};
};

// The bytes that are set aside for one file.
struct FixedSizes {
    int32_t fixedDrv[kChannels]{};
    int32_t fixedEvt[kChannels]{};
    int32_t fixedPark[kChannels]{};
    int32_t fixedUser[kChannels]{};
    int32_t fixedJpeg[kChannels]{};
    int32_t fixedParkEvt[kChannels]{};
};

// The lengths of the files, in milliseconds.
struct Durations {
    struct Around {
        int32_t before = 0, after = 0;
    };
    int32_t driveDuration = 0;
    int32_t driveTimelapseDuration = 0;
    Around eventDuration;
    int32_t parkTimelapseDuration = 0;
    Around parkDuration;
    Around userDuration;
    Around parkEvtDuration;
};

// How one card is shared out: ratios in percent, numbers in files.
struct SdRatio {
    int32_t ratioDrive = 0, ratioPark = 0, ratioEvent = 0, ratioManual = 0;
    int32_t numManual = 0, numEventJpeg = 0, numUserJpeg = 0;
    int32_t ratioParkEvent = 0;
    uint8_t infEnable = 0, evtEnable = 0, parkEnable = 0, userEnable = 0, ejpegEnable = 0, ujpegEnable = 0;
};

// A camera's window on the panel.
struct PipRect {
    int32_t startx = 0, starty = 0, width = 0, height = 0;
    int32_t enable = 0;
    int32_t flip = 0;
    int32_t top = 0;  // a higher window covers a lower one
    int32_t lr = 0;
    int32_t zoom = 0;
};

// As the setting has it.
enum AdasCarType : uint8_t { ADAS_CAR_TYPE_CAR = 0, ADAS_CAR_TYPE_SUV = 1 };

struct AdasParam {
    int32_t ldwsLeftAngle = 0;   // the region's vertical offset
    int32_t ldwsRightAngle = 0;  // its horizontal offset
    int32_t heightOffset_init = 0, vertex_box_vgap = 0, vertex_box_hgap = 0;
    uint8_t ldwsDebug = 0;  // lane-departure sensitivity
    int32_t bonnetY = 0, centerX = 0;
    uint8_t stopngoDebug = 0;  // AdasCarType
    uint8_t offsetReset = 0;
    uint8_t offsetApplied = 0;
};

enum AdasEnableBit : uint8_t {
    ADAS_ENABLE_LDWS = 1,
    ADAS_ENABLE_FCWS = 2,
    ADAS_ENABLE_STOP_GO = 4,
    ADAS_ENABLE_SIGNAL = 8,
    ADAS_ENABLE_RCWS = 16,
};

// Whether the oldest file of a kind may make room for a new one.
struct OverwriteFlags {
    uint8_t drive = 0, event = 0, park = 0, manual = 0, parkEvent = 0;
};

// In `returnMute`: the start follows a recorder error.
inline constexpr uint8_t kStartAfterError = 16;

struct DashCaptureInfo {
    FixedText<12> version;

    RecordMode recordMode{};
    int32_t realParkMode = 0;
    RecordStatus recordStatus{};
    EventStatus eventStatus{};
    SnapshotStatus snapshotStatus{};

    uint8_t sizeClass = 0;
    RearStatus rearStatus;
    TimelapseInfo timelapse;
    MotionInfo motion;
    uint8_t memoryManage = 0;
    Bitrates bitrate;
    FrameRates fps;
    Resolutions resolution;
    FixedSizes fixedSize;
    Durations duration;

    int32_t userDataRate = 0;  // samples a second
    uint8_t userDataEnable = 0;
    uint8_t reserved1 = 0;
    uint8_t fixedEnable = 0;
    SdRatio sdRatio[kCards];
    int32_t reserved2[2]{};

    uint8_t tempOn = 0;
    uint8_t adas = 0;  // AdasEnableBit
    uint8_t offReason = 0;
    uint8_t reserved3 = 0;
    uint8_t pipType = 0;
    uint8_t pipPosition = 0;
    PipRect front;
    PipRect rear[kRearInputs];
    AdasParam adasParam;

    uint8_t micVolume = 0, micMute = 0;
    int32_t diskSizeMB = 0, clusterSizeKB = 0, freeSizeMB = 0;
    uint8_t returnMute = 0;
    uint8_t nightVision = 0;
    uint8_t reserved4 = 0;
    uint8_t wdr = 0;
    uint8_t gpsSense = 0;
    OverwriteFlags overWrite;
    uint8_t reserved5[22]{};
    RecordTm rtcTm;
    uint8_t lowVoltageStop = 0;
};
RECORD_SIZE(SdRatio, 40);
RECORD_SIZE(PipRect, 36);
RECORD_SIZE(DashCaptureInfo, 800);
RECORD_OFFSET(DashCaptureInfo, rearStatus, 36);
RECORD_OFFSET(DashCaptureInfo, timelapse, 56);
RECORD_OFFSET(DashCaptureInfo, motion, 108);
RECORD_OFFSET(DashCaptureInfo, bitrate, 152);
RECORD_OFFSET(DashCaptureInfo, resolution, 184);
RECORD_OFFSET(DashCaptureInfo, fixedSize, 280);
RECORD_OFFSET(DashCaptureInfo, duration, 376);
RECORD_OFFSET(DashCaptureInfo, userDataRate, 420);
RECORD_OFFSET(DashCaptureInfo, sdRatio, 428);
RECORD_OFFSET(DashCaptureInfo, tempOn, 516);
RECORD_OFFSET(DashCaptureInfo, pipType, 520);
RECORD_OFFSET(DashCaptureInfo, front, 524);
RECORD_OFFSET(DashCaptureInfo, adasParam, 668);
RECORD_OFFSET(DashCaptureInfo, micVolume, 704);
RECORD_OFFSET(DashCaptureInfo, returnMute, 720);
RECORD_OFFSET(DashCaptureInfo, overWrite, 725);
RECORD_OFFSET(DashCaptureInfo, rtcTm, 752);
