// Keys and touches, on their way to the step that takes them.
#include "ui/screens/live/recording.h"

namespace {

// REC is the only key whose long press means something while parked.
constexpr int32_t kLongKeys = KEY_VALUE_CH_LONG | KEY_VALUE_MODE_LONG | KEY_VALUE_MENU_LONG | KEY_VALUE_EVT_LONG;

// Turns a key into an entry for OnLiveMenuEntry, from the recorder's state at the moment of the
// call. Zero means that the key does nothing now, and LogEntry turns it away. When parked, for
// example, CH still gives LIVEMENU_ID_CHANNEL, while MODE, EVT and a short REC give zero.
int LiveMainKeyEvent(int32_t key) {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    const bool driving = hub.recordMode == RECORD_MODE_DRIVE;
    const bool liveOnly = hub.recordStatus == RECORD_STATUS_LIVE;
    const bool timelapse = GetDriveTypeValue();

    switch (key) {
    case KEY_VALUE_CH: return LIVEMENU_ID_CHANNEL;
    case KEY_VALUE_CH_LONG: return driving ? LIVEMENU_ID_SD_FORMAT : 0;
    case KEY_VALUE_MODE: return driving ? LIVEMENU_ID_PLAY_DRIVE : 0;
    case KEY_VALUE_EVT: return driving && !liveOnly ? LIVEMENU_ID_MANUAL : 0;
    case KEY_VALUE_MENU:
        if (liveOnly)
            return LIVEMEMU_ID_LIVEVIEW_SETTING;
        // The entry names the state to change to, not the present one: with voice recording on,
        // MENU gives LIVEMENU_ID_VOICE_OFF.
        return GetVoiceRecordValue() ? LIVEMENU_ID_VOICE_OFF : LIVEMENU_ID_VOICE_ON;
    case KEY_VALUE_REC:
        if (!driving || timelapse)
            return 0;
        return liveOnly ? LIVEMENU_ID_REC_START : LIVEMENU_ID_REC_STOP;
    case KEY_VALUE_REC_LONG:
        if (!driving)
            return LIVEMENU_ID_PARK;
        return timelapse ? LIVEMENU_ID_INF_MODE : LIVEMENU_ID_TIMELAPSE_MODE;
    default: return 0;
    }
}

bool IsStatusBarTouch(const GuiMouseEvent& touch) {
    return GuiRectContains({0, 0, kStatusBarRect.width + 1, kStatusBarRect.height + 1}, touch.x, touch.y);
}

}  // namespace

GuiWindow LiveMainUi() { return MakeWindow("Live Main", {}, {}, OnRelease(LiveMainKeyEvent)); }

// A key that does nothing is silent, and so is EVT, since the event has a sound of its own.
bool CRecording::KeySounds(int32_t key) const {
    const bool parked = Hub().recordMode == RECORD_MODE_PARK;
    // Here a key wakes the panel or ends the screensaver, so it sounds whatever its entry would
    // be. The exception is the long keys while parked, which OnReleaseInDark ignores.
    if (!m_autoLcdOff.lit || m_uiStatus == LIVE_GUI_STEP_LCD_OFF || m_uiStatus == LIVE_GUI_STEP_SCREEN_SAVER)
        return !(parked && m_uiStatus == LIVE_GUI_STEP_LCD_OFF && (key & kLongKeys));

    int32_t silent = KEY_VALUE_MODE_LONG | KEY_VALUE_MENU_LONG | KEY_VALUE_EVT_LONG;
    if (Hub().recordStatus == RECORD_STATUS_RECORDING)
        silent |= KEY_VALUE_EVT;
    if (IsLiveOnly())
        silent |= KEY_VALUE_EVT | KEY_VALUE_CH_LONG;
    // These are keys that LiveMainKeyEvent answers with zero unless driving, so a change there
    // needs one here. A long REC is not among them: it has an entry when parked and therefore
    // sounds.
    if (parked)
        silent |= KEY_VALUE_EVT | KEY_VALUE_CH_LONG | KEY_VALUE_MODE | KEY_VALUE_REC;
    return !(key & silent);
}

bool CRecording::TakesInput() const {
    if (m_modeChanging)
        AppDebug(kLogError, "System mode changing... onMouseEvent. Skip\n");
    return !m_modeChanging;
}

void CRecording::onKeyEvent(const GuiKeyEvent& event) {
    // The block is started by the REC entries in OnLiveMenuEntry. It holds back keys but not
    // touches, which come in through onMouseEvent without this test.
    if (IsTimerStart(GUI_TIMER_ID_KEY_BLOCK))
        return AppDebug(kLogError, "Gui Key Block Waiting...\n");
    if (KeySounds(event.key))
        GuiSendUiMessage(GUI_MSG_ID_UI_GUI_EFFECT_SOUND);
    if (!TakesInput())
        return;

    AppDebug(kLogInfo, "KEY event : %s(%d). status:%d\n", GuiMsgName(event.id), event.key, m_uiStatus);
    if (event.IsRelease())
        OnRelease({event});
    else
        OnPress({event});
}

void CRecording::onMouseEvent(const GuiMouseEvent& event) {
    if (!TakesInput())
        return;
    // Whatever is neither a press nor a release is taken for a gesture.
    if (!event.IsPress() && !event.IsRelease())
        return OnGesture(event.gesture);

    AppDebug(kLogInfo, "MOUSE event : %s(%d, %d). status:%d\n", GuiMsgName(event.id), event.x, event.y, m_uiStatus);
    if (event.IsRelease())
        OnRelease({event});
    else
        OnPress({event});
}

// Mostly for the pressed look: it is the release that acts.
void CRecording::OnPress(const LiveInput& input) {
    // The press is dropped because the user cannot see what lies under it; the release then wakes
    // the panel in OnRelease.
    if (m_autoLcdOff.running && !m_autoLcdOff.lit)
        return;

    switch (m_uiStatus) {
    case LIVE_GUI_STEP_LCD_OFF:
        // The one key that acts on a press in the dark. It is not in kLongKeys, so its release
        // still goes on to light the panel.
        if (input.Key() == KEY_VALUE_REC_LONG && Hub().recordMode == RECORD_MODE_PARK) {
            ChangeRecordMode(RECORD_MODE_PARK);
            RedrawLive();
        }
        break;
    // The warning is closed first and the same press then goes to the live menu, so the user need
    // not press twice.
    case LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI: AdasWarningStop(kThenLiveMenu); [[fallthrough]];
    case LIVE_GUI_STEP_LIVEMENU:
    case LIVE_GUI_STEP_LIVE_ONLY: input.SendTo(m_mainWnd); break;
    case LIVE_GUI_STEP_MAINMENU:
    case LIVE_GUI_STEP_LIVEOFF_SETTING:
    case LIVE_GUI_STEP_WARNING_MENU:
    case LIVE_GUI_STEP_SYSINFO: input.SendTo(m_menuWnd); break;
    case LIVE_GUI_STEP_SD_FORMAT: input.SendTo(m_formatWnd); break;
    case LIVE_GUI_STEP_PARK_EVENT_NOTI: ParkEventPopupClose(kThenRest); break;
    default: break;
    }
}

// EVT records what is happening now, even when the key has to wake the panel first.
void CRecording::ManualEventOnKey(const LiveInput& input) {
    // A touch has the key KEY_VALUE_NONE and so does not pass as EVT. Without a card to record on,
    // no event is requested either.
    if (input.Key() == KEY_VALUE_EVT && IsDriving() && !IsLiveOnly())
        EventRequest(LiveEvent::Manual);
}

void CRecording::OnRelease(const LiveInput& input) {
    if (m_autoLcdOff.running) {
        // Must be read before TempAutoLCDOffRefresh, which sets lit. On a dark panel the release
        // is used up by the waking, apart from the manual event; on a lit one it goes on to its
        // step.
        const bool wasDark = !m_autoLcdOff.lit;
        if (wasDark)
            LiveMenuOn();
        TempAutoLCDOffRefresh();
        ManualEventOnKey(input);
        if (wasDark)
            return;
    }

    LIVE_TRACE(" - m_overwritePopupWaiting(%d)\n", m_overwritePopupWaiting);
    // While an overwrite popup is waiting, a release just ends the wait, whatever step or button
    // it was meant for.
    if (m_overwritePopupWaiting) {
        m_uiStatus = LIVE_GUI_STEP_LIVE;
        return ClearOverwritePopupWaiting();
    }
    Print(" uimode (%d) \n", m_uiStatus);
    AppDebug(kLogInfo, "Event : %s\n", LiveStepName(m_uiStatus));
    OnReleaseInStep(input);
}

void CRecording::OnReleaseInStep(const LiveInput& input) {
    switch (m_uiStatus) {
    case LIVE_GUI_STEP_LCD_OFF: return OnReleaseInDark(input);
    case LIVE_GUI_STEP_LIVE: return OnReleaseOnPicture(input);
    case LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI: AdasWarningStop(kThenLiveMenu); [[fallthrough]];
    case LIVE_GUI_STEP_LIVEMENU: return LiveMenuEvent(input);
    case LIVE_GUI_STEP_LIVE_ONLY: return LiveOnlyEvent(input);
    case LIVE_GUI_STEP_MAINMENU:
    case LIVE_GUI_STEP_LIVEOFF_SETTING: return MainMenuEvent(input);
    case LIVE_GUI_STEP_WARNING_MENU: return WarningMenuEvent(input);
    case LIVE_GUI_STEP_SYSINFO: return SystemInfoEvent(input);
    case LIVE_GUI_STEP_SD_FORMAT: return FormatPopupEvent(input);
    // The event is requested before the screensaver closes, so EVT does both with one key. Other
    // keys and touches just close it.
    case LIVE_GUI_STEP_SCREEN_SAVER: ManualEventOnKey(input); [[fallthrough]];
    case LIVE_GUI_STEP_SAVER_WARNING_NOTI: return ScreenSaverExit();
    case LIVE_GUI_STEP_WARNING_NOTI: return AdasWarningStop(kThenLiveMenu);
    case LIVE_GUI_STEP_STOP_OVERWRITE_WARNING_NOTI: return StopOverwriteWarningStop(kThenLiveMenu);
    case LIVE_GUI_STEP_PARK_EVENT_NOTI: return ParkEventPopupClose(kThenRest);
    case LIVE_GUI_STEP_SYSTEM_ERROR_NOTI: return SystemNotificationStop(kThenLiveMenu);
    default: return;  // the controller is awaited
    }
}

void CRecording::OnReleaseInDark(const LiveInput& input) {
    if (!IsDriving() && (input.Key() & kLongKeys))
        return;
    // The panel is lit before the card is looked at, so that the warning about full park storage
    // appears on a lit panel and replaces the menu just drawn.
    DisplayOn(kDrawAndSwitch);
    ManualEventOnKey(input);
    if (CardStatus() & SD_FULL_PARK_EVENT)
        WarnAndWaitForUser();
}

void CRecording::OnReleaseOnPicture(const LiveInput& input) {
    // Keys and touches alike are dropped until the snapshot is done.
    if (m_snapshotActive)
        return AppDebug(kLogError, "snapshot is not finished. wait...\n");
    // A touch on the status bar does not open the menu; elsewhere on the picture it does, even in
    // reverse gear.
    if (const GuiMouseEvent* touch = input.Touch())
        return IsStatusBarTouch(*touch) ? LcdOffTimerRefresh() : LiveMenuOn();

    // Without a touch, only a key can bring the live menu back. The rear picture stays while the car reverses.
    if (m_liveMenuShown)
        LiveMenuEvent(input);
    else if (!m_reversing)
        LiveMenuOn();
}

void CRecording::OnGesture(const TouchGesture& gesture) {
    AppDebug(kLogInfo, "MOUSE event : GUI_MSG_ID_UI_GESTURE(id:%d, from(%d,%d) to(%d,%d)\n", gesture.direction,
             gesture.downX, gesture.downY, gesture.upX, gesture.upY);
    // The conditions run from left to right, so PIPDragCheck sees a gesture only on the bare live
    // picture with a rear camera connected.
    if (m_uiStatus == LIVE_GUI_STEP_LIVE && !m_liveMenuShown && m_rearConnect && PIPDragCheck(gesture))
        LcdOffTimerRefresh();
}
