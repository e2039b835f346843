// The steps after a report that the recordings and the live view have in common.
#pragma once

#include "controller/msg/app_msg.h"

// Starts or stops the sensors' readings, as the recorder has asked in its block.
void AppUserDataUpdate();

// Shows the live view, or the menu that dashview asked to come back to.
void AppShowDriveScreen();

// The recorder has stopped, and says so with `report`. Only the stop of a recording tells of a low battery.
void AppRecorderStopped(AppMsgId report);
