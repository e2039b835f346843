#pragma once

#include "ui/screens/service/service_page.h"

// A factory menu of single tests, and an aging run that repeats the microphone, camera and colour tests until a tap.
// dashview does not create it: the production line uses CSimpleFactory.
class CMenuFactory final : public CServicePage {
public:
    CMenuFactory(int id, const char* name)
        : CServicePage(id, name, "BB_DEBUG_MENU_FACTORY", GUI_TIMER_ID_MENU_FACTORY_ENABLE) {}

    void Reload() override;
    void Exit() override;

private:
    enum class Mode { None, Aging, Auto };
    enum class Step { Idle = -1, Microphone = 2, AutoEnding = 3, Cameras = 5, Colors = 6 };
    enum LedMode { kLedOff = 0, kLedOn = 1, kLedAging = 29 };

    std::vector<std::string> Rows() const override;
    std::vector<Button> Buttons() const override;
    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override;

    void Act(int button);
    void OnTapDuringTest();
    void OnMicrophoneTestEnd();
    void NextStep();
    void NextAgingColor();
    void BackToMenu();

    void StartMicrophoneTest();
    void SetLed(LedMode mode);
    void SetPipType(int type);
    void NextCamera();
    void ShowColor(int index);

    Mode m_mode = Mode::None;
    Step m_step = Step::Idle;
    int m_color = 0;
    int m_pipType = PIP_TYPE_FRONT_TWO_REAR;
    LedMode m_led = kLedOff;
};
