#include "ui/screens/play/play_browser.h"

#include "ui/core/bridge.h"
#include "ui/core/switching.h"
#include "ui/screens/popups/popups.h"

void CPlayBrowser::Exit() {
    CApplicationBase::Exit();
    m_window.reset();
}

void CPlayBrowser::GoLive() {
    constexpr int kWithoutMenu = 0;
    Exit();
    OnGoingLive();
    ShowWindow(m_window, PopupRecordStartWait());
    AppDebug(kLogInfo, "%s ------> Record Start Request.\n", GetName());
    GuiSendUiMessage(GUI_MSG_ID_UI_EXIT_PLAY_REQUEST, kWithoutMenu);
}

void CPlayBrowser::GotoSetting() {
    AppDebug(kLogInfo, "%s ------> Setting Start Request.\n", GetName());
    GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING);
}
