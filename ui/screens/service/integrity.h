#pragma once

#include "ui/screens/service/integrity_windows.h"

// Runs the checks that its load type names, before it takes any event, and then shows their result and their list.
class CKSIntegrity final : public CApplicationBase, public ReturningScreen {
public:
    // It calls itself by the settings menu's id, which service staff know from its first line; it is still reached
    // through GUI_APP_ID_KS_INTEGRITY, since only the table's slot says which screen an id names.
    CKSIntegrity() : CApplicationBase(GUI_APP_ID_LIST_SETTING, "KS Integrity App", "BB_DEBUG_KSINTEGRITY") {}

    void SetReturnAppId(GuiAppId app) override { m_returnApp = app; }
    void Reload() override { m_exit = false; }
    void Reload(int loadType, int param) override;
    void Exit() override;

private:
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override { LogIgnoredUserEvent(event); }

    void Act(int id);
    void ShowList(IntegrityCheck check);
    void TurnPage(int step);

    // `toSettings` is the way on for a check that was started from there.
    void Leave(void (*toSettings)());

    GuiAppId m_returnApp = GUI_APP_ID_NONE;
    IntegrityPage m_page;
    GuiWindow m_window;
};
