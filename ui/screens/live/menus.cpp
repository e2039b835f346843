// What the entries of the live view's menus and questions do.
#include "ui/screens/live/recording.h"

namespace {

// The recorder needs this long to stop or to start.
constexpr auto kKeyBlockTime = 2s;
constexpr auto kFishEyeMenuTime = 5s;
constexpr int kSecondCard = 2;

int PipTypeForAllCameras(int rearCount) {
    constexpr PipType kTypes[] = {PIP_TYPE_FRONT_REAR, PIP_TYPE_FRONT_REAR, PIP_TYPE_FRONT_TWO_REAR,
                                  PIP_TYPE_FRONT_THREE_REAR, PIP_TYPE_FRONT_FOUR_REAR};
    // The number of rear cameras is the index: 2 gives PIP_TYPE_FRONT_TWO_REAR, and 6 is cut to 4
    // and gives PIP_TYPE_FRONT_FOUR_REAR. Only the upper end is limited, so the count must not be
    // negative.
    return kTypes[std::min<int>(rearCount, std::size(kTypes) - 1)];
}

}  // namespace

// False when nothing was chosen.
bool CRecording::LogEntry(int entry) const {
    // Zero is also what SendTo gives when there is no window, so callers can pass its answer on
    // untested.
    if (entry > 0)
        AppDebug(kLogInfo, "Event : %s\n", ComponentName(entry));
    return entry > 0;
}

void CRecording::LogUnknownEntry(int entry) const { AppDebug(kLogError, "Event ID Error - %d event\n", entry); }

void CRecording::LiveMenuEvent(const LiveInput& input) {
    if (!m_liveMenuShown)
        return;
    // Restarted before the input is matched to an entry, so a touch that misses every button still
    // keeps the menu open.
    StartTimer(GUI_TIMER_ID_LIVEMENU_OFF, m_liveMenuOffTime);
    // The entries of the single views share the line of the one that steps through them.
    const int entry = input.SendTo(m_mainWnd);
    const bool view = entry >= LIVEMENU_ID_360_VIEW_FIRST && entry <= LIVEMENU_ID_360_VIEW_LAST;
    if (LogEntry(view ? LIVEMENU_ID_360_MODE : entry))
        OnLiveMenuEntry(entry);
}

// An entry that stays on the live view breaks out of the switch, and the bars are drawn again.
void CRecording::OnLiveMenuEntry(int entry) {
    if (entry >= LIVEMENU_ID_360_VIEW_FIRST && entry <= LIVEMENU_ID_360_VIEW_LAST) {
        LiveMenuOff();
        return ChannelViewChange();
    }

    switch (entry) {
    case LIVEMENU_ID_MANUAL: EventRequest(LiveEvent::Manual); break;
    case LIVEMENU_ID_SNAPSHOT: EventRequest(LiveEvent::Snapshot); break;
    case LIVEMENU_ID_VOICE_OFF: VoiceRecordChangeRequest(false); break;
    case LIVEMENU_ID_VOICE_ON: VoiceRecordChangeRequest(true); break;
    // PARKOFF_OFF asks for true and PARKOFF_ON for false, the other way round from the voice and
    // Wi-Fi pairs.
    case LIVEMENU_ID_PARKOFF_OFF: ParkOffChangeRequest(true); break;
    case LIVEMENU_ID_PARKOFF_ON: ParkOffChangeRequest(false); break;
    case LIVEMENU_ID_WIFI_OFF: WifiOnOffRequest(false); break;
    case LIVEMENU_ID_WIFI_ON: WifiOnOffRequest(true); break;
    case LIVEMENU_ID_SPEAKER: SpeakerVolumeChangeRequest(); break;
    case LIVEMENU_ID_PIP: PipPositionNext(); break;
    case LIVEMENU_ID_DRIVE: ChangeRecordMode(RECORD_MODE_DRIVE); break;
    case LIVEMENU_ID_PARK: ChangeRecordMode(RECORD_MODE_PARK); break;
    case LIVEMENU_ID_TIMELAPSE_MODE: GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_DRIVE_TIMELAPSE_MODE_CHANGE); break;
    case LIVEMENU_ID_INF_MODE: GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_DRIVE_INF_MODE_CHANGE); break;
    case LIVEMENU_ID_REC_START:
        // The block starts before the request goes out. For two seconds onKeyEvent then drops
        // keys, so a second REC cannot ask for the opposite while the recorder is still changing.
        StartTimer(GUI_TIMER_ID_KEY_BLOCK, kKeyBlockTime);
        LiveRecordStart();
        break;
    case LIVEMENU_ID_REC_STOP:
        StartTimer(GUI_TIMER_ID_KEY_BLOCK, kKeyBlockTime);
        LiveRecordStop();
        break;

    case LIVEMENU_ID_CHANNEL:
    case LIVEMENU_ID_360_MODE: return ChannelViewChange();
    case LIVEMENU_ID_360_MODE_MENU: LiveMenuOff(); return FishEyeMenuOn(kFishEyeMenuTime);
    case LIVEMENU_ID_MENU: return MainMenuOn();
    case LIVEMENU_ID_WARNING: return WarningMenuOn();
    case LIVEMENU_ID_SD_FORMAT: return SdFormatConfirm();
    case LIVEMENU_ID_PLAY: return PlayRecordStop(PLAY_FILE_LIST_ALL);
    case LIVEMENU_ID_PLAY_DRIVE: return PlayRecordStop(PLAY_FILE_LIST_DRIVE);
    case LIVEMENU_ID_SETTING: return SettingRecordStop();
    case LIVEMEMU_ID_LIVEVIEW_SETTING: return LiveViewSettingRequest();
    case LIVEMEMU_ID_LIVEOFF_SETTING: return LiveOffSettingOn();
    case LIVEMENU_ID_SCREENSAVER:
        AppDebug(kLogInfo, "Event : LIVEMENU_ID_SCREENSAVER. mode:%d\n", m_recordMode);
        // The screensaver is for driving; when parked the entry just counts as activity.
        if (!IsDriving())
            return LcdOffTimerRefresh();
        // Set before ScreenSaver is called. The entry picks the clock, whatever type
        // m_screenSaverType holds.
        m_saverInUse = SCREEN_SAVER_CLOCK;
        return ScreenSaver();
    case LIVEMENU_ID_NONE:
    case LIVEMENU_ID_VOLTAGE: return;
    default: return LogUnknownEntry(entry);
    }
    RedrawLive();
}

// CH still changes the view; anything else goes back to the notice about the card.
void CRecording::LiveOnlyEvent(const LiveInput& input) {
    // The test for CH comes first, so any other entry is neither logged nor carried out, and a
    // touch that hits nothing also sends the stop message.
    if (const int entry = input.SendTo(m_mainWnd); entry == LIVEMENU_ID_CHANNEL && LogEntry(entry))
        ChannelViewChange();
    else
        GuiSendUiMessage(GUI_MSG_ID_UI_LIVE_STOP);
}

void CRecording::MainMenuEvent(const LiveInput& input) {
    // Any release in the menu puts off its closing, whether or not it hits an entry.
    StartTimer(GUI_TIMER_ID_MAINMENU_EXIT, kMenuTime);
    if (const int entry = input.SendTo(m_menuWnd); LogEntry(entry))
        OnMainMenuEntry(entry);
}

// An entry that breaks out of the switch closes the menu.
void CRecording::OnMainMenuEntry(int entry) {
    switch (entry) {
    case MAINMENU_ID_RETURN: break;
    case MAINMENU_ID_VOICE_OFF: VoiceRecordChangeRequest(false); break;
    case MAINMENU_ID_VOICE_ON: VoiceRecordChangeRequest(true); break;
    case MAINMENU_ID_FRONT: PipTypeChangeRequest(PIP_TYPE_FRONT); break;
    case MAINMENU_ID_FRONT_REAR:
        // With two rear cameras connected this asks for PIP_TYPE_FRONT_TWO_REAR; with none
        // connected it falls back to the front picture alone.
        PipTypeChangeRequest(m_rearConnect ? PipTypeForAllCameras(m_rearNum) : PIP_TYPE_FRONT);
        break;
    case MAINMENU_ID_REAR:
        // Returning instead of breaking leaves the menu open, since there is no such picture to
        // show.
        if (!m_rearConnect)
            return;
        PipTypeChangeRequest(PIP_TYPE_REAR);
        break;
    case MAINMENU_ID_REAR2:
        if (!m_rearConnect || m_rearNum <= 1)
            return;
        PipTypeChangeRequest(PIP_TYPE_REAR2);
        break;

    // Goes back through Return with kThenRest, and so passes by the LiveMenuOn that ends the other
    // requests.
    case MAINMENU_ID_MANUAL: EventRequest(LiveEvent::Manual); return Return(kThenRest);
    case MAINMENU_ID_FORMAT:
        AppDebug(kLogInfo, "Event : MAINMENU_ID_FORMAT. sdNum:%d\n", Hub().sdReady);
        // With two cards ready the user is asked which one first, and FormatPopupEvent puts the
        // answer in m_formatCard. With one or none the confirmation comes at once.
        return Hub().sdReady > 1 ? SdSelectPopup() : SdFormatConfirm();
    case MAINMENU_ID_DISPLAY: return DisplayOff();
    case MAINMENU_ID_WARNING: return WarningMenuOn();
    case MAINMENU_ID_SYSINFO: return SystemInfoOn();
    case MAINMENU_ID_PLAY: return PlayRecordStop(PLAY_FILE_LIST_ALL);
    case MAINMENU_ID_SETTING: return SettingRecordStop();
    case MAINMENU_ID_ADAS: return AdasSettingRecordStop();
    case MAINMENU_ID_TOUCH: return TouchRecordStop();
    case MAINMENU_ID_KS_INTEGRITY: return KSIntegrityRecordStop();
    case MAINMENU_ID_OBD: return;
    default: return LogUnknownEntry(entry);
    }
    LiveMenuOn();
}

void CRecording::WarningMenuEvent(const LiveInput& input) {
    const int entry = input.SendTo(m_menuWnd);
    if (!LogEntry(entry))
        return;
    switch (entry) {
    case SETTING_WARNING_VALUE_ID_OFF:
    case SETTING_WARNING_VALUE_ID_LDWS:
    case SETTING_WARNING_VALUE_ID_FCWS:
    // The entry is itself the value of the setting, so it is passed on without a table between
    // them.
    case SETTING_WARNING_VALUE_ID_ALL: return WarningChangeRequest(entry);
    case SETTING_WARNING_VALUE_ID_LIVE: return LiveMenuOn();
    case SETTING_WARNING_VALUE_ID_BACK: return MainMenuOn();
    default: return LogUnknownEntry(entry);
    }
}

// Serves two questions asked in turn in the same window: which card, and whether to format it.
// Choosing card 2, for instance, sets m_formatCard to 2 and asks for confirmation; the formatting
// is requested by FORMAT_POPUP_ID_YES alone. Refusing either question leads to the live menu.
void CRecording::FormatPopupEvent(const LiveInput& input) {
    StartTimer(GUI_TIMER_ID_MAINMENU_EXIT, kMenuTime);
    const int entry = input.SendTo(m_formatWnd);
    if (!LogEntry(entry))
        return;
    switch (entry) {
    case FORMAT_POPUP_ID_YES: return SdFormatRequest();
    case FORMAT_POPUP_ID_NO:
    case SD_SELECT_POPUP_ID_CANCEL: return LiveMenuOn();
    case SD_SELECT_POPUP_ID_0: m_formatCard = 0; return SdFormatConfirm();
    // This entry changes nothing, and the question stays open.
    case SD_SELECT_POPUP_ID_1: return;
    case SD_SELECT_POPUP_ID_2: m_formatCard = kSecondCard; return SdFormatConfirm();
    default: return LogUnknownEntry(entry);
    }
}

void CRecording::SystemInfoEvent(const LiveInput& input) {
    // This page has a time-out of its own, apart from the menu's, and DisplayRearGearStatus kills
    // it when the rear picture takes over.
    StartTimer(GUI_TIMER_ID_SYSINFO_EXIT, kMenuTime);
    const int entry = input.SendTo(m_menuWnd);
    if (!LogEntry(entry))
        return;
    // Back is the one entry this page acts on; it leads to the main menu and not to the live view.
    if (entry == SETTING_SYS_INFO_ID_BACK)
        MainMenuOn();
    else
        AppDebug(kLogError, "Ui step ID Error - %d event\n", entry);
}
