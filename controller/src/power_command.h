// How a run of the application ends.
#pragma once

enum PowerCommand : int {
    POWER_COMMAND_NONE = 0,  // from the application: off at once; from a wake-up: carry on
    MICOM_CMD_DCOUT_POWER_OFF = 4,
    MICOM_CMD_KEY_POWER_OFF = 5,
    MICOM_CMD_ACC_POWER_OFF = 6,
    MICOM_CMD_RESET = 7,
    MICOM_CMD_VOLTAGE_CUT_OFF = 8,
    MICOM_CMD_PARK_TIME_OUT = 9,
    MICOM_CMD_HITH_TEMP_OFF = 10,
};

enum PowerSubtype : int {
    RESET_PLAIN = 0,
    RESET_FOR_PARK = 1,
    RESET_FOR_DRIVE = 2,
    RESET_REAR_CHANGE_RECORDING = 3,
    RESET_REAR_CHANGE_IDLE = 4,
    RESET_START_TIMEOUT = 5,
    RESET_STOP_TIMEOUT = 6,
    RESET_RECORDER_SIGNAL = 7,
    RESET_RECORDER_ERROR = 8,
    RESET_RECORDER_DEAD = 9,
    RESET_GUI_DEAD = 10,
    RESET_FORMATTED = 11,
    RESET_SETTINGS = 12,

    // The watchdog is not forced, so the board stays off until the ignition comes on.
    POWER_OFF_FORCED = 13,
};

struct AppPowerCommand {
    PowerCommand command{};
    PowerSubtype subtype{};
};
