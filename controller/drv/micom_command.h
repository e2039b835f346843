// The commands of the power microcontroller. The controller names its reasons for powering off by them, too.
#pragma once

#include <cstdint>

enum MicomCommand : uint8_t {
    MICOM_CMD_VERSION = 1,
    MICOM_CMD_REG_READ = 2,
    MICOM_CMD_REG_WRITE = 3,
    MICOM_CMD_DCOUT_POWER_OFF = 4,
    MICOM_CMD_KEY_POWER_OFF = 5,
    MICOM_CMD_ACC_POWER_OFF = 6,
    MICOM_CMD_RESET = 7,
    MICOM_CMD_VOLTAGE_CUT_OFF = 8,
    MICOM_CMD_PARK_TIME_OUT = 9,
    MICOM_CMD_HITH_TEMP_OFF = 10,
    MICOM_CMD_UPGRADE_RESET = 11,
    MICOM_CMD_NOTIFY = 12,  // only from the microcontroller, unasked
};
