// How a run of the application ends.
#pragma once

#include "controller/drv/micom_command.h"

using PowerCommand = MicomCommand;

// From the application: off at once; from a wake-up: carry on.
inline constexpr PowerCommand POWER_COMMAND_NONE{};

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
