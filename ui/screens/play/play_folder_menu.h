#pragma once

#include "ui/screens/play/play_browser.h"

// Picks the play list's folder, by touch.
class CPlayFolderMenu : public CPlayBrowser {
public:
    CPlayFolderMenu();

    void Reload() override;
    void Exit() override;

private:
    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override;

    void GotoList(int id);
};
