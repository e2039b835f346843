// What the GPS receiver knows.
#pragma once

#include "common/modes.h"
#include "common/record.h"

// The last valid RMC sentence. Its time is UTC.
struct [[gnu::packed]] GpsRmcInfo {
    uint8_t hour = 0, minute = 0, second = 0;
    uint8_t valid = 0;
    float latitudeNmea = 0;  // ddmm.mmmm
    float latitude = 0;      // degrees, without sign
    uint8_t north = 0;
    float longitudeNmea = 0;
    float longitude = 0;
    uint8_t east = 0;
    float speed = 0;                       // km/h
    uint8_t day = 0, month = 0, year = 0;  // since 2000
    float course = 0;
    double signedLatitude = 0, signedLongitude = 0;
    int32_t latitudeDigits = 0, longitudeDigits = 0;  // 3731.1234 as 37311234
    int32_t speedKmh = 0, speedKnots = 0;
};
RECORD_SIZE(GpsRmcInfo, 65);
RECORD_OFFSET(GpsRmcInfo, speed, 22);
RECORD_OFFSET(GpsRmcInfo, signedLatitude, 33);

inline constexpr int kGpsSenseSatellites = 30;

enum GsaFixMode : uint8_t { GSA_FIX_NONE = 1, GSA_FIX_2D = 2, GSA_FIX_3D = 3 };

struct GpsSenseInfo {
    GpsStatus status{};
    float latitude = 0, longitude = 0;  // degrees, without sign
    int32_t speed = 0;                  // km/h
    uint8_t fixMode = 0;                // GsaFixMode
    float hdop = 0;
    int32_t secondsToFix = 0;
    int32_t satellites = 0;
    int32_t snr[kGpsSenseSatellites]{};
    int32_t prn[kGpsSenseSatellites]{};
};
RECORD_SIZE(GpsSenseInfo, 272);
RECORD_OFFSET(GpsSenseInfo, snr, 32);
