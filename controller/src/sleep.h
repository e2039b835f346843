// The parked camera's sleep. Most wake-ups only check the battery, and end in sleep again.
#pragma once

#include "controller/src/power_command.h"

// Before the application's run ends in sleep: tells of full folders, and of the end of the park period.
void AppSleepNoti();

// Sleeps until there is something to do. POWER_COMMAND_NONE: the application is to run again.
AppPowerCommand AppPowerOnWait();
