#include "ui/screens/play/play_list.h"

#include "platform/settings/preferences.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/switching.h"
#include "ui/core/thumbnails.h"
#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/play_layouts.h"
#include "ui/screens/popups/popups.h"

namespace {

using ThumbStatus = PlayListInfo::ThumbStatus;

constexpr int kBookmarkFolder = 12;
constexpr int32_t kSilentKeys[] = {KEY_VALUE_MENU_LONG, KEY_VALUE_MODE_LONG, KEY_VALUE_CH_LONG, KEY_VALUE_REC_LONG};

// Each visit begins with the view that is stored in the settings.
void ShareStoredView() {
    FishEyeInfo view = GetFishEyeViewMode();
    view.SelectView(GetFishEyeViewFrontIndex());
    GuiSetFishEyeInfo(view);
}

bool IsRow(int id) { return id >= PLAY_LIST_ID_LIST_FIRST && id <= PLAY_LIST_ID_LIST_LAST; }
bool IsThumbnail(int id) { return id >= PLAY_LIST_ID_THUMB_FIRST && id <= PLAY_LIST_ID_THUMB_LAST; }

}  // namespace

CPlayList::CPlayList() : CPlayBrowser(GUI_APP_ID_PLAYLIST, "PlaylistApp", "BB_DEBUG_PLAYLIST") {}

void CPlayList::Reload() {
    GuiSendUiMessage(GUI_MSG_ID_UI_ENTER_PLAY);
    if (!std::exchange(m_decoderStarted, true))
        GuiSendUiMessage(GUI_MSG_ID_UI_PLAY_DECODER_START);
    ThumbInit(kPageMax, kThumbWidth, kThumbHeight);

    m_info.listType = PlayListView{GetPlayListTypeValue()};
    m_info.sortType = PLAY_SORT_OLDEST_FIRST;
    AppDebug(kLogInfo,
             "CPlayList - Reload - listType:%d, fileListType:%d, totalNum:%d, currNum:%d, listSelectIndex:%d, "
             "pageMax:%d, sortType:%d\n",
             m_info.listType, m_info.fileListType, m_info.totalNum, m_info.currNum, m_info.listSelectIndex, kPageMax,
             m_info.sortType);
    if (m_info.currNum > 0)
        m_info.Select(m_info.currNum);
    ReadFolder(m_info.fileListType, Reading::Refresh);
    m_exit = false;
    ShareStoredView();
}

void CPlayList::Exit() {
    CPlayBrowser::Exit();
    m_loadingThumbs = false;
    for (const GuiTimerId timer :
         {GUI_TIMER_ID_PLAY_LIST_EXIT, GUI_TIMER_ID_PLAY_THUMB_LIST, GUI_TIMER_ID_PLAYLIST_POPUP_TIMEOUT})
        KillTimer(timer);
    ThumbDeInit();
}

void CPlayList::OnGoingLive() {
    if (std::exchange(m_decoderStarted, false))
        GuiSendUiMessage(GUI_MSG_ID_UI_PLAY_DECODER_STOP);
}

void CPlayList::SetPlayFolder(int playListType) {
    ClearPlayListInfo();
    m_info.fileListType = playListType;
    ScanSD();
}

void CPlayList::ScanSD() {
    const int cards = GuiGetDashHubInfo().sdReady >= kCards ? kCards : 1;
    for (int card = 0; card < cards; ++card) {
        PlaySDScanInit(card);
        GuiSendAlive();
    }
}

void CPlayList::ReadFolder(int folder, Reading reading) {
    if (reading == Reading::OtherFolder && folder == m_info.fileListType)
        return AppDebug(kLogInfo, "CPlayList - ReadFolder - same type. readfolder skip.\n");
    m_info.fileListType = folder;
    m_info.totalNum = MakePlayList(folder, m_info.sortType);

    if (m_info.totalNum == 0)
        m_info.currNum = m_info.listSelectIndex = 0;
    else if (reading != Reading::Refresh || m_info.currNum < 1 || m_info.currNum > m_info.totalNum)
        m_info.Select(1);
    else
        m_info.Select(std::min(m_info.Selected(), m_info.totalNum));
    AppDebug(kLogInfo,
             "CPlayList - ReadFolder - fisrt:%d, sortType:%d, fileListType:%d, totalNum:%d, currNum:%d, "
             "listSelectIndex:%d\n",
             static_cast<int>(reading), m_info.sortType, folder, m_info.totalNum, m_info.currNum,
             m_info.listSelectIndex);

    m_info.playState = PLAY_STATUS_STOPPED;
    LoadPage();
    PlayListOn();
}

void CPlayList::Sort(PlayListSort order) {
    m_info.sortType = order;
    ReadFolder(m_info.fileListType, Reading::OtherOrder);
}

void CPlayList::LoadPage() {
    m_info.rows = {};
    m_info.thumbIndex = 0;
    m_loadingThumbs = false;
    for (int row = 0; row < m_info.RowsOnPage(); ++row)
        m_info.rows[row].fileName = GetPlayListFileName(m_info.currNum + row).value_or("");
    if (m_info.totalNum > 0 && m_info.listType == PLAY_VIEW_THUMBNAILS)
        ThumbRequest();
}

void CPlayList::PlayListOn() {
    AppDebug(kLogInfo, "CPlayList - PlayListOn - fileListType:%d, totalNum:%d, currNum:%d, listSelectIndex:%d\n",
             m_info.fileListType, m_info.totalNum, m_info.currNum, m_info.listSelectIndex);
    m_rowToDelete.reset();
    ShowWindow(m_window, PlayListUi());
}

void CPlayList::ListMove(int id) {
    if (!m_info.Move(id))
        return;
    LoadPage();
    AppDebug(kLogInfo, "ListMove [%d/%d] - %d, %d\n", m_info.currNum, m_info.totalNum, m_info.listSelectIndex,
             kPageMax);
    PlayListOn();
}

// The other view opens on the page of the newest recording.
void CPlayList::ListTypeChange(PlayListView view) {
    const auto logPosition = [this](const char* when) {
        AppDebug(kLogInfo, "%s listSelectIndex:%d,totalNum:%d,pageMax:%d,currNum:%d\n", when, m_info.listSelectIndex,
                 m_info.totalNum, kPageMax, m_info.currNum);
    };
    logPosition("Prev");
    m_info.listType = view;
    if (m_info.totalNum > 0)
        m_info.Select(m_info.sortType == PLAY_SORT_OLDEST_FIRST ? m_info.totalNum : 1);
    m_info.listSelectIndex = 0;
    logPosition("Next");

    SetSettingUpdate();
    SetPlayListTypeValue(view);
    LoadPage();
    PlayListOn();
    ThumbReset();
    AppDebug(kLogInfo, "%s ------> Play List Type Change Request. : %d\n", GetName(), view);
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAY_LIST_TYPE_CHANGE);
}

bool CPlayList::SelectRow(PlayListView view, int row, bool play) {
    AppDebug(kLogInfo, "GotoPlayVideo. type:%d, index:%d, updown:%d, select:%d\n", view, row, play,
             m_info.listSelectIndex);
    if (row >= m_info.RowsOnPage())
        return false;
    if (const ThumbStatus status = m_info.rows[row].thumbStatus;
        view == PLAY_VIEW_THUMBNAILS && status != ThumbStatus::Loaded) {
        AppDebug(kLogError, "Thumb status is not OK(%d). Select skip.\n", static_cast<int>(status));
        return false;
    }
    if (std::exchange(m_info.listSelectIndex, row) == row)
        return true;
    PlayListOn();
    return view == PLAY_VIEW_NAMES;
}

void CPlayList::GotoPlayVideo(PlayListView view, int row) {
    if (!SelectRow(view, row, true))
        return;
    AppDebug(kLogInfo, "Play. currNum:%d, listSelectIndex:%d, Num:%d\n", m_info.currNum, m_info.listSelectIndex,
             m_info.Selected());
    m_info.currNum += std::exchange(m_info.listSelectIndex, 0);
    GuiChangeActiveApp(GUI_APP_ID_PLAY_VIDEO);
}

void CPlayList::AskToDelete(int row) {
    if (row >= m_info.RowsOnPage())
        return;
    m_rowToDelete = row;
    ShowWindow(m_window, PopupDeleteConfirm());
}

void CPlayList::DeleteListEntry() {
    if (m_rowToDelete && DeleteRecording(m_info.currNum + *m_rowToDelete, AppDebug))
        m_info.Select(std::max(m_info.Selected() - 1, 1));
    ReadFolder(m_info.fileListType, Reading::Refresh);
}

void CPlayList::ThumbRequest() {
    m_info.GetPlayFileInfo(m_info.currNum + m_info.thumbIndex);
    AppDebug(kLogDetail, "Thumb - %s, Type - %d\n", m_info.playFilePath.c_str(), m_info.playListType);
    m_loadingThumbs = true;
    GuiSendIpcToSelf(IPC_MSG_ID_DASHVIEW_PLAYER_THUMB_OK);
}

void CPlayList::ThumbStep() {
    if (!std::exchange(m_loadingThumbs, false))
        return;
    const int row = m_info.thumbIndex;
    m_info.rows[row].thumbStatus = GetThumbList(row, m_info.playFilePath) ? ThumbStatus::Loaded : ThumbStatus::Failed;
    if (!m_rowToDelete)
        m_window->Update(GUI_COMPONENT_IMG, PLAY_LIST_ID_THUMB_FIRST + row);
    if (row + 1 < m_info.RowsOnPage()) {
        ++m_info.thumbIndex;
        ThumbRequest();
    }
}

void CPlayList::ThumbStop() {
    AppDebug(kLogInfo, "%s ------> Thumb Stop.\n", GetName());
    KillTimer(GUI_TIMER_ID_PLAY_THUMB_LIST);
}

// What keys and touches have in common.
void CPlayList::OnComponent(int id) {
    using List = CPlayList;
    static constexpr auto live = [](List& list, int) { list.GoLive(); };
    static constexpr auto folder = [](List& list, int id) {
        list.ReadFolder(id - PLAY_LIST_ID_LIST_ALL, Reading::OtherFolder);
    };
    static constexpr ComponentAction<List> kActions[] = {
        {NAMED_ID(PLAY_LIST_ID_LIST_RETURN), live, PLAY_LIST_ID_LIST_BACK},
        {NAMED_ID(PLAY_LIST_ID_LIST_HOME), live},
        {NAMED_ID(PLAY_LIST_ID_LIST_LIVE), live},
        {NAMED_ID(PLAY_LIST_ID_LIST_GOTO_ROOT), live},
        {NAMED_ID(PLAY_LIST_ID_LIST_GOTO_HOME), live},
        {NAMED_ID(PLAY_LIST_ID_LIST_GOTO_DRIVE), live},
        {NAMED_ID(PLAY_LIST_ID_LIST_GOTO_PARK), live},
        {NAMED_ID(PLAY_LIST_ID_LIST_ALL), folder},
        {NAMED_ID(PLAY_LIST_ID_LIST_DRIVE), folder},
        {NAMED_ID(PLAY_LIST_ID_LIST_EVENT), folder},
        {NAMED_ID(PLAY_LIST_ID_LIST_PARK), folder},
        {NAMED_ID(PLAY_LIST_ID_LIST_MANUAL), folder},
        {NAMED_ID(PLAY_LIST_ID_LIST_SNAPSHOT), folder},
        {NAMED_ID(PLAY_LIST_ID_LIST_MY),
         [](List& list, int) { list.ReadFolder(kBookmarkFolder, Reading::OtherFolder); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_LIST), [](List& list, int) { list.ListTypeChange(PLAY_VIEW_NAMES); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_THUMB), [](List& list, int) { list.ListTypeChange(PLAY_VIEW_THUMBNAILS); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_SORT), [](List& list, int) { list.Sort(PlayListSort{!list.m_info.sortType}); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_SORT_DESCEND), [](List& list, int) { list.Sort(PLAY_SORT_NEWEST_FIRST); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_SORT_ASCEND), [](List& list, int) { list.Sort(PLAY_SORT_OLDEST_FIRST); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_GOTO_SETTING), [](List& list, int) { list.GotoSetting(); }},
        {NAMED_ID(PLAY_LIST_ID_LIST_GOTO_PLAYFOLDER), [](List&, int) { LogGoToSetting(); }},
        {PLAY_LIST_ID_DELETE, nullptr, [](List& list, int) { list.AskToDelete(list.m_info.listSelectIndex); }},
        {PLAY_LIST_ID_DELETE_ROW_FIRST, nullptr,
         [](List& list, int id) { list.AskToDelete(id - PLAY_LIST_ID_DELETE_ROW_FIRST); },
         PLAY_LIST_ID_DELETE_ROW_LAST},
        {NAMED_ID(DELETE_POPUP_ID_YES), [](List& list, int) { list.DeleteListEntry(); }},
        {NAMED_ID(DELETE_POPUP_ID_NO), [](List& list, int) { list.PlayListOn(); }},
    };

    if (IsRow(id)) {
        AppDebug(kLogInfo, "Event : PLAY_LIST_ID_LIST_%d\n", id - PLAY_LIST_ID_LIST_FIRST + 1);
        GotoPlayVideo(PLAY_VIEW_NAMES, id - PLAY_LIST_ID_LIST_FIRST);
    } else if (id >= PLAY_LIST_ID_LIST_TOP && id <= PLAY_LIST_ID_LIST_BOTTOM) {
        AppDebug(kLogInfo, "Event : PLAY_LIST_ID_LIST_TOP - %d\n", id);
        ListMove(id);
    } else if (const auto* action = FindAction(kActions, id)) {
        if (action->name)
            AppDebug(kLogInfo, "Event : %s\n", action->name);
        action->act(*this, id);
    } else if (id > 0) {
        AppDebug(kLogError, "Event ID Error - %d event\n", id);
    }
}

void CPlayList::onKeyEvent(const GuiKeyEvent& event) {
    if (!LogKeyEvent(event))
        return;
    if (std::ranges::count(kSilentKeys, event.key) == 0)
        GuiSendUiMessage(GUI_MSG_ID_UI_GUI_EFFECT_SOUND);

    // From a key it means that the selection has moved.
    if (const int id = m_window->onKeyEvent(event); id == PLAY_LIST_ID_LIST_LIST)
        PlayListOn();
    else
        OnComponent(id);
}

void CPlayList::OnTouched(int id, const GuiMouseEvent& event) {
    if (IsThumbnail(id)) {
        const int row = id - PLAY_LIST_ID_THUMB_FIRST;
        AppDebug(kLogInfo, "Event : PLAY_LIST_ID_THUMB_%d. thumb status:%d\n", row + 1,
                 row < kPageMax ? static_cast<int>(m_info.rows[row].thumbStatus) : 0);
        GotoPlayVideo(PLAY_VIEW_THUMBNAILS, row);
    } else if (id == PLAY_LIST_ID_LIST_GOTO_POS) {
        AppDebug(kLogInfo, "Event : PLAY_LIST_ID_LIST_GOTO_POS(x:%d, y:%d)\n", event.x, event.y);
    } else {
        OnComponent(id);
    }
}

void CPlayList::onMouseEvent(const GuiMouseEvent& event) {
    if (m_loadingThumbs)
        return AppDebug(kLogError, "Thumbnail list is not complete. Mouse eventt is cancel.\n");
    if (!LogMouseEvent(event))
        return;
    const int id = m_window->HitTest(event);
    if (event.IsRelease()) {
        OnTouched(id, event);
    } else if (IsRow(id)) {
        AppDebug(kLogInfo, "Event : PLAY_LIST_ID_LIST_%d\n", id - PLAY_LIST_ID_LIST_FIRST + 1);
        const GuiCell pressed = m_window->GetHitComponent();
        SelectRow(PLAY_VIEW_NAMES, id - PLAY_LIST_ID_LIST_FIRST, false);
        m_window->SetHitComponent(pressed);
    }
}

void CPlayList::onTimerEvent(GuiTimerId timer) {
    switch (timer) {
    case GUI_TIMER_ID_PLAY_LIST_EXIT: LogTimerEvent(kLogInfo, timer); return GoLive();
    case GUI_TIMER_ID_PLAYLIST_POPUP_TIMEOUT:
        AppDebug(kLogInfo, "TIMER event : GUI_TIMER_ID_PLAYLIST_POPUP_TIMEOUT. type:-1\n");
        return KillTimer(timer);
    case GUI_TIMER_ID_PLAY_THUMB_LIST:
        AppDebug(kLogDetail, "TIMER event : GUI_TIMER_ID_PLAY_THUMB_LIST %d+%d <= %d\n", m_info.currNum,
                 m_info.thumbIndex, m_info.totalNum);
        ThumbStop();
        return ThumbStep();
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CPlayList::onUserEvent(const GuiUserEvent& event) {
    switch (event.id) {
    case GUI_MSG_ID_UI_EXIT_PLAY: LogUserEvent(kLogInfo, event.id); return ThumbStop();
    case GUI_MSG_ID_UI_PLAYER_THUMB_OK:
        AppDebug(kLogDetail, "USER event : GUI_MSG_ID_UI_PLAYER_THUMB_OK %d %d+%d <= %d\n", event.id, m_info.currNum,
                 m_info.thumbIndex, m_info.totalNum);
        return ThumbStep();
    case GUI_MSG_ID_UI_PLAYER_THUMB_ERROR: return;
    default: return LogIgnoredUserEvent(event);
    }
}
