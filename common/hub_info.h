// The controller's public state. dashview gets it every second and with every screen command.
#pragma once

#include "common/calendar.h"
#include "common/file_records.h"
#include "common/modes.h"

enum PowerStatus : int32_t { POWER_STATUS_ON = 0, POWER_STATUS_GOING_OFF = 1, POWER_STATUS_OFF = 2 };

enum GsensorCalibration : int32_t {
    GSENSOR_CALIBRATION_NONE = 0,
    GSENSOR_CALIBRATION_REQUESTED = 1,
    GSENSOR_CALIBRATION_OK = 2,
    GSENSOR_CALIBRATION_FAILED = 3,
    GSENSOR_CALIBRATION_READ_ERROR = 4,
};

enum RtcType : uint8_t { RTC_TYPE_INTERNAL = 0, RTC_TYPE_DS1337 = 2, RTC_TYPE_EM3027 = 3, RTC_TYPE_S35390A = 4 };

struct DashHubInfo {
    FixedText<32> version;  // the model
    FixedText<20> infoVersion;
    PowerStatus powerStatus{};
    uint8_t settingApplied = 0;

    RecordMode recordMode{};
    int32_t modeChanging = 0;  // park was chosen, and the ignition has not come back since
    int32_t reserved1 = 0;
    RecordStatus recordStatus{};
    EventStatus eventStatus{};
    SnapshotStatus snapshotStatus{};
    AdasKind adasStatus{};  // the warning being shown

    uint8_t reserved2 = 0;
    uint8_t lcdOn = 0;  // the panel stays lit, whatever the heat
    uint8_t reserved3 = 0;
    uint8_t sdReady = 0;  // a bit for each card
    uint8_t bootCountOn = 0;
    int32_t reserved4[2]{};
    int32_t wakeupCount = 0;

    // The last park period.
    DateTime parkStartTime;
    DateTime parkEndTime;
    int32_t parkGsensorEventNum = 0;
    int32_t parkMotionEventNum = 0;

    uint8_t menuOn = 0;  // dashview asked to come back to the record menu
    uint8_t tempOn = 0;  // show the temperature
    uint8_t rearChanged = 0;
    uint8_t reserved5[4]{};
    uint8_t autoLcdOffEnable = 0;
    int32_t ispWait = 0;
    int32_t playEnter = 0;
    int32_t settingEnter = 0;
    int32_t reserved6 = 0;
    int32_t backdoorEnter = 0;

    // Only in factory mode.
    int32_t rawRearStatus[kRearInputs]{};
    int32_t rawAccStatus = 0;
    int32_t rawDcStatus = 0;
    DateTime rtcTime;
    RtcType rtcType{};

    uint8_t rearConnect = 0;
    uint8_t rearNum = 0;
    int32_t rearStatus[kRearInputs]{};  // the resolution on each input

    GpsStatus gpsStatus{};
    uint8_t gpsRmcReceived = 0;
    float gpsLatitude = 0;   // ddmm.mmmm
    float gpsLongitude = 0;  // dddmm.mmmm
    float gpsSpeed = 0;      // km/h
    int32_t gpsRunHours = 0;
    uint8_t gpsMaxSpeed = 0;
    uint8_t gpsSnrAverage = 0;

    int32_t accStatus = 0;
    int32_t voltageType = 0;  // 12 or 24
    float voltageLevel = 0;
    int32_t temperature = 0;

    SdStatus sdStatus{};
    int32_t sdStatusParam = 0;  // the card of the last card message
    int32_t sd1SizeMB = 0;
    int32_t sd2SizeMB = 0;

    float gsensorX = 0, gsensorY = 0, gsensorZ = 0;  // g
    uint8_t gpsSense = 0;
    uint8_t sysInfo = 0;
    int32_t memUsed = 0, memTotal = 0;   // MB
    int32_t cpuUser = 0, cpuSystem = 0;  // percent
    FileDataRecord fileCount;

    GsensorCalibration gsensorCalibration{};
    int32_t chipId = 0;
    int32_t fisheyeCalibration = 0;
    int32_t adasTest = 0;
    int32_t firstParkStart = 0;  // 0 until the first recording since power-on has started
};
RECORD_SIZE(DashHubInfo, 348);
RECORD_OFFSET(DashHubInfo, recordMode, 60);
RECORD_OFFSET(DashHubInfo, recordStatus, 72);
RECORD_OFFSET(DashHubInfo, lcdOn, 89);
RECORD_OFFSET(DashHubInfo, sdReady, 91);
RECORD_OFFSET(DashHubInfo, wakeupCount, 104);
RECORD_OFFSET(DashHubInfo, parkEndTime, 120);
RECORD_OFFSET(DashHubInfo, autoLcdOffEnable, 147);
RECORD_OFFSET(DashHubInfo, backdoorEnter, 164);
RECORD_OFFSET(DashHubInfo, rtcType, 200);
RECORD_OFFSET(DashHubInfo, gpsStatus, 216);
RECORD_OFFSET(DashHubInfo, accStatus, 244);
RECORD_OFFSET(DashHubInfo, sdStatus, 260);
RECORD_OFFSET(DashHubInfo, gpsSense, 288);
RECORD_OFFSET(DashHubInfo, fileCount, 308);
