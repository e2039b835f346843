#pragma once

#include "ui/core/application.h"
#include "ui/core/window.h"

// What the folder menu and the play list have in common: a window, and the ways out of playback.
class CPlayBrowser : public CApplicationBase {
public:
    void Exit() override;

protected:
    using CApplicationBase::CApplicationBase;

    // The popup stays until the controller has started recording and brings the live view back.
    void GoLive();
    void GotoSetting();

    // Between Exit() and the request to record.
    virtual void OnGoingLive() {}

    GuiWindow m_window;
};
