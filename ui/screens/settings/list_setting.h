#pragma once

#include "ui/core/application.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/screens/popups/popups.h"
#include "ui/screens/settings/crop.h"
#include "ui/screens/settings/pages.h"

// The settings menu: five tabs of lists, and a page for each list. The window that is shown turns a key into an id,
// and the screen acts on that. A chosen value goes into the store at once; the file is written, and the controller told
// to load it, when the menu is left.
class CListSetting final : public CApplicationBase, public SettingScreen {
public:
    CListSetting();

    void Reload() override;
    void Exit() override;

    void ResumeFromCalibration() override { m_exit = false; }
    void ResumeFromKSIntegrity() override { m_exit = false; }
    void GotoLive() override;

private:
    // The numbers appear in the log.
    enum Page : int {
        kOwnPage = 0,  // the impact levels, or the information page
        kListPage = 1,
        kValuePage = 2,
        kSystemInit = 3,
        kFormat = 4,
        kDatePage = 5,
        kWarningCalibration = 8,
        kCropCalibration = 11,
    };

    // list_setting.cpp
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onTimerEvent(GuiTimerId timer) override;
    void onUserEvent(const GuiUserEvent& event) override;
    bool KeySounds(int32_t key) const;
    void OnAnswer(int id);

    // Each of these three is false for an id that is not its own.
    bool OnMenuAnswer(int id);
    bool OnQuestionAnswer(int id);
    bool OnCalibrationAnswer(int id);

    void Show(GuiWindow window, Page page);
    void GotoTab(int mainIndex);
    void GotoList();
    void OpenList();
    void GotoItem();
    void MoveList(int step);
    void MoveItem(int step);
    void CancelItem();
    void LogPosition(const char* where) const;

    void ChangeDate(int id);
    void SetClock();
    void WriteSetting(SettingId id);
    void SaveNow();
    void SaveBeforePowerOff();

    // questions.cpp
    void AskToFormat(GuiWindow question, Page page);
    void AskToChangeLayout(const PopupKind& question);
    void FormatRequest();
    void SystemInit();

    // calibrations.cpp
    void WarningCalibrationOnOff(WarningStep step);
    void ShowWarningStep(WarningStep step);
    void SaveWarningRegion();
    void SaveCarType(bool suv);
    void CountCropEntry();
    void StartCropCalibration();
    void OnLiveStarted();
    void KeepCropAndRestart();

    Page m_uiStatus = kListPage;
    GuiWindow m_pageWnd;
    SettingNavigation m_at;
    SettingCache m_cache;
    bool m_settingsChanged = false;  // the store holds what the file does not
    int m_cardSelector = 0;

    GsensorEdit m_gsensorEdit;
    DateEditor m_date;
    bool m_datePending = false;

    WarningStep m_warningLiveOn = WARNING_STEP_OFF;
    CameraCrop m_crop;
    int m_cropEntryCount = 0;
};
