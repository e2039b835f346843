#include "ui/screens/settings/setting_cache.h"

#include <algorithm>

#include "platform/settings/preferences.h"

namespace {

// Which recordings make room for new ones. Park recordings go with the drive's, manual ones with the events.
enum OverwriteChoice { kOverwriteAll, kKeepEvents, kKeepAll };

OverwriteChoice LoadOverwrite() {
    if (!GetSettingValue(SETTING_ID_OVERWRITE_DRIVE))
        return kKeepAll;
    return GetSettingValue(SETTING_ID_OVERWRITE_EVENT) ? kOverwriteAll : kKeepEvents;
}

void StoreOverwrite(int choice) {
    for (SettingId id : {SETTING_ID_OVERWRITE_EVENT, SETTING_ID_OVERWRITE_MANUAL})
        SaveSettingValue(id, choice == kOverwriteAll);
    for (SettingId id : {SETTING_ID_OVERWRITE_DRIVE, SETTING_ID_OVERWRITE_PARK, SETTING_ID_OVERWRITE_PARK_EVENT})
        SaveSettingValue(id, choice != kKeepAll);
}

struct Warning {
    SettingId on, audio, display;
};
constexpr Warning kWarnings[] = {
    {SETTING_ID_ADAS_LDWS, SETTING_ID_ADAS_LDWS_AUDIO, SETTING_ID_ADAS_LDWS_DISPLAY},
    {SETTING_ID_ADAS_FCWS, SETTING_ID_ADAS_FCWS_AUDIO, SETTING_ID_ADAS_FCWS_DISPLAY},
    {SETTING_ID_ADAS_STOP_GO, SETTING_ID_ADAS_STOP_GO_AUDIO, SETTING_ID_ADAS_STOP_GO_DISPLAY},
    {SETTING_ID_ADAS_SIGNAL, SETTING_ID_ADAS_SIGNAL_AUDIO, SETTING_ID_ADAS_SIGNAL_DISPLAY},
    {SETTING_ID_ADAS_RCWS, SETTING_ID_ADAS_RCWS_AUDIO, SETTING_ID_ADAS_RCWS_DISPLAY},
};

// In the menu's order. Only the rear-collision warning offers those that record an event.
struct WarningChoice {
    bool on;
    AdasAudio audio;
    bool event;
};
constexpr WarningChoice kWarningChoices[] = {
    {false, ADAS_AUDIO_NONE, false}, {true, ADAS_AUDIO_NONE, false}, {true, ADAS_AUDIO_TONE, false},
    {true, ADAS_AUDIO_VOICE, false}, {true, ADAS_AUDIO_TONE, true},  {true, ADAS_AUDIO_VOICE, true},
};

// A warning that is switched off shows as off, whatever sound it would make.
int LoadWarning(const Warning& warning) {
    if (!GetSettingValue(warning.on))
        return 0;
    const int audio = GetSettingValue(warning.audio);
    const bool event = warning.on == SETTING_ID_ADAS_RCWS && audio != ADAS_AUDIO_NONE && GetAdasRcwsEvent();
    const WarningChoice* choice = std::ranges::find_if(kWarningChoices, [&](const WarningChoice& each) {
        return each.on && each.audio == audio && each.event == event;
    });
    return choice == std::end(kWarningChoices) ? 1 : static_cast<int>(choice - kWarningChoices);
}

void StoreWarning(const Warning& warning, const WarningChoice& choice) {
    SaveSettingValue(warning.on, choice.on);
    SaveSettingValue(warning.audio, choice.audio);
    SaveSettingValue(warning.display, choice.on);
    if (warning.on == SETTING_ID_ADAS_RCWS)
        SaveSettingValue(SETTING_ID_ADAS_RCWS_EVENT, choice.event);
}

}  // namespace

void SettingCache::Load() {
    for (int id = 0; id < kSettingIds; ++id)
        m_values[id] = GetSettingValue(id);
    Set(SETTING_ID_OVERWRITE_EVENT, LoadOverwrite());
    for (const Warning& warning : kWarnings)
        Set(warning.on, LoadWarning(warning));
}

void SettingCache::Store(SettingId id) const {
    const int value = Get(id);
    if (const Warning* warning = std::ranges::find(kWarnings, id, &Warning::on); warning != std::end(kWarnings))
        return StoreWarning(*warning, kWarningChoices[value]);
    if (id == SETTING_ID_OVERWRITE_EVENT)
        return StoreOverwrite(value);

    SaveSettingValue(id, value);
    switch (id) {
    case SETTING_ID_PARK_CUTOFF_12V: SaveSettingValue(SETTING_ID_PARK_CUTOFF_24V, value); break;
    case SETTING_ID_REC_AUTOPARK:
    case SETTING_ID_EVT_PARK_TYPE: StoreSleepMode(id); break;
    case SETTING_ID_EVT_DRIVE_X:
        for (SettingId axis : {SETTING_ID_EVT_DRIVE_Y, SETTING_ID_EVT_DRIVE_Z})
            SaveSettingValue(axis, Get(axis));
        break;
    case SETTING_ID_EVT_PARK_X:
        for (SettingId axis : {SETTING_ID_EVT_PARK_Y, SETTING_ID_EVT_PARK_Z})
            SaveSettingValue(axis, Get(axis));
        break;
    default: break;
    }
}

// The board stays awake only for a park recording that runs all the time. Switching the park recording on leaves the
// sleep as it is when the park type sleeps between events anyway: only a change of that type decides it then.
void SettingCache::StoreSleepMode(SettingId changed) const {
    const bool sleepsBetweenEvents = Get(SETTING_ID_EVT_PARK_TYPE) > PARK_TYPE_TIMELAPSE;
    if (changed == SETTING_ID_REC_AUTOPARK && Get(changed) && sleepsBetweenEvents)
        return;
    SaveSettingValue(SETTING_ID_SLEEP_MODE, !Get(SETTING_ID_REC_AUTOPARK) || sleepsBetweenEvents);
}
