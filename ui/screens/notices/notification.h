#pragma once

#include "common/notification.h"
#include "ui/core/application.h"
#include "ui/core/window.h"

// Shows what the controller has to tell, and gives it the user's answer or, after a time, the default one. It never
// switches screens: the controller decides what follows.
class CNotification final : public CApplicationBase {
public:
    CNotification();

    void Reload() override;
    void Reload(int loadType, int param) override;
    void Exit() override;
    void Update() override;

private:
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onTimerEvent(GuiTimerId timer) override;
    void onUserEvent(const GuiUserEvent& event) override { LogIgnoredUserEvent(event); }

    void Show(Notification type, int param = 0);
    void AnimatePowerOn();
    void OfferFormat();
    void OnAnswer(int answer);

    int m_formatCard = 0;
    Notification m_loadType{};
    GuiWindow m_popupWnd;
};
