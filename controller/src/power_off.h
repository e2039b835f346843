// Every way out of normal operation.
#pragma once

#include "controller/src/context.h"

enum PowerMode : int { POWER_MODE_OFF = 1, POWER_MODE_REBOOT = 2, POWER_MODE_SLEEP = 3 };

// After a run of the application: records and announces why it ended, and tells what becomes of the board.
PowerMode AppSystemPowerOff(AppPowerCommand command);

enum PowerOffNotice { kQuietly, kWithNotice };

// For the power key, the ignition and the supply. A running recorder is stopped first, and AppPowerOffAfterStop() goes
// on from there; otherwise the power is cut here.
void AppQuickPowerOff(StopType type, PowerOffNotice notice);

// After any stop that ends the run. Cuts the power for those of AppQuickPowerOff().
void AppPowerOffAfterStop(StopType type, PowerOffNotice notice);

// The first step of both: switches off what draws current, and leaves the watchdog to bound the rest.
void AppDevicesOff(StopType type, PowerOffNotice notice, bool recording = false);

// With `force`, cuts the power so that the board stays off, and does not return.
void DeviceDrvOrvantisPowerOff(bool force);
