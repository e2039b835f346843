// What the two LEDs show of the camera's state.
#pragma once

#include <vector>

#include "platform/board/clock.h"

enum LedStatusMode : int {
    LED_STATUS_NONE = 0,
    LED_STATUS_INIT = 1,
    LED_STATUS_UPGRADE_DONE = 2,
    LED_STATUS_POWER_ON = 3,
    LED_STATUS_POWER_OFF = 4,
    LED_STATUS_DRIVE = 5,
    LED_STATUS_PARK = 6,
    LED_STATUS_PARK_SECOND_LED = 8,
    LED_STATUS_GSENSOR = 9,
    LED_STATUS_MANUAL = 11,
    LED_STATUS_MOTION = 13,
    LED_STATUS_OTHER_EVENT = 15,
    LED_STATUS_FCWS = 16,  // also the traffic light and a rear collision
    LED_STATUS_LDWS = 17,
    LED_STATUS_STOP_GO = 18,
    LED_STATUS_MENU = 19,
    LED_STATUS_PLAY = 20,
    LED_STATUS_SETTING = 21,
    LED_STATUS_NO_SD = 22,
    LED_STATUS_SD_ERROR = 23,
    LED_STATUS_FORMAT = 26,
    LED_STATUS_UPGRADE = 27,
    LED_STATUS_FACTORY = 28,
    LED_STATUS_LIVE = 30,
    LED_STATUS_SENSOR_ERROR = 31,
    LED_STATUS_RADAR = 32,
    LED_STATUS_SECOND_LED = 33,
    LED_STATUS_RADAR_TIMELAPSE = 34,
};

struct LedStep {
    bool first, second;
    board::Duration length;
};

// A single step is steady, and without any the LEDs stay as they are.
struct LedPattern {
    std::vector<LedStep> steps;
    size_t repeatFrom = 0;
};

LedPattern LedPatternOf(LedStatusMode mode);
