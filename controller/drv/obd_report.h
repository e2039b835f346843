// What an OBD adapter tells of the vehicle. These take whatever a port or a file gives.
#pragma once

#include <array>

#include "common/record.h"
#include "platform/os/log.h"

enum ObdLampBit : uint8_t { OBD_LAMP_RIGHT = 1, OBD_LAMP_LEFT = 2 };

// 32 bytes, as the block is known. Its unused bytes are fields, so that they are zero in every copy.
struct ObdInfo {
    FixedText<5> firmwareVersion;
    bool valid = false;
    uint8_t speed = 0;  // km/h
    uint8_t unused1 = 0;
    uint16_t rpm = 0;
    uint8_t unused2[2]{};
    uint32_t distance = 0;  // km
    uint16_t battery = 0;   // mV
    uint8_t pedal = 0;
    bool brake = false;
    uint8_t lamps = 0;  // ObdLampBit
    uint8_t unused3[3]{};
    int32_t steering = 0;
    char gear = 0;
    bool sideBrake = false;
    uint8_t ecoLevel = 0;
    uint8_t unused4 = 0;
};
RECORD_SIZE(ObdInfo, 32);
static_assert(std::has_unique_object_representations_v<ObdInfo>, "no byte of it may be left out of a copy");

// The values of a report, in its order.
inline constexpr std::array kObdKeys = {"SPD", "RPM", "BAT", "TDK", "ACP", "FBK", "RLL", "LLL", "SWA", "GEP", "SBK"};

// 0 is thrifty, and 2 wasteful.
int EcoLevel(int rpm, int speed);
bool IsEngineRunning(int rpm);

// Digits, perhaps after a minus sign, and nothing else.
std::optional<int> ValidationCheck(const Logger& log, std::string_view text);

// Stores those of the values that are sound: in the block, and apart from it whether the engine runs. False, with
// nothing stored, when the report as a whole is not.
bool ApplyObdReport(const Logger& log, std::string_view values, ObdInfo& info, bool& engineRunning);
