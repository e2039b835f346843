// The settings. Each program has its own copy in memory; a change reaches another program when the one saves and the
// other loads. Any thread.
#pragma once

#include <array>
#include <span>
#include <string>

#include "common/fisheye.h"

enum SettingId : int {
#define SETTING(id, name, lowest, highest, initial, meaning) SETTING_ID_##name = id,
#include "platform/settings/settings.def"
#undef SETTING
};

inline constexpr int kSettingIds = 156;

struct SettingInfo {
    SettingId id;
    const char* name;
    int lowest, highest, initial;
    const char* meaning;

    bool Allows(int value) const { return value >= lowest && value <= highest; }
};

// Null for an id that no setting has.
const SettingInfo* FindSetting(int id);

// 0 for an id that no setting has.
int GetSettingValue(int id);
int GetSettingDefaultValue(int id);

// In memory only. An unknown id or a value out of range changes nothing and gives false.
bool SaveSettingValue(int id, int value);
void MakeDefaultSetting();

FishEyeInfo GetFishEyeViewMode();
void SetFishEyeViewMode(const FishEyeInfo& view);

// A mark for "changed and not saved", which the callers keep. Saving clears it.
void SetSettingUpdate();
void ClearSettingUpdate();
bool IsSettingUpdate();

// Both load the file; a damaged one gives way to its backup, and that to the defaults. They differ in their result.

// Above 0: the settings are valid, as the defaults of a new camera are too.
int SettingBackupLoad();

// Above 0: an error code. The settings have then been written anew, so it is reported once.
int SettingLoad();
inline constexpr int kSettingErrorOtherModel = 1;

bool IsSystemSettingLoad();

// Whenever the power goes, the file holds the old settings or the new. With `toCard`, service staff get a copy in the
// card's CONFIG folder.
bool SettingSave(bool toCard = true);

// Saves, if the change mark is set.
void CloseSetting();

// The file and its backup: with both deleted, the camera has its defaults again.
std::array<std::string, 2> SettingFiles();

// The label in front of this library's log lines.
void SettingSetDebeg(const std::string& label);

// Where the file is, when not in /mnt/userdata: for dashsim, which is outside the board.
void SettingSetFolder(const std::string& folder);
