#include "ui/screens/service/menu_factory.h"

#include "common/text.h"
#include "platform/settings/preferences.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/screens/service/camera_cycle.h"

namespace {

constexpr board::Duration kStepPeriod = 2s;
constexpr int kAllCameras = PIP_TYPE_FRONT_TWO_REAR;

enum { kAging, kAuto, kMic, kLed, kCali, kCamera, kColor, kFinish, kExit };

struct ButtonPlace {
    const char* label;
    GuiPoint at;
};
constexpr ButtonPlace kButtons[] = {
    {"AGING", {245, 120}}, {"AUTO", {5, 160}},   {"MIC", {85, 160}},     {"LED", {165, 160}},  {"CALI", {245, 160}},
    {"CAMERA", {5, 200}},  {"COLOR", {85, 200}}, {"FINISH", {165, 200}}, {"EXIT", {245, 200}},
};

struct TestColor {
    GuiColorId fill;
    const char* label;
    GuiColorId labelColor;
};
constexpr TestColor kColors[] = {
    {GUI_COLOR_BLACK, "BLACK", GUI_COLOR_WHITE}, {GUI_COLOR_BLUE, "BLUE", GUI_COLOR_GREEN},
    {GUI_COLOR_GREEN, "GREEN", GUI_COLOR_RED},   {GUI_COLOR_RED, "RED", GUI_COLOR_WHITE},
    {GUI_COLOR_WHITE, "WHITE", GUI_COLOR_BLACK},
};
constexpr int kColorCount = std::ssize(kColors);
constexpr int kFirstColorNumber = 2;  // in the log

void FillScreen(Pixel pixel) {
    GuiDrawFillRect(kScreenRect, pixel);
    GuiUpdateScreen();
}

}  // namespace

void CMenuFactory::Reload() {
    BackToMenu();
    Open();
}

void CMenuFactory::Exit() {
    CServicePage::Exit();
    KillTimer(GUI_TIMER_ID_MENU_FACTORY_UPDATE);
    KillTimer(GUI_TIMER_ID_MENU_FACTORY_STEP);
}

std::vector<std::string> CMenuFactory::Rows() const {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    return {"S/W ver: " + VersionText(),
            Format("Time: %s OK     Volume: %d", UtcText().c_str(), GetSpeakerVolumeSettingValue()),
            Format("Temp: %d.0'C     %s", hub.temperature, GsensorText(hub).c_str()),
            GpsText(hub),
            "Clk: 00, LongClk: 00",
            Format("Vol: %2.2fV", hub.voltageLevel)};
}

std::vector<CServicePage::Button> CMenuFactory::Buttons() const {
    std::vector<Button> buttons;
    for (const auto& [label, at] : kButtons)
        buttons.push_back({{at.x, at.y, kButtonWidth, kButtonHeight}, label});
    return buttons;
}

void CMenuFactory::onTimerEvent(GuiTimerId timer) {
    switch (timer) {
    case GUI_TIMER_ID_MENU_FACTORY_ENABLE: LogTimerEvent(kLogTrace, timer); return Enable();
    case GUI_TIMER_ID_MENU_FACTORY_STEP: return NextStep();
    case GUI_TIMER_ID_MENU_FACTORY_UPDATE:
        if (m_step == Step::Idle)
            return DrawPage();
        return AppDebug(kLogError, "TIMER event : factory contents update type error(%d)\n", static_cast<int>(m_step));
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CMenuFactory::onMouseEvent(const GuiMouseEvent& event) {
    if (!IsEnabled("onMouseEvent") || !LogMouseEvent(event))
        return;
    if (m_step != Step::Idle) {
        if (event.IsRelease())
            OnTapDuringTest();
    } else {
        TouchButtons(event, [this](int button) { Act(button); });
    }
}

void CMenuFactory::onUserEvent(const GuiUserEvent& event) {
    if (event.id != GUI_MSG_ID_UI_FACTORY_MIC_TEST_END)
        return CServicePage::onUserEvent(event);
    if (!IsEnabled(Format("onUserEvent[%d]", event.id)))
        return;
    LogUserEvent(kLogInfo, event.id);
    OnMicrophoneTestEnd();
}

void CMenuFactory::Act(int button) {
    AppDebug(kLogInfo, "Event : FACTORY_BUTTON_%s\n", kButtons[button].label);
    switch (button) {
    case kAging:
        KillTimer(GUI_TIMER_ID_MENU_FACTORY_UPDATE);
        FillScreen(kTransparent);
        m_mode = Mode::Aging;
        StartMicrophoneTest();
        SetLed(kLedAging);
        return StartTimer(GUI_TIMER_ID_MENU_FACTORY_STEP, kStepPeriod);
    case kAuto:
        KillTimer(GUI_TIMER_ID_MENU_FACTORY_UPDATE);
        m_mode = Mode::Auto;
        return StartMicrophoneTest();
    case kMic: return StartMicrophoneTest();
    case kLed: return SetLed(m_led == kLedOff ? kLedOn : kLedOff);
    case kCamera: return NextCamera();
    case kColor: m_step = Step::Colors; return ShowColor(0);
    case kFinish:
        Exit();
        FillScreen(ResourceGetColor(GUI_COLOR_BLACK));
        return GuiSendUiMessage(GUI_MSG_ID_UI_FACTORY_FINISH);
    case kExit: Exit(); return FillScreen(kTransparent);
    }
}

void CMenuFactory::OnTapDuringTest() {
    if (m_mode == Mode::Aging) {
        if (m_step == Step::Cameras)
            SetPipType(kAllCameras);
        if (m_step == Step::Colors)
            FillScreen(kTransparent);
        BackToMenu();
    } else if (m_mode == Mode::None && m_step == Step::Colors) {
        if (m_color + 1 < kColorCount)
            ShowColor(m_color + 1);
        else
            m_step = Step::Idle;
    }
}

void CMenuFactory::OnMicrophoneTestEnd() {
    if (m_mode == Mode::None) {
        m_step = Step::Idle;
        return;
    }
    if (m_mode == Mode::Auto)
        SetLed(kLedOn);
    m_step = m_mode == Mode::Aging ? Step::Cameras : Step::AutoEnding;
    StartTimer(GUI_TIMER_ID_MENU_FACTORY_STEP, kStepPeriod);
}

void CMenuFactory::NextStep() {
    if (m_mode == Mode::None)
        return;
    if (m_step == Step::AutoEnding) {
        BackToMenu();
    } else if (m_step == Step::Colors) {
        NextAgingColor();
    } else if (m_step == Step::Cameras) {
        NextCamera();
        if (m_pipType == kAllCameras) {
            m_step = Step::Colors;
            m_color = -1;
        }
    }
}

void CMenuFactory::NextAgingColor() {
    if (m_color + 1 < kColorCount)
        return ShowColor(m_color + 1);
    AppDebug(kLogInfo, "TIMER event : FACTORY_STATUS_COLOR:%d\n", kFirstColorNumber + kColorCount);
    FillScreen(kTransparent);
    StartMicrophoneTest();
}

void CMenuFactory::BackToMenu() {
    KillTimer(GUI_TIMER_ID_MENU_FACTORY_STEP);
    SetLed(kLedOff);
    m_mode = Mode::None;
    m_step = Step::Idle;
    StartTimer(GUI_TIMER_ID_MENU_FACTORY_UPDATE, kRefreshPeriod);
}

void CMenuFactory::StartMicrophoneTest() {
    m_step = Step::Microphone;
    GuiSendIpcToController(IPC_MSG_ID_DASHHUB_FACTORY_MIC_TEST_START);
}

void CMenuFactory::SetLed(LedMode mode) { GuiSendUiMessage(GUI_MSG_ID_UI_FACTORY_LED_CONTROL, m_led = mode); }

void CMenuFactory::SetPipType(int type) { RequestPipType(m_pipType = type, GetName(), AppDebug); }

void CMenuFactory::NextCamera() {
    switch (m_pipType) {
    case kAllCameras: return SetPipType(PIP_TYPE_REAR);
    case PIP_TYPE_REAR: return SetPipType(PIP_TYPE_REAR2);
    case PIP_TYPE_REAR2: return SetPipType(PIP_TYPE_FRONT);
    default: return SetPipType(kAllCameras);
    }
}

void CMenuFactory::ShowColor(int index) {
    const auto [fill, label, labelColor] = kColors[m_color = index];
    GuiDrawFillRect(kScreenRect, fill);
    GuiDrawStringAlign(kScreenRect, label, {.color = labelColor});
    AppDebug(kLogInfo, "[LCD_TEST] %d %s\n", kFirstColorNumber + index, label);
    GuiUpdateScreen();
}
