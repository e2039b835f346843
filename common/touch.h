// Touches, as messages to dashview tell them, in the screen's pixels.
#pragma once

#include "common/record.h"

// IPC_MSG_ID_DASHVIEW_MOUSE_DOWN and _MOUSE_UP
struct TouchPoint {
    int32_t x = 0, y = 0;
    int32_t holdTime = 0;  // ms
};
RECORD_SIZE(TouchPoint, 12);

enum FlickDirection : int32_t { FLICK_NONE = 0, FLICK_UP = 1, FLICK_DOWN = 2, FLICK_LEFT = 4, FLICK_RIGHT = 8 };

// IPC_MSG_ID_DASHVIEW_GESTURE and _GESTURE_END
struct TouchGesture {
    int32_t direction = FLICK_NONE;
    int32_t downX = 0, downY = 0;
    int32_t upX = 0, upY = 0;
    int32_t distance = 0;
};
RECORD_SIZE(TouchGesture, 24);
