// Events: the clips that are protected because something happened. A manual event replaces any other, an impact
// replaces motion, and motion replaces nothing.
#pragma once

#include "common/calendar.h"

enum EventRequest : int {
    EVENT_REQUEST_GSENSOR = 1,
    EVENT_REQUEST_MOTION = 2,
    EVENT_REQUEST_MANUAL = 3,
    EVENT_REQUEST_GSENSOR_OVER_MOTION = 5,
    EVENT_REQUEST_MANUAL_OVER_OTHER = 6,
};

// Tells the recorder and the LEDs, without any check.
void AppEventRequest(EventRequest request);

// For the first half minute of parking the driver is still getting out: events are recorded, but not counted or told.
bool AppIsParkEventSkip(const DateTime& parkStart);
void AppParkEventDisable();
void AppParkEventEnable();
