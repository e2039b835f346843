#include "ui/screens/play/play_folder_menu.h"

#include "ui/core/switching.h"
#include "ui/screens/layout.h"
#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/play_layouts.h"

namespace {

constexpr board::Duration kIdleTime = 60s;

}  // namespace

CPlayFolderMenu::CPlayFolderMenu()
    : CPlayBrowser(GUI_APP_ID_PLAY_FOLDER_MENU, "PlayFolderMenuApp", "BB_DEBUG_PLAYFOLDERMENU") {}

void CPlayFolderMenu::Reload() {
    ShowWindow(m_window, PlayFolderMenuUi());
    StartTimer(GUI_TIMER_ID_PLAY_FOLDER_MENU_EXIT, kIdleTime);
    m_exit = false;
}

void CPlayFolderMenu::Exit() {
    CPlayBrowser::Exit();
    KillTimer(GUI_TIMER_ID_PLAY_FOLDER_MENU_EXIT);
}

void CPlayFolderMenu::GotoList(int id) {
    Exit();
    GuiSetPlayFolder(id - PLAY_FOLDERMENU_ID_ALL);
    AppDebug(kLogInfo, "GotoList. Folder Type:%d\n", id);
    GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
}

void CPlayFolderMenu::onTimerEvent(GuiTimerId timer) {
    if (timer != GUI_TIMER_ID_PLAY_FOLDER_MENU_EXIT)
        return CApplicationBase::onTimerEvent(timer);
    LogTimerEvent(kLogInfo, timer);
    GoLive();
}

void CPlayFolderMenu::onMouseEvent(const GuiMouseEvent& event) {
    static constexpr auto list = [](CPlayFolderMenu& menu, int id) { menu.GotoList(id); };
    static constexpr ComponentAction<CPlayFolderMenu> kActions[] = {
        {NAMED_ID(PLAY_FOLDERMENU_ID_BACK), [](CPlayFolderMenu& menu, int) { menu.GoLive(); }},
        {NAMED_ID(PLAY_FOLDERMENU_ID_SETTING), [](CPlayFolderMenu& menu, int) { menu.GotoSetting(); }},
        {NAMED_ID(PLAY_FOLDERMENU_ID_ALL), list},
        {NAMED_ID(PLAY_FOLDERMENU_ID_DRIVE), list},
        {NAMED_ID(PLAY_FOLDERMENU_ID_EVENT), list},
        {NAMED_ID(PLAY_FOLDERMENU_ID_PARK), list},
        {NAMED_ID(PLAY_FOLDERMENU_ID_MANUAL), list},
        {NAMED_ID(PLAY_FOLDERMENU_ID_SNAPSHOT), list},
    };

    if (!LogMouseEvent(event))
        return;
    const int id = m_window->HitTest(event);
    if (!event.IsRelease())
        return;
    StartTimer(GUI_TIMER_ID_PLAY_FOLDER_MENU_EXIT, kIdleTime);
    if (const auto* action = FindAction(kActions, id)) {
        AppDebug(kLogInfo, "%s event\n", action->name);
        action->act(*this, id);
    } else if (id > 0) {
        AppDebug(kLogError, "Event ID Error - %d event\n", id);
    }
}

void CPlayFolderMenu::onUserEvent(const GuiUserEvent& event) {
    if (event.id == GUI_MSG_ID_UI_EXIT_PLAY)
        LogUserEvent(kLogVerbose, event.id);
    else
        LogIgnoredUserEvent(event);
}
