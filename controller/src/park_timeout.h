// How long a parked camera stays awake. Motion and time-lapse parking record until the park-off time; the other kinds
// sleep as soon as there is nothing to record.
#pragma once

#include "common/modes.h"
#include "platform/board/clock.h"

// Arms the time-out in park, and disarms it in drive.
void AppStartParkTimeout(RecordMode mode);
void AppStopParkTimeout();
void AppParkTimeoutSettingChanged(std::chrono::milliseconds previousParkOffTime);

// Only in sleep mode.
void AppParkTimeoutRestart(board::Duration period);
inline constexpr board::Duration kAwakeAfterRadar = 20s;

// No time-out runs while the radar sees something.
void AppStayAwakeForRadar();

// While the battery is at its limit, the time-out asks every second whether it has been found low.
bool IsVoltageAtLimit();
void AppParkTimeoutCheckSoon();
