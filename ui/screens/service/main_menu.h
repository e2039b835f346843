#pragma once

#include "ui/core/application.h"
#include "ui/core/window.h"

// A main menu as a screen of its own, which gives up after a minute without a touch. Its window has no entries yet, and
// dashview does not create it: the live view has the menu that is used.
class CMainMenu final : public CApplicationBase {
public:
    CMainMenu(int id, const char* name) : CApplicationBase(id, name, "BB_DEBUG_MAINMENU") {}

    void Reload() override;
    void Exit() override;

private:
    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override { LogIgnoredUserEvent(event); }

    void Choose(int id);
    void RecordStartRequest();

    GuiWindow m_window;
};
