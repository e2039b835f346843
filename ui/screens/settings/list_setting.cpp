// Moving through the menu, and saving what was chosen.
#include "ui/screens/settings/list_setting.h"

#include "platform/settings/preferences.h"
#include "ui/core/switching.h"

namespace {

// They decide how the camera parks, which can begin at any moment.
constexpr SettingId kSavedAtOnce[] = {SETTING_ID_REC_AUTOPARK, SETTING_ID_EVT_PARK_TYPE, SETTING_ID_OVERWRITE_EVENT};

}  // namespace

CListSetting::CListSetting() : CApplicationBase(GUI_APP_ID_LIST_SETTING, "ListSetting App", "BB_DEBUG_SETTING") {}

void CListSetting::Reload() {
    GuiSendUiMessage(GUI_MSG_ID_UI_ENTER_SETTING);
    m_at = {};
    m_datePending = m_settingsChanged = false;
    m_warningLiveOn = WARNING_STEP_OFF;
    // Has to be done before a page is opened, as the pages draw their values from the cache.
    m_cache.Load();

    if (GuiGetDashHubInfo().fisheyeCalibration == 1)
        StartCropCalibration();
    else
        GotoList();
    m_exit = false;
}

void CListSetting::Exit() {
    CApplicationBase::Exit();
    // A timer left running could open a page again after the screen has been left.
    for (const int timer : {GUI_TIMER_ID_CROP_CALIBRATION_ENTRY, GUI_TIMER_ID_NO_REAR_CAMERA_POPUP})
        KillTimer(timer);
    m_pageWnd.reset();
    // Covers an exit that did not go through GotoLive, which clears both flags before it calls
    // this.
    if (m_settingsChanged || m_datePending)
        SaveBeforePowerOff();
}

void CListSetting::GotoLive() {
    AppDebug(kLogInfo, "GotoLive : %d, %d\n", m_datePending, m_settingsChanged);
    // The calibration picture is switched off before the request to leave the settings goes out.
    if (m_warningLiveOn != WARNING_STEP_OFF) {
        AppDebug(kLogInfo, "%s ------> Live Off Request. m_uiStatus: %d\n", GetName(), m_uiStatus);
        GuiSendUiMessage(GUI_MSG_ID_UI_FRONT_LIVE_OFF);
        m_warningLiveOn = WARNING_STEP_OFF;
    }
    // The clock is set and the settings are saved before Exit is called, so that Exit finds
    // nothing pending and does not save a second time.
    if (m_datePending)
        SetClock();
    SaveNow();

    ShowWindow(m_pageWnd, PopupRecordStartWait());
    AppDebug(kLogInfo, "%s ------> Record Start Request.\n", GetName());
    GuiSendUiMessage(GUI_MSG_ID_UI_EXIT_SETTING_REQUEST, false);
    Exit();
}

// The volume page plays a sample instead.
bool CListSetting::KeySounds(int32_t key) const {
    // A long CH makes a sound just while a calibration picture is on; the other long presses below
    // stay silent.
    if (key == KEY_VALUE_CH_LONG)
        return m_warningLiveOn != WARNING_STEP_OFF;
    if (key == KEY_VALUE_MODE_LONG || key == KEY_VALUE_MENU_LONG || key == KEY_VALUE_EVT_LONG)
        return false;
    return m_uiStatus != kValuePage || !m_at.List().Edits(SETTING_ID_SPEAKER_VOLUME);
}

void CListSetting::onKeyEvent(const GuiKeyEvent& event) {
    if (KeySounds(event.key))
        GuiSendUiMessage(GUI_MSG_ID_UI_GUI_EFFECT_SOUND);
    AppDebug(kLogInfo, "KEY event : %s(%d). status:%d\n", GuiMsgName(event.id), event.key, m_uiStatus);
    // Keys act on release. On a kOwnPage page DebugCheckProcess sees the key first, and the page
    // does not get it if that returns true.
    if (!event.IsRelease() || (m_uiStatus == kOwnPage && DebugCheckProcess(event.key)) || !m_pageWnd)
        return;
    OnAnswer(m_pageWnd->onKeyEvent(event));
}

void CListSetting::onMouseEvent(const GuiMouseEvent& event) {
    if (!event.IsPress() && !event.IsRelease())
        return AppDebug(kLogError, "MOUSE event : Invalid MOUSE event - %d\n", event.id);
    AppDebug(kLogInfo, "MOUSE event : %s(%d, %d). status:%d\n", GuiMsgName(event.id), event.x, event.y, m_uiStatus);
    // The window is tested on press as well as on release, but an answer is taken from the release
    // alone. Without a window the id is 0, which OnAnswer ignores.
    const int id = m_pageWnd ? m_pageWnd->HitTest(event) : 0;
    if (event.IsRelease())
        OnAnswer(id);
}

void CListSetting::onTimerEvent(GuiTimerId timer) {
    switch (timer) {
    case GUI_TIMER_ID_SETTING_EXIT: return LogTimerEvent(kLogDetail, timer);
    case GUI_TIMER_ID_SETTING_SYS_INFO_UPDATE: return LogTimerEvent(kLogTrace, timer);
    case GUI_TIMER_ID_NO_REAR_CAMERA_POPUP: KillTimer(timer); return GotoList();
    case GUI_TIMER_ID_SETTING_POPUP_TIMEOUT:
        KillTimer(timer);
        // Going back means opening the page under the popup again. For the format entry that would
        // ask the question once more, so it returns to the list.
        return m_at.List().page == SettingPage::Format ? GotoList() : OpenList();
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CListSetting::onUserEvent(const GuiUserEvent& event) {
    switch (event.id) {
    case GUI_MSG_ID_UI_RECORD_LIVE_START:
        AppDebug(kLogInfo, "USER event : GUI_MSG_ID_UI_RECORD_LIVE_START(%d)\n", m_uiStatus);
        return OnLiveStarted();
    case GUI_MSG_ID_UI_RECORD_LIVE_STOP: LogUserEvent(kLogInfo, event.id); return GotoList();
    case GUI_MSG_ID_UI_FISHEYE_ADAS_SAVE:
        LogUserEvent(kLogInfo, event.id);
        return SetFisheyeAdas(event.param1, event.param2);
    case GUI_MSG_ID_UI_EXIT_SETTING:
        LogUserEvent(kLogInfo, event.id);
        // Asks IsSettingUpdate too, so settings changed outside this screen's own flag are also
        // saved.
        if (m_settingsChanged || m_datePending || IsSettingUpdate())
            SaveBeforePowerOff();
        return;
    default: return LogIgnoredUserEvent(event);
    }
}

// Key presses and touches both end here. Each handler says whether the id was its own, and the
// next is tried if not; date ids are taken out first as one range.
void CListSetting::OnAnswer(int id) {
    AppDebug(kLogInfo, "KEY event : setting_event(%d)\n", id);
    if (id <= 0)
        return;
    // Depends on the ids of the date fields lying together, with the year's down first and the
    // second's up last.
    if (id >= SETTING_TIME_VALUE_ID_TIME_YEAR_DOWN && id <= SETTING_TIME_VALUE_ID_TIME_SECOND_UP)
        return ChangeDate(id);

    // The four moves of the crop share one line.
    const bool cropMove = id >= SETTING_WARNING_VALUE_ID_360_CAL_UP && id <= SETTING_WARNING_VALUE_ID_360_CAL_RIGHT;
    AppDebug(kLogInfo, "Event : %s\n", ComponentName(cropMove ? SETTING_WARNING_VALUE_ID_360_CAL_UP : id));
    if (!OnMenuAnswer(id) && !OnQuestionAnswer(id))
        OnCalibrationAnswer(id);
}

bool CListSetting::OnMenuAnswer(int id) {
    const auto tabs = SettingTabs();
    // The ids of the tabs come from the table, so a tab added there needs no case below. The
    // position found is the index that m_at uses.
    if (const auto tab = std::ranges::find(tabs, id, &SettingTab::id); tab != tabs.end()) {
        GotoTab(static_cast<int>(tab - tabs.begin()));
        return true;
    }

    switch (id) {
    case SETTINGMAIN_ID_RETURN: GotoLive(); break;
    case LIST_SETTING_LIST_ID_UP: MoveList(-1); break;
    case LIST_SETTING_LIST_ID_DOWN: MoveList(1); break;
    case LIST_SETTING_LIST_ID_OPEN: OpenList(); break;
    case LIST_SETTING_ITEM_ID_UP: MoveItem(-1); break;
    case LIST_SETTING_ITEM_ID_DOWN: MoveItem(1); break;
    case LIST_SETTING_ITEM_ID_BACK: CancelItem(); break;
    case SETTING_MENU_SUB_EVENT_NOR_GSENS:
    // The page has already changed its edit state, and the window refers to it, so drawing it
    // again is enough.
    case SETTING_MENU_SYSTEM_TIME_DRAW: m_pageWnd->Show(); break;
    case SETTING_MENU_SAVE_RETURN:
        WriteSetting(m_at.List().setting);
        GotoList();
        break;
    case SETTING_TIME_VALUE_ID_TIME_SAVE:
        SetClock();
        GotoList();
        break;
    case SETTING_MENU_NO_SAVE_RETURN:
        // Dropping the flag is what cancels the edit; if it stayed set, leaving the settings would
        // still set the clock.
        m_datePending = false;
        GotoList();
        break;
    default: return false;
    }
    return true;
}

void CListSetting::Show(GuiWindow window, Page page) {
    // Replaces the current window, so the status is set with it; key handling and sounds depend on
    // the two agreeing.
    ShowWindow(m_pageWnd, std::move(window));
    m_uiStatus = page;
}

void CListSetting::LogPosition(const char* where) const {
    AppDebug(kLogInfo,
             "%s. mainIndex:%d, listIndex:%d, listPage:%d, listTotal:%d, itemIndex:%d, itemPage:%d, itemTotal:%d\n",
             where, m_at.mainIndex, m_at.listIndex, kRowsPerPage, m_at.ListTotal(), m_at.itemIndex, kRowsPerPage,
             m_uiStatus == kValuePage ? m_at.List().values : 0);
}

void CListSetting::GotoTab(int mainIndex) {
    // Naming just mainIndex puts the other positions back to their defaults, so a new tab starts
    // with its default row.
    m_at = {.mainIndex = mainIndex};
    GotoList();
}

void CListSetting::GotoList() {
    // The row in the list is kept, so the user returns to the entry that was opened.
    m_at.itemIndex = 0;
    Show(SettingListUi(m_at, m_cache), kListPage);
    LogPosition("GotoList(0)");
}

void CListSetting::MoveList(int step) {
    m_at.listIndex = Cycle(m_at.listIndex, step, m_at.ListTotal());
    // The list window reads m_at by reference, so the new position shows without building it
    // again.
    m_pageWnd->Show();
    LogPosition("GotoList()");
}

void CListSetting::OpenList() {
    switch (m_at.List().page) {
    case SettingPage::Values: return GotoItem();
    case SettingPage::FrontCalibration: return WarningCalibrationOnOff(WARNING_STEP_BONNET);
    case SettingPage::RearCalibration: return WarningCalibrationOnOff(WARNING_STEP_REAR);
    case SettingPage::Information: return Show(SettingInfoUi(), kOwnPage);
    case SettingPage::Reset: return AskToFormat(PopupSystemInitConfirm(), kSystemInit);
    case SettingPage::Format: return AskToFormat(PopupSdFormatConfirm(KEY_VALUE_CH), kFormat);
    case SettingPage::ImpactLevels:
        // Clears an edit left from an earlier visit before the window takes a reference to it.
        m_gsensorEdit = {};
        return Show(SettingGsensorUi(m_at.List(), m_cache, m_gsensorEdit), kOwnPage);
    // Each visit starts from the clock's present time. The member is assigned first because the
    // window keeps a reference to it.
    case SettingPage::Date: m_date = DateEditor(board::WallSeconds()); return Show(SettingDateUi(m_date), kDatePage);
    }
}

void CListSetting::GotoItem() {
    // Starts the highlight on the value in force, so pressing REC at once changes nothing.
    m_at.itemIndex = m_cache.Get(m_at.List().setting);
    Show(SettingValueUi(m_at, m_cache), kValuePage);
    LogPosition("GotoItem");
}

// Brightness and volume can be tried before they are chosen.
void CListSetting::MoveItem(int step) {
    const SettingList& list = m_at.List();
    m_at.itemIndex = Cycle(m_at.itemIndex, step, list.values);
    m_pageWnd->Show();
    AppDebug(kLogInfo, "Event : %s(%d)(%d)\n",
             ComponentName(step < 0 ? LIST_SETTING_ITEM_ID_UP : LIST_SETTING_ITEM_ID_DOWN), m_at.listIndex,
             m_at.itemIndex);
    // The message tries the highlighted step at once; neither the cache nor the file is touched.
    if (list.Edits(SETTING_ID_LCD_BRIGHTNESS))
        GuiSendUiMessage(GUI_MSG_ID_UI_LIVE_BRIGHTNESS_TEST, m_at.itemIndex);
    else if (list.Edits(SETTING_ID_SPEAKER_VOLUME))
        GuiSendUiMessage(GUI_MSG_ID_UI_SPEAKER_VOLUME_SET_TEST, m_at.itemIndex);
}

void CListSetting::CancelItem() {
    const SettingList& list = m_at.List();
    // Puts back the stored brightness in place of the step that was tried. The cache needs no
    // undoing, since moving changed just m_at.
    if (list.Edits(SETTING_ID_LCD_BRIGHTNESS))
        GuiSendUiMessage(GUI_MSG_ID_UI_LIVE_BRIGHTNESS_TEST, GetSettingValue(SETTING_ID_LCD_BRIGHTNESS));
    if (list.Edits(SETTING_ID_SPEAKER_VOLUME)) {
        GuiSendUiMessage(GUI_MSG_ID_UI_SPEAKER_VOLUME, GetSpeakerVolumeValue());
        m_settingsChanged = true;  // the controller keeps the step that was tried until it loads the file
    }
    // Its timeout goes to the list, which would pull the user out of whatever page was open by
    // then.
    KillTimer(GUI_TIMER_ID_NO_REAR_CAMERA_POPUP);
    GotoList();
}

void CListSetting::ChangeDate(int id) {
    AppDebug(kLogInfo, "Event : SETTING_TIME_VALUE_ID_TIME_YEAR_UP - %d\n", id);
    // An even distance from the year's up id means up, so two above it, the month, is up as well.
    // An odd distance means down, also when it is negative, as -1 % 2 is -1 and not 0.
    const bool up = (id - SETTING_TIME_VALUE_ID_TIME_YEAR_UP) % 2 == 0;
    m_date.Change(up ? 1 : -1);
    // The clock is not touched yet; the flag makes SetClock run when the screen is left, unless
    // the edit is cancelled first.
    m_datePending = true;
    m_pageWnd->Show();
}

void CListSetting::SetClock() {
    m_datePending = false;
    board::SetWallTime(m_date.Time());
    // Sent after the clock is set, so that its receiver finds the new time.
    GuiSendUiMessage(GUI_MSG_ID_UI_TIME_CHANGE);
}

void CListSetting::WriteSetting(SettingId id) {
    m_cache.Store(id);
    // Must be set before SaveNow, which may return without saving when it finds no change.
    // Settings that are not in kSavedAtOnce wait for the way out.
    m_settingsChanged = true;
    if (std::ranges::count(kSavedAtOnce, id))
        SaveNow();
}

void CListSetting::SaveNow() {
    if (!m_settingsChanged && !IsSettingUpdate())
        return;
    // The file is written before the load request is sent, since the request is for reading it
    // back.
    SettingSave();
    AppDebug(kLogInfo, "%s ------> Setting Load Request.\n", GetName());
    GuiSendUiMessage(GUI_MSG_ID_UI_LOADSETTING_REQEUST);
    m_settingsChanged = false;
}

// Unlike SaveNow, sends no request to load the settings. It also sets a pending clock, so a date
// that was changed but not confirmed still takes effect here.
void CListSetting::SaveBeforePowerOff() {
    constexpr char kRule[] = "++++++++++++++++++++++++++++++++++++++++++++++++++++++\n";
    AppDebug(kLogInfo, kRule);
    AppDebug(kLogInfo, " Setting Exit. Config file is not saved. Save.(%d,%d) \n", m_settingsChanged, m_datePending);
    AppDebug(kLogInfo, " (Setting is exit by app because of power off) \n");
    AppDebug(kLogInfo, kRule);
    if (m_datePending)
        SetClock();
    if (m_settingsChanged || IsSettingUpdate())
        SettingSave();
    // Cleared so that a second call, as when the exit message is followed by Exit, does not save
    // again on account of this flag.
    m_settingsChanged = false;
}
