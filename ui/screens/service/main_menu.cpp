#include "ui/screens/service/main_menu.h"

#include "ui/core/bridge.h"
#include "ui/core/switching.h"
#include "ui/screens/component_ids.h"
#include "ui/screens/layout.h"

namespace {

constexpr board::Duration kIdleTime = 60s;

}  // namespace

void CMainMenu::Reload() {
    ShowWindow(m_window, DummyUi());
    StartTimer(GUI_TIMER_ID_MAINMENU_EXIT, kIdleTime);
    m_exit = false;
}

void CMainMenu::Exit() {
    CApplicationBase::Exit();
    m_window.reset();
    KillTimer(GUI_TIMER_ID_MAINMENU_EXIT);
}

void CMainMenu::onTimerEvent(GuiTimerId timer) {
    if (timer != GUI_TIMER_ID_MAINMENU_EXIT)
        return CApplicationBase::onTimerEvent(timer);
    LogTimerEvent(kLogInfo, timer);
    RecordStartRequest();
}

void CMainMenu::onMouseEvent(const GuiMouseEvent& event) {
    if (!LogMouseEvent(event))
        return;
    const int id = m_window->HitTest(event);
    if (!event.IsRelease())
        return;
    StartTimer(GUI_TIMER_ID_MAINMENU_EXIT, kIdleTime);
    if (id > 0)
        Choose(id);
}

void CMainMenu::Choose(int id) {
    const auto log = [this](const char* name) { AppDebug(kLogDetail, "MAINMENU_ID_%s event\n", name); };
    switch (id) {
    case MAINMENU_ID_PLAY: return log("PLAY");
    case MAINMENU_ID_FORMAT: return log("FORMAT");
    case MAINMENU_ID_DISPLAY: return log("DISPLAY");
    case MAINMENU_ID_RETURN: log("RETURN"); return RecordStartRequest();
    case MAINMENU_ID_SETTING:
        log("SETTING");
        KillTimer(GUI_TIMER_ID_MAINMENU_EXIT);
        return GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING);
    default: AppDebug(kLogError, "Event ID Error - %d event\n", id);
    }
}

// The screen stays until the controller answers.
void CMainMenu::RecordStartRequest() {
    KillTimer(GUI_TIMER_ID_MAINMENU_EXIT);
    AppDebug(kLogInfo, "%s ------> Record Start Request.\n", GetName());
    GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_START_REQUEST);
}
