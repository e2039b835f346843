#include "controller/drv/led_pattern.h"

#include "platform/settings/recording.h"

namespace {

constexpr bool kOn = true, kOff = false;

LedPattern Steady(bool first, bool second) { return {{{first, second, 0s}}}; }

LedPattern Blink(board::Duration half) { return {{{kOn, kOff, half}, {kOff, kOff, half}}}; }

LedPattern DoubleFlash(bool first, bool second) {
    return {{{first, second, 50ms}, {kOff, kOff, 50ms}, {first, second, 50ms}, {kOff, kOff, 875ms}}};
}

}  // namespace

LedPattern LedPatternOf(LedStatusMode mode) {
    switch (mode) {
    case LED_STATUS_NONE:
    case LED_STATUS_INIT:
    case LED_STATUS_UPGRADE_DONE:
    case LED_STATUS_POWER_ON:
    case LED_STATUS_POWER_OFF:
    case LED_STATUS_FCWS:
    case LED_STATUS_LDWS:
    case LED_STATUS_STOP_GO:
    case LED_STATUS_FORMAT:
    case LED_STATUS_UPGRADE:
    case LED_STATUS_SENSOR_ERROR: return Steady(kOff, kOff);

    case LED_STATUS_DRIVE: return Steady(kOn, GetDriveTypeValue() > 0);
    case LED_STATUS_RADAR: return Steady(kOn, kOff);
    case LED_STATUS_RADAR_TIMELAPSE: return Steady(kOn, kOn);

    case LED_STATUS_MENU:
    case LED_STATUS_PLAY:
    case LED_STATUS_SETTING:
    case LED_STATUS_LIVE:
    case LED_STATUS_SECOND_LED: return Steady(kOff, kOn);

    case LED_STATUS_PARK: return DoubleFlash(kOn, kOff);
    case LED_STATUS_PARK_SECOND_LED: return DoubleFlash(kOff, kOn);

    case LED_STATUS_GSENSOR:
    case LED_STATUS_MANUAL:
    case LED_STATUS_MOTION:
    case LED_STATUS_OTHER_EVENT: return Blink(1s);
    case LED_STATUS_NO_SD: return Blink(500ms);

    case LED_STATUS_FACTORY: return {.steps = {{kOn, kOn, 1s}, {kOff, kOff, 1s}, {kOn, kOn, 0s}}, .repeatFrom = 1};
    default: return {};
    }
}
