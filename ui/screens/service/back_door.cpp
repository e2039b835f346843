/*
 * Shows the board's figures as rows of text and offers touch buttons that switch voice settings.
 * Reload opens the page and starts the timer that redraws it, and Exit stops that timer. A touch
 * has to pass the enabled and closed tests before it reaches Act, which hands the two voice
 * buttons to Toggle. Toggle saves the setting and sends a message, and the button labels are read
 * from the settings again whenever the buttons are built.
 */
#include "ui/screens/service/back_door.h"

#include "common/text.h"
#include "platform/settings/preferences.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"

namespace {

// These values index kButtonNames and kButtonAreas and are the cases of Act, so a new button needs
// the same place in each list.
enum { BACKDOOR_BUTTON_VOLT, BACKDOOR_BUTTON_VOICE_MENT, BACKDOOR_BUTTON_VOICE_REC, BACKDOOR_BUTTON_OK };
constexpr const char* kButtonNames[] = {"VOLT", "VOICE_MENT", "VOICE_REC", "OK"};

// They overlap and run off the panel, and a touch acts on every one under it: one at (100, 230) switches both voice
// settings.
constexpr GuiRect kButtonAreas[] = {
    {10, 160, 180, 60},
    {10, 200, 180, 60},
    {90, 200, 370, 60},
    {250, 200, 180, 60},
};

}  // namespace

void CBackDoor::Reload() {
    // Undoes an earlier OK, after which the buttons would otherwise stay dead on the reopened
    // page.
    m_closed = false;
    Open();
    StartTimer(GUI_TIMER_ID_BACK_DOOR_UPDATE, kRefreshPeriod);
}

void CBackDoor::Exit() {
    CServicePage::Exit();
    // A timer left running could still call DrawPage after the page has been left.
    KillTimer(GUI_TIMER_ID_BACK_DOOR_UPDATE);
}

std::vector<std::string> CBackDoor::Rows() const {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    return {"Version: " + VersionText(),
            "H/W Ver: 0.2      IOT GPS Status: Not Support",
            "Curr Time: " + UtcText(),
            Format("Vol: %2.2fV", hub.voltageLevel),
            Format("Temp: %d.0'C", hub.temperature),
            GsensorText(hub),
            GpsText(hub),
            "Co2: Not Support"};
}

std::vector<CServicePage::Button> CBackDoor::Buttons() const {
    return {{kButtonAreas[BACKDOOR_BUTTON_VOLT], "12.2/24.4"},
            {kButtonAreas[BACKDOOR_BUTTON_VOICE_MENT], GetVoiceMentValue() ? "SND:ON" : "SND:OFF"},
            {kButtonAreas[BACKDOOR_BUTTON_VOICE_REC], GetVoiceRecordValue() ? "VICREC:ON" : "VICREC:OFF"},
            {kButtonAreas[BACKDOOR_BUTTON_OK], "OK"}};
}

void CBackDoor::onTimerEvent(GuiTimerId timer) {
    switch (timer) {
    case GUI_TIMER_ID_BACK_DOOR_ENABLE: LogTimerEvent(kLogInfo, timer); return Enable();
    case GUI_TIMER_ID_BACK_DOOR_UPDATE: LogTimerEvent(kLogTrace, timer); return DrawPage();
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CBackDoor::onMouseEvent(const GuiMouseEvent& event) {
    if (!IsEnabled("onMouseEvent"))
        return;
    // Tested once for each event, before the buttons are looked up. A touch at (260, 230) lies on
    // both VOICE_REC and OK, so it switches the setting and closes the buttons as well.
    if (m_closed)
        return AppDebug(kLogError, "onMouseEvent. not Menu status\n");
    if (LogMouseEvent(event))
        TouchButtons(event, [this](int button) { Act(button); });
}

void CBackDoor::Act(int button) {
    AppDebug(kLogInfo, "Event : BACKDOOR_BUTTON_%s\n", kButtonNames[button]);
    switch (button) {
    case BACKDOOR_BUTTON_VOICE_MENT: return Toggle(SETTING_ID_VOICE_MENT, "Ment", GUI_MSG_ID_UI_VOICE_MENT_CHANGE);
    case BACKDOOR_BUTTON_VOICE_REC:
        return Toggle(SETTING_ID_VOICE_RECORD, "Record", GUI_MSG_ID_UI_VOICE_SETTING_CHANGE);
    case BACKDOOR_BUTTON_OK: m_closed = true;
    }
}

void CBackDoor::Toggle(int setting, const char* name, GuiMsgId request) {
    // Zero becomes 1 and any other value becomes 0. The message sent below carries no value, so
    // the setting has to be saved before it goes out.
    SaveSettingValue(setting, !GetSettingValue(setting));
    SetSettingUpdate();
    AppDebug(kLogInfo, "%s ------> Voice %s Change Request. : %d\n", GetName(), name, GetSettingValue(setting));
    GuiSendUiMessage(request);
}
