#pragma once

#include "ui/core/application.h"
#include "ui/core/window.h"
#include "ui/screens/service/debug_markers.h"

// The hidden menu that switches the controller's test modes, through their marker files. MODE and MENU move the focus
// and REC acts. The only way out is the reboot that makes the controller read the files.
class CDebugSetting final : public CApplicationBase {
public:
    CDebugSetting() : CApplicationBase(GUI_APP_ID_DEBUG_SETTING, "DebuSetting App", "BB_DEBUG_DEBUGSETTING") {}

    void Reload() override;
    void Exit() override;

private:
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onTimerEvent(GuiTimerId) override {}
    void onMouseEvent(const GuiMouseEvent&) override {}
    void onUserEvent(const GuiUserEvent&) override {}

    int GetEvent(int32_t key);
    void MoveFocus(bool forward);
    int FocusedId() const;
    int ItemsOnPage() const;

    void Save();
    void Reboot();
    void TurnPage(int step);
    void RotateItem(int id);

    void AddItems();
    void DrawItem(const GUI_RECT_COMPONENT& item) const;
    void WaitingPopupOn() const;

    std::vector<DebugComponent> m_components;
    int m_page = 0;
    int m_focus = 0;  // the buttons, then the page's items
    GuiWindow m_window;
};
