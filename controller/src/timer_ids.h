#pragma once

#include "platform/os/timers.h"

enum AppTimerId : int {
    APP_TIMER_ID_MOTION_WAIT_TIMEOUT = 3,
    APP_TIMER_ID_FCWS_END = 5,
    APP_TIMER_ID_LDWS_END = 6,
    APP_TIMER_ID_STOP_GO_END = 7,
    APP_TIMER_ID_SIGNAL_END = 8,
    APP_TIMER_ID_RCWS_END = 9,
    APP_TIMER_ID_ERROR_ANNOUNCE = 11,
    APP_TIMER_ID_STOP_WAIT = 12,
    APP_TIMER_ID_START_WAIT = 13,
    APP_TIMER_ID_ENCODER_ALIVE = 14,
    APP_TIMER_ID_FORMAT_WAIT = 15,
    APP_TIMER_ID_PARK_TIMEOUT = 16,
    APP_TIMER_ID_AUTO_START_STOP = 17,
    APP_TIMER_ID_AUTO_RESTART = 18,
    APP_TIMER_ID_AUTO_CHANNEL_CHANGE = 19,
    APP_TIMER_ID_AUTO_RESET = 20,
    APP_TIMER_ID_AUTO_EVENT = 21,
    APP_TIMER_ID_AUTO_PARK_CHANGE = 22,
    APP_TIMER_ID_TIME_ADJUST = 24,
    APP_TIMER_ID_GUI_ALIVE = 25,
    APP_TIMER_ID_PARK_START_EVENT_SKIP = 26,
    APP_TIMER_ID_AUTO_LDWS = 27,
    APP_TIMER_ID_AUTO_STOP_GO = 28,
    APP_TIMER_ID_AUTO_RCWS = 29,
    APP_TIMER_ID_AUTO_FCWS = 30,
    APP_TIMER_ID_AUTO_SIGNAL = 31,
    APP_TIMER_ID_RANDOM_EVENT = 32,
    APP_TIMER_ID_AUTO_TOUCH = 33,
    APP_TIMER_ID_APP_UPDATE = 34,
    APP_TIMER_ID_GPS_SENSE = 37,
    APP_TIMER_ID_VOLTAGE = 38,
    APP_TIMER_ID_MEMORY = 39,
    APP_TIMER_ID_LCD_TEST = 40,
    APP_TIMER_ID_MOTION_SKIP = 41,
    APP_TIMER_ID_EVENT_SKIP = 42,
    APP_TIMER_COUNT = 43,
};

// The periods of the timers that more than one subject starts.
inline constexpr board::Duration kGuiAliveTime = 60s;
inline constexpr board::Duration kEncoderAliveTime = 20s;
inline constexpr board::Duration kStartWaitTime = 60s;
inline constexpr board::Duration kErrorAnnouncePeriod = 20s;
inline constexpr board::Duration kTimeAdjustPeriod = 4h;
inline constexpr board::Duration kGpsSensePeriod = 2s;

inline void KillTimers(std::initializer_list<AppTimerId> timers) {
    for (const AppTimerId timer : timers)
        KillTimer(timer);
}
