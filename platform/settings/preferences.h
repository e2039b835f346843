// The settings of the panel, the sounds, the sensors and parking, by name and in the units of their users.
// A setter changes the value in memory, as SaveSettingValue() does.
#pragma once

#include <chrono>

#include "common/modes.h"
#include "platform/settings/store.h"

// Parking. The radar is the option sensor.

enum ParkType : int {
    PARK_TYPE_MOTION = 0,
    PARK_TYPE_TIMELAPSE = 1,
    PARK_TYPE_IMPACT_ONLY = 2,  // from here on the board sleeps between events
    PARK_TYPE_RADAR_TIMELAPSE = 3,
    PARK_TYPE_RADAR_CONTINUOUS = 4,
    PARK_TYPE_RADAR_MOTION = 5,
};

enum SleepModeSelect : int { SLEEP_SELECT_NONE = 0, SLEEP_SELECT_PARK_ON = 1, SLEEP_SELECT_PARK_OFF = 2 };

inline ParkType GetParkEventType() { return static_cast<ParkType>(GetSettingValue(SETTING_ID_EVT_PARK_TYPE)); }
inline int GetAutoParkValue() { return GetSettingValue(SETTING_ID_REC_AUTOPARK); }
inline int GetParkRearCameraUseValue() { return GetSettingValue(SETTING_ID_PARK_REAR_CAMERA); }
inline int GetParkEventNotiTypeValue() { return GetSettingValue(SETTING_ID_PARK_EVENT_NOTICE); }
inline int GetParkOffValue() { return GetSettingValue(SETTING_ID_PARK_OFF); }
inline void SetParkOffValue(int off) { SaveSettingValue(SETTING_ID_PARK_OFF, off); }
inline int GetSleepMode() { return GetSettingValue(SETTING_ID_SLEEP_MODE); }
inline int GetSleepModeSlect() { return GetSettingValue(SETTING_ID_SLEEP_MODE_SELECT); }
inline void SetSleepModeSlect(SleepModeSelect choice) { SaveSettingValue(SETTING_ID_SLEEP_MODE_SELECT, choice); }

// 0: no limit.
std::chrono::milliseconds GetParkOffTimeValue();

// The vehicle's system voltage, in volts: what a voltage type holds.
inline constexpr int kVoltageType12 = 12, kVoltageType24 = 24;

// Volts, for a 12 V or a 24 V vehicle. 0: no limit.
float GetLowBatteryVoltageValue(int voltageType);

// Sensors

struct ImpactLevels {
    int sensitivity = 0;      // the levels' mean in tenths of a g; 0 when impacts are ignored
    int x = 0, y = 0, z = 0;  // 128 to a g
};
ImpactLevels GetGSesorSensitivityValue(RecordMode mode);
inline int GetDriveModeValue() { return GetSettingValue(SETTING_ID_EVT_DRIVE_IMPACT); }

struct TemperatureLimits {
    int powerOn = 60, powerOff = 130, lcdOn = 95, lcdOff = 100, clockDown = 80, clockUp = 75;  // °C at the processor
    int tempWait = 60000, lcdWait = 30000, clkWait = 60000;                                    // ms
};
inline TemperatureLimits GetHighTempValue() { return {.powerOn = 80, .powerOff = 105}; }

// Driver assistance

enum AdasAudio : int { ADAS_AUDIO_NONE = 0, ADAS_AUDIO_VOICE = 1, ADAS_AUDIO_TONE = 2, ADAS_AUDIO_BOTH = 3 };

// `id` is the function's switch, such as SETTING_ID_ADAS_LDWS.
inline int GetAdasTypeValue(int id) { return GetSettingValue(id); }
inline void SetAdasTypeValue(int id, int on) { SaveSettingValue(id, on); }
AdasAudio GetAdasAudioAlarm(AdasKind kind);
int GetAdasDisplayAlarm(AdasKind kind);
int GetAdasLEDAlarm(AdasKind kind);
inline int GetAdasRcwsEvent() { return GetSettingValue(SETTING_ID_ADAS_RCWS_EVENT); }
inline int GetAdasMoveXoffset() { return GetSettingValue(SETTING_ID_ADAS_OFFSET_X); }
inline int GetAdasMoveYoffset() { return GetSettingValue(SETTING_ID_ADAS_OFFSET_Y); }
inline int GetLdwsSensitivity() { return GetSettingValue(SETTING_ID_ADAS_LDWS_SENSITIVITY); }
inline int GetAdasCarType() { return GetSettingValue(SETTING_ID_ADAS_CAR_TYPE); }
void SetFisheyeAdas(int pan, int tilt);

// The panel

// The panel driver's level for a step of the menu; -1 when there is no such step.
int GetLCDBrightnessValueParam(int step);
inline int GetLCDBrightnessValue() { return GetLCDBrightnessValueParam(GetSettingValue(SETTING_ID_LCD_BRIGHTNESS)); }
inline int GetLCDBrightnessDefaultValue() {
    return GetLCDBrightnessValueParam(GetSettingDefaultValue(SETTING_ID_LCD_BRIGHTNESS));
}

// 0: never. A parked camera always goes dark.
std::chrono::milliseconds GetLcdOffTimeDurationValue(RecordMode mode);

enum ScreenSaverType : int { SCREEN_SAVER_NONE = 0, SCREEN_SAVER_CLOCK = 1, SCREEN_SAVER_WALLPAPER = 4 };
ScreenSaverType GetScreenSaverTypeValue();

inline int GetMenuAlwaysOnValue() { return GetSettingValue(SETTING_ID_MENU_ALWAYS_ON); }
inline int GetPlayListTypeValue() { return GetSettingValue(SETTING_ID_PLAY_LIST_TYPE); }
inline void SetPlayListTypeValue(int type) { SaveSettingValue(SETTING_ID_PLAY_LIST_TYPE, type); }
inline int GetFishEyeViewFrontIndex() { return GetSettingValue(SETTING_ID_FISHEYE_FRONT_INDEX); }
inline void SetFishEyeViewFrontIndex(int index) { SaveSettingValue(SETTING_ID_FISHEYE_FRONT_INDEX, index); }
int GetSecurityLedValue(RecordMode mode);
int GetSecurityLedDefaultValue(RecordMode mode);

// Sound

// Percent, for a step of the menu.
int GetSpeakerVolumeValueParam(int step);
inline int GetSpeakerVolumeSettingValue() { return GetSettingValue(SETTING_ID_SPEAKER_VOLUME); }
inline void SetSpeakerVolumeSettingValue(int step) { SaveSettingValue(SETTING_ID_SPEAKER_VOLUME, step); }
inline int GetSpeakerVolumeValue() { return GetSpeakerVolumeValueParam(GetSpeakerVolumeSettingValue()); }
inline int GetSpeakerDefaultVolumeValue() {
    return GetSpeakerVolumeValueParam(GetSettingDefaultValue(SETTING_ID_SPEAKER_VOLUME));
}
inline int GetSpeakerMaxVolume() { return GetSpeakerVolumeValueParam(FindSetting(SETTING_ID_SPEAKER_VOLUME)->highest); }

// One step louder; after the loudest comes mute.
void SetSpeakerVolumeStep();

inline int GetMicVolumeValue() { return GetSettingValue(SETTING_ID_MIC_VOLUME); }
inline int GetVoiceRecordValue() { return GetSettingValue(SETTING_ID_VOICE_RECORD); }
inline void SetVoiceRecordValue(int on) { SaveSettingValue(SETTING_ID_VOICE_RECORD, on); }
inline int GetVoiceMentValue() { return GetSettingValue(SETTING_ID_VOICE_MENT); }
inline void SetVoiceMentValue(int on) { SaveSettingValue(SETTING_ID_VOICE_MENT, on); }
inline int GetEventSoundValue() { return GetSettingValue(SETTING_ID_EVENT_SOUND); }
inline void SetEventSoundValue(int on) { SaveSettingValue(SETTING_ID_EVENT_SOUND, on); }
inline int GetEffectSoundValue() { return GetSettingValue(SETTING_ID_EFFECT_SOUND); }
inline void SetEffectSoundValue(int on) { SaveSettingValue(SETTING_ID_EFFECT_SOUND, on); }

// Time

// Seconds east of UTC.
int GetTimeZoneValue();

// The setting's value for the zone nearest to an offset in seconds.
int CompareTimeZoneValue(int offset);
inline void SetNetTimeZoneSettingValue(int zone) { SaveSettingValue(SETTING_ID_TIME_ZONE, zone); }
