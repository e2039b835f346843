// The popups that say an event is being recorded, the park alarm, and the report on the last park period.
#include "common/text.h"
#include "ui/screens/live/recording.h"

namespace {

// Shows the short popups for driving and parking events, flashes the park alarm and reports on the
// last parking period. OnDriveEvent and OnParkEvent note the kind of event in
// m_OverWriteEventType, which OnEventPopupTimeout reads to decide between a warning about a full
// card and the live menu. ParkEventPopup counts its flashes in m_parkAlarmCount and then hands
// over to ShowParkEvent. The alarm and the report share the step PARK_EVENT_NOTI, so one close
// method serves both.
constexpr auto kEventPopupTime = 1s;
constexpr auto kAlarmFlashTime = 500ms;
// At 500 ms each, twenty flashes make an alarm of about ten seconds.
constexpr int kAlarmFlashes = 20;

std::string ReportTime(const DateTime& time) {
    return Format("%04d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour, time.minute,
                  time.second);
}

}  // namespace

void CRecording::ParkEventNotification() {
    SystemNotificationStop(kThenNothing);
    AdasWarningStop(kThenNothing);
    StopOverwriteWarningStop(kThenNothing);
    PreviewOn(false);
    StartTimer(GUI_TIMER_ID_PARK_EVENT_NOTI, kParkNoticeTime);

    const DashHubInfo& hub = Hub();
    ShowWindow(m_popupWnd, PopupParkEventInfo(hub.parkGsensorEventNum, hub.parkMotionEventNum,
                                              ReportTime(hub.parkStartTime), ReportTime(hub.parkEndTime)));
    m_uiStatus = LIVE_GUI_STEP_PARK_EVENT_NOTI;
}

void CRecording::ParkEventNoticeStop(Then then) {
    KillTimer(GUI_TIMER_ID_PARK_EVENT_NOTI);
    Return(then);
}

void CRecording::OnParkEventNoticeTimeout() {
    ParkEventNoticeStop(kThenLiveMenu);
    if (CardStatus() != 0) {
        StopOverwriteWarningStart(true);
        GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_AUDIO_OUT);
    }
}

void CRecording::OnDriveEvent(EventStatus event) {
    // Otherwise the next release would be spent in OnRelease on clearing the old wait.
    m_overwritePopupWaiting = false;
    m_OverWriteEventType = event;
    DriveEventPopup(event == EVENT_STATUS_GSENSOR ? PopupImpact : PopupEventRecording);
}

// An event during the alarm is shown when the alarm has ended.
void CRecording::OnParkEvent(ParkPopup list) {
    if (list == kParkRadar) {
        const int alarm = GetSettingValue(SETTING_ID_PARK_EVENT_ALARM);
        AppDebug(kLogInfo, "GUI_MSG_ID_UI_PARK_EVENT_OPTION_SENSOR_POPUP(%d)\n", alarm);
        if (alarm)
            ParkEventPopup(list);
        return;
    }
    m_OverWriteEventType = list == kParkImpact ? EVENT_STATUS_GSENSOR : EVENT_STATUS_MOTION;
    // m_parkeventlist holds a single value, so a later event replaces an earlier one that is still
    // waiting.
    if (m_uiStatus == LIVE_GUI_STEP_PARK_EVENT_NOTI)
        m_parkeventlist = list;
    else
        DriveEventPopup(list == kParkImpact ? PopupImpact : PopupEventRecording);
}

void CRecording::WakeForPopup() {
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        DisplayOn(kDrawAndSwitch);
    else
        TempAutoLCDOffRefresh();
}

void CRecording::DriveEventPopup(const PopupKind& popup) {
    if (m_uiStatus == LIVE_GUI_STEP_SCREEN_SAVER)
        ScreenSaverExit();
    else
        WakeForPopup();
    ShowWindow(m_popupWnd, popup());
    StartTimer(GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT, kEventPopupTime);
}

// Called again for each flash of the alarm.
void CRecording::ParkEventPopup(ParkPopup list) {
    AppDebug(kLogInfo, "ParkEventPopup : list(%d), m_uiStatus(%d)\n", list, m_uiStatus);
    WakeForPopup();
    m_parkeventlist = list;

    // Impact and motion raise no alarm once the card's share for park events is full. Radar is not
    // held to that.
    const bool recorded = list == kParkRadar || !(CardStatus() & SD_FULL_PARK_EVENT);
    if (!GetSettingValue(SETTING_ID_PARK_EVENT_ALARM) || !recorded || m_parkAlarmCount >= kAlarmFlashes)
        return ShowParkEvent();

    m_uiStatus = LIVE_GUI_STEP_PARK_EVENT_NOTI;
    KillTimer(GUI_TIMER_ID_LIVEMENU_OFF);
    // The old count picks the picture: 0 gives B, 1 gives A, and so on up to 19. The next call
    // finds 20 and ends the alarm.
    ShowWindow(m_popupWnd, m_parkAlarmCount++ % 2 ? PopupParkAlarmA() : PopupParkAlarmB());
    StartTimer(GUI_TIMER_ID_PARK_EVENT_ALARM_TIMEOUT, kAlarmFlashTime);
}

void CRecording::ShowParkEvent() {
    KillTimer(GUI_TIMER_ID_PARK_EVENT_ALARM_TIMEOUT);
    // Resets the count and tells in one step whether the alarm has flashed; if it has, the live
    // picture must be drawn again before the popup.
    if (std::exchange(m_parkAlarmCount, 0) > 0) {
        PreviewOn(false);
        RedrawLive();
    }
    if (m_parkeventlist == kParkMotion || m_parkeventlist == kParkImpact)
        ShowWindow(m_popupWnd, m_parkeventlist == kParkMotion ? PopupParkMotion() : PopupParkImpact());
    // Radar has no popup here, but the timer starts all the same, because its time-out is what
    // sends the key enable message.
    StartTimer(GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT, kEventPopupTime);
}

// It ends the report too, whose time-out would otherwise close whatever the user has opened since.
void CRecording::ParkEventPopupClose(Then then) {
    KillTimers({GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT, GUI_TIMER_ID_PARK_EVENT_ALARM_TIMEOUT});
    // Without this, the next alarm would start partway through its twenty flashes.
    m_parkAlarmCount = 0;
    ParkEventNoticeStop(then);
}

void CRecording::OnEventPopupTimeout() {
    KillTimer(GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT);
    const int status = CardStatus();
    AppDebug(kLogInfo,
             "TIMER event : GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT - sdStatus(%d), m_parkeventlist(%d), "
             "m_OverWriteEventType(%d)\n",
             status, m_parkeventlist, m_OverWriteEventType);

    const bool parkEvent = m_OverWriteEventType == EVENT_STATUS_GSENSOR || m_OverWriteEventType == EVENT_STATUS_MOTION;
    // Radar is left out because OnParkEvent returns before it notes the type, so
    // m_OverWriteEventType may still describe an earlier event.
    if ((status & SD_FULL_PARK_EVENT) && parkEvent && m_parkeventlist != kParkRadar) {
        ParkEventPopupClose(kThenNothing);
        WarnAndWaitForUser();
    } else if (m_uiStatus != LIVE_GUI_STEP_LCD_OFF && !IsWaitingForController()) {
        LiveMenuOn();
    }
    GuiSendUiMessage(GUI_MSG_ID_UI_KEY_ENABLE);
}
