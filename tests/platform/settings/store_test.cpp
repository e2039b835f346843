#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/file.h"
#include "platform/settings/pip.h"
#include "platform/settings/preferences.h"
#include "platform/settings/recording.h"
#include "tests/support/temp_dir.h"

namespace {

class Settings : public testing::Test {
protected:
    Settings() {
        SettingSetFolder(m_dir.path());
        MakeDefaultSetting();
    }

    // Two settings far apart in the file, which only ever change together.
    static void SaveBoth(int value) {
        SaveSettingValue(SETTING_ID_REC_BITRATE, value);
        SaveSettingValue(SETTING_ID_SPEAKER_VOLUME, value);
        ASSERT_TRUE(SettingSave(false));
    }
    static std::pair<int, int> LoadBoth() {
        MakeDefaultSetting();
        EXPECT_EQ(SettingLoad(), 0);
        return {GetSettingValue(SETTING_ID_REC_BITRATE), GetSettingValue(SETTING_ID_SPEAKER_VOLUME)};
    }
    void Put(const char* name, const std::string& content) { std::ofstream(m_dir / name) << content; }

    TempDir m_dir;
};

TEST_F(Settings, AFileCutOrGarbledAnywhereLoadsAsItsBackup) {
    SaveBoth(0);
    const std::string old = *ReadFile(m_dir / "config.bak");
    SaveBoth(2);
    const std::string saved = *ReadFile(m_dir / "config.bin");
    Put("config.bak", old);
    EXPECT_EQ(LoadBoth(), std::pair(2, 2));

    for (size_t at = 0; at < saved.size(); ++at) {
        std::string garbled = saved;
        garbled[at] ^= 1;
        for (const std::string& damaged : {saved.substr(0, at), garbled}) {
            Put("config.bin", damaged);
            ASSERT_EQ(LoadBoth(), std::pair(0, 0)) << at;
        }
    }
}

TEST_F(Settings, TheDefaultsReturnWhenBothAreDamagedOrTheFileIsDeleted) {
    const auto defaults = LoadBoth();
    SaveBoth(0);
    RemoveFile(m_dir / "config.bin");
    EXPECT_EQ(LoadBoth(), defaults);

    Put("config.bin", "x");
    Put("config.bak", "x");
    EXPECT_EQ(LoadBoth(), defaults);
    EXPECT_GT(SettingBackupLoad(), 0);
}

TEST_F(Settings, EveryValueInRangeHasAMeaningAndNoOtherIsTaken) {
    for (int id = -1; id <= kSettingIds; ++id) {
        const SettingInfo* setting = FindSetting(id);
        ASSERT_FALSE(SaveSettingValue(id, setting ? setting->highest + 1 : 1));
        if (!setting)
            continue;
        ASSERT_TRUE(setting->Allows(setting->initial)) << setting->name;
        ASSERT_TRUE(SaveSettingValue(id, setting->highest));
    }
    EXPECT_EQ(GetParkOffTimeValue().count(), 0);
    EXPECT_EQ(GetLowBatteryVoltageValue(24), 0);
    EXPECT_EQ(GetSpeakerVolumeValue(), 100);
    EXPECT_EQ(GetMemorySpaceAssignRatio()[0].ratioDrive, 100);
    EXPECT_EQ(GetPIPTypeValue(0), PIP_TYPE_FRONT);
    EXPECT_EQ(GetPipPositionValue(3).rear[2].width, 320);
}

TEST_F(Settings, AFolderIsFullOnlyWhereOverwriteIsOff) {
    const FileDataRecord noRoom;
    EXPECT_EQ(CheckOverwriteSdStatus(noRoom, RECORD_MODE_DRIVE), 0);

    SaveSettingValue(SETTING_ID_OVERWRITE_EVENT, 0);
    SaveSettingValue(SETTING_ID_OVERWRITE_MANUAL, 0);
    EXPECT_EQ(CheckOverwriteSdStatus(noRoom, RECORD_MODE_DRIVE), SD_FULL_EVENT | SD_FULL_MANUAL);
    EXPECT_EQ(CheckOverwriteSdStatus(noRoom, RECORD_MODE_PARK), SD_FULL_PARK_EVENT);
    EXPECT_EQ(CheckOverwriteSdStatus({.event = 1, .manual = 1}, RECORD_MODE_DRIVE), 0);
}

}  // namespace
