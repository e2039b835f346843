// The sensors' readings on their way into the recording.
#pragma once

#include "common/record.h"

enum UserDataStatusBit : uint8_t { USER_DATA_ACC = 1, USER_DATA_DC = 2, USER_DATA_GPS = 4, USER_DATA_OTHER_SPEED = 8 };

// Samples a second: how often the controller sends a record and the recorder writes one.
inline constexpr int kUserDataRate = 20;

// From the controller to the recorder.
struct [[gnu::packed]] UserDataRecord {
    uint32_t reserved1 = 0;
    uint8_t size = 0;
    uint8_t status = 0;  // UserDataStatusBit
    int32_t seconds = 0, microseconds = 0;
    float x = 0, y = 0, z = 0;                  // g; z without gravity
    uint16_t voltage = 0, lowVoltageLimit = 0;  // tenths of a volt
    int8_t temperature = 0;
    float latitudeNmea = 0, longitudeNmea = 0;  // ddmm.mmmm
    float latitude = 0, longitude = 0;          // degrees, without sign
    uint8_t north = 0, east = 0;
    uint8_t speed = 0;  // km/h
    int32_t satellites = 0, snrAverage = 0, snrBest = 0;
    uint8_t reserved2 = 0;
    uint8_t micMute = 0;
    uint8_t reserved3[2]{};
};
RECORD_SIZE(UserDataRecord, 66);
RECORD_OFFSET(UserDataRecord, x, 14);
RECORD_OFFSET(UserDataRecord, latitudeNmea, 31);
RECORD_OFFSET(UserDataRecord, speed, 49);
RECORD_OFFSET(UserDataRecord, micMute, 63);

// In a recording's text stream.
struct UserDataSample {
    uint8_t reserved[40]{};
    float x = 0, y = 0, z = 0;
    uint8_t north : 2 = 0;
    uint8_t east : 2 = 0;
    uint8_t unused : 4 = 0;
    uint8_t padding[3]{};
    float speed = 0;
    float latitudeNmea = 0, longitudeNmea = 0;
    int32_t seconds = 0;
};
RECORD_SIZE(UserDataSample, 72);
RECORD_OFFSET(UserDataSample, x, 40);
RECORD_OFFSET(UserDataSample, speed, 56);
