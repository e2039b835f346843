#pragma once

#include "ui/screens/service/service_page.h"

// The board's figures, and switches for the announcements and the microphone. dashview does not create it.
class CBackDoor final : public CServicePage {
public:
    CBackDoor(int id, const char* name) : CServicePage(id, name, "BB_DEBUG_BACKDOOR", GUI_TIMER_ID_BACK_DOOR_ENABLE) {}

    void Reload() override;
    void Exit() override;

private:
    std::vector<std::string> Rows() const override;
    std::vector<Button> Buttons() const override;
    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;

    void Act(int button);
    void Toggle(int setting, const char* name, GuiMsgId request);

    bool m_closed = false;  // by OK: the figures go on, and the buttons are dead
};
