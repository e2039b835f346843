// The ignition, the supply and the heat.
#pragma once

#include "controller/src/context.h"

// With the ignition back, nothing that watched over the parked camera may act any more.
void AppLeaveParkWatch();

// Ends the run to spare the battery, when nothing is being recorded. `name` is the request's in the log.
void AppLeaveForBattery(AppMsgId request, const char* name, PowerCommand command);
