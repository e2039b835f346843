/*
 * Turns stored settings into the volts, times, percentages and sensor levels that their users
 * need, and a few such values back into settings. Several getters use the stored value directly as
 * an index into a table here, so such a table needs an entry for every value its setting can take,
 * in the same order. Nothing is cached: the store is asked at each call.
 */
#include "platform/settings/preferences.h"

#include <cmath>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// All under a day: the clock chip's alarm, which ends a park period during sleep, has no date.
constexpr milliseconds kParkOffTimes[] = {1h, 2h, 3h, 6h, 12h, 18h, 0h};
constexpr float kCutoffVolts12[] = {11.5f, 11.7f, 11.9f, 12.1f, 12.3f, 0};
constexpr float kCutoffVolts24[] = {23.5f, 23.7f, 23.9f, 24.1f, 24.3f, 0};
constexpr milliseconds kLcdOffTimes[] = {0s, 10s, 30s, 1min, 3min};
constexpr milliseconds kParkedLcdOffTime = 30s;
constexpr int kSpeakerPercent[] = {0, 60, 80, 100};
constexpr int kCountsPerG = 128;
constexpr int kSecondsPerZone = 15 * 60;

struct AlarmSettings {
    AdasKind kind;
    SettingId audio, display, led;
};
constexpr AlarmSettings kAlarms[] = {
    {ADAS_LDWS, SETTING_ID_ADAS_LDWS_AUDIO, SETTING_ID_ADAS_LDWS_DISPLAY, SETTING_ID_ADAS_LDWS_LED},
    {ADAS_FCWS, SETTING_ID_ADAS_FCWS_AUDIO, SETTING_ID_ADAS_FCWS_DISPLAY, SETTING_ID_ADAS_FCWS_LED},
    {ADAS_STOP_GO, SETTING_ID_ADAS_STOP_GO_AUDIO, SETTING_ID_ADAS_STOP_GO_DISPLAY, SETTING_ID_ADAS_STOP_GO_LED},
    {ADAS_SIGNAL, SETTING_ID_ADAS_SIGNAL_AUDIO, SETTING_ID_ADAS_SIGNAL_DISPLAY, SETTING_ID_ADAS_SIGNAL_LED},
    {ADAS_RCWS, SETTING_ID_ADAS_RCWS_AUDIO, SETTING_ID_ADAS_RCWS_DISPLAY, SETTING_ID_ADAS_RCWS_LED},
};

// `which` picks the audio, display or LED column. A kind without a row gives 0, which for the
// audio is ADAS_AUDIO_NONE.
int AlarmValue(AdasKind kind, SettingId AlarmSettings::*which) {
    const AlarmSettings* alarm = std::ranges::find(kAlarms, kind, &AlarmSettings::kind);
    return alarm == std::end(kAlarms) ? 0 : GetSettingValue(alarm->*which);
}

SettingId LedSetting(RecordMode mode) { return mode == RECORD_MODE_PARK ? SETTING_ID_PARK_LED : SETTING_ID_DRIVE_LED; }

}  // namespace

milliseconds GetParkOffTimeValue() { return kParkOffTimes[GetSettingValue(SETTING_ID_PARK_OFF_TIME)]; }

float GetLowBatteryVoltageValue(int voltageType) {
    // Any type other than kVoltageType24 gets the 12 V table.
    return voltageType == kVoltageType24 ? kCutoffVolts24[GetSettingValue(SETTING_ID_PARK_CUTOFF_24V)]
                                         : kCutoffVolts12[GetSettingValue(SETTING_ID_PARK_CUTOFF_12V)];
}

ImpactLevels GetGSesorSensitivityValue(RecordMode mode) {
    const bool parked = mode == RECORD_MODE_PARK;
    // With impacts switched off the result is all zeros, whatever the axis settings hold.
    if (!GetSettingValue(parked ? SETTING_ID_EVT_PARK_IMPACT : SETTING_ID_EVT_DRIVE_IMPACT))
        return {};
    const int x = GetSettingValue(parked ? SETTING_ID_EVT_PARK_X : SETTING_ID_EVT_DRIVE_X);
    const int y = GetSettingValue(parked ? SETTING_ID_EVT_PARK_Y : SETTING_ID_EVT_DRIVE_Y);
    const int z = GetSettingValue(parked ? SETTING_ID_EVT_PARK_Z : SETTING_ID_EVT_DRIVE_Z);
    // Multiplying first keeps small values: 5 tenths become 64 counts and 3 become 38, where 3 /
    // 10 would already be 0.
    const auto counts = [](int tenths) { return tenths * kCountsPerG / 10; };
    return {(x + y + z) / 3, counts(x), counts(y), counts(z)};
}

AdasAudio GetAdasAudioAlarm(AdasKind kind) { return static_cast<AdasAudio>(AlarmValue(kind, &AlarmSettings::audio)); }
int GetAdasDisplayAlarm(AdasKind kind) { return AlarmValue(kind, &AlarmSettings::display); }
int GetAdasLEDAlarm(AdasKind kind) { return AlarmValue(kind, &AlarmSettings::led); }

void SetFisheyeAdas(int pan, int tilt) {
    // The whole structure is stored again, so it is read first to keep the other views as they
    // are.
    FishEyeInfo info = GetFishEyeViewMode();
    info.view[kFishEyeAdasView].pan = pan;
    info.view[kFishEyeAdasView].tilt = tilt;
    SetFishEyeViewMode(info);
}

int GetLCDBrightnessValueParam(int step) {
    // The panel's levels begin at 1: step 0 gives 1.
    return FindSetting(SETTING_ID_LCD_BRIGHTNESS)->Allows(step) ? step + 1 : -1;
}

milliseconds GetLcdOffTimeDurationValue(RecordMode mode) {
    const milliseconds time = kLcdOffTimes[GetSettingValue(SETTING_ID_LCD_OFF_TIME)];
    // 0 s stands for never, which becomes 30 s while parked; the other times hold in every mode.
    return mode == RECORD_MODE_PARK && time == 0s ? kParkedLcdOffTime : time;
}

ScreenSaverType GetScreenSaverTypeValue() {
    // The stored value is a position in this list and not a ScreenSaverType: 2 selects the
    // wallpaper, whose enumerator is 4.
    constexpr ScreenSaverType kTypes[] = {SCREEN_SAVER_NONE, SCREEN_SAVER_CLOCK, SCREEN_SAVER_WALLPAPER};
    return kTypes[GetSettingValue(SETTING_ID_SCREENSAVER)];
}

int GetSecurityLedValue(RecordMode mode) { return GetSettingValue(LedSetting(mode)); }
int GetSecurityLedDefaultValue(RecordMode mode) { return GetSettingDefaultValue(LedSetting(mode)); }

int GetSpeakerVolumeValueParam(int step) {
    // A step outside the table gets its nearest end: -1 gives 0 percent and 9 gives 100.
    return kSpeakerPercent[std::clamp<int>(step, 0, std::size(kSpeakerPercent) - 1)];
}

void SetSpeakerVolumeStep() {
    // From step 3, (3 + 1) % 4 gives 0.
    SetSpeakerVolumeSettingValue((GetSpeakerVolumeSettingValue() + 1) % static_cast<int>(std::size(kSpeakerPercent)));
}

int GetTimeZoneValue() { return GetSettingValue(SETTING_ID_TIME_ZONE) * kSecondsPerZone; }

int CompareTimeZoneValue(int offset) {
    const SettingInfo& zones = *FindSetting(SETTING_ID_TIME_ZONE);
    // Rounds to the nearest quarter of an hour, east or west: 20000 s is 22.2 zones and gives 22,
    // which is 5 h 30 min. Offsets beyond the setting's range get its nearest end.
    return std::clamp<int>(std::lround(static_cast<double>(offset) / kSecondsPerZone), zones.lowest, zones.highest);
}
