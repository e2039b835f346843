// The live view's timers. Each is periodic, so whatever it ends also kills it.
#include "ui/screens/live/recording.h"

namespace {

constexpr auto kParkedLiveMenuTime = 5s;

// The expiries whose line is only the timer's name, at the level at which each prints it.
constexpr std::pair<GuiTimerId, int> kNamedExpiries[] = {
    {GUI_TIMER_ID_EVENT_OFF, kLogDetail},
    {GUI_TIMER_ID_WARNING_NOTI, kLogDebug},
    {GUI_TIMER_ID_STOP_OVERWRITE_WARNING_NOTI, kLogDebug},
    {GUI_TIMER_ID_PARK_EVENT_NOTI, kLogInfo},
    {GUI_TIMER_ID_SYSTEM_NOTI, kLogDetail},
    {GUI_TIMER_ID_LIVEMENU_OFF, kLogDetail},
    {GUI_TIMER_ID_MAINMENU_EXIT, kLogDetail},
    {GUI_TIMER_ID_SYSINFO_EXIT, kLogDetail},
    {GUI_TIMER_ID_PARK_ON_OFF_NOTI, kLogDetail},
    {GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT, kLogDetail},
    {GUI_TIMER_ID_PARK_EVENT_ALARM_TIMEOUT, kLogDetail},
    {GUI_TIMER_ID_LCD_ON_DELAY, kLogDetail},
    {GUI_TIMER_ID_SD_NOTI_DELAY, kLogDetail},
};

}  // namespace

// The clock tick, the panel's time-out and the other expiries that are not in the table print lines of their own.
void CRecording::onTimerEvent(GuiTimerId timer) {
    if (const auto* named = std::ranges::find(kNamedExpiries, timer, &std::pair<GuiTimerId, int>::first);
        named != std::end(kNamedExpiries))
        LogTimerEvent(named->second, timer);

    switch (timer) {
    case GUI_TIMER_ID_DATETIME: return OnClockTick();
    case GUI_TIMER_ID_LIVEMENU_OFF: return OnLiveMenuTimeout();
    case GUI_TIMER_ID_LCD_OFF: return OnLcdOffTimeout();
    case GUI_TIMER_ID_MAINMENU_EXIT:
    case GUI_TIMER_ID_SYSINFO_EXIT: return LiveMenuOn();
    case GUI_TIMER_ID_KEY_BLOCK:
        AppDebug(kLogDetail, "TIMER event : \n\nGUI_TIMER_ID_KEY_BLOCK\n\n");
        return KillTimer(timer);
    case GUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT:
        AppDebug(kLogDetail, "TIMER event : \n\nGUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT\n\n");
        m_overwritePopupWaiting = false;
        return TempAutoLCDOff();
    case GUI_TIMER_ID_LCD_ON_DELAY:
        KillTimer(timer);
        GuiSendUiMessage(GUI_MSG_ID_UI_LCD_ON_REQUEST);
        return RestartLiveMenuTimer();

    case GUI_TIMER_ID_WARNING_NOTI:
        if (m_adasWarning != GUI_MSG_ID_NONE)
            AdasWarningTick();
        return;
    case GUI_TIMER_ID_SYSTEM_NOTI: return SystemNotificationStop(kThenRest);
    case GUI_TIMER_ID_PARK_EVENT_NOTI: return OnParkEventNoticeTimeout();
    case GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT: return OnEventPopupTimeout();
    case GUI_TIMER_ID_PARK_EVENT_ALARM_TIMEOUT: return ParkEventPopup(m_parkeventlist);

    case GUI_TIMER_ID_STOP_OVERWRITE_WARNING_NOTI: return OnStopOverwriteTick();
    case GUI_TIMER_ID_SD_NOTI_TIMEOUT:
        AppDebug(kLogDetail, "TIMER event : GUI_TIMER_ID_SD_NOTI_TIMEOUT - m_overwritePopupWaiting(%d)\n",
                 m_overwritePopupWaiting);
        return ClearOverwritePopupWaiting();
    case GUI_TIMER_ID_SD_NOTI_DELAY: return OnDelayedCardCheck();

    case GUI_TIMER_ID_EVENT_OFF:
    case GUI_TIMER_ID_PARK_ON_OFF_NOTI:
    case GUI_TIMER_ID_GUI_ALIVE:
    case GUI_TIMER_ID_LIVE_IDLE: return;
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CRecording::OnClockTick() {
    switch (m_uiStatus) {
    case LIVE_GUI_STEP_LIVE:
    case LIVE_GUI_STEP_LIVEMENU:
    case LIVE_GUI_STEP_LIVE_ONLY:
    case LIVE_GUI_STEP_WARNING_NOTI:
        AppDebug(kLogTrace, "TIMER event : GUI_TIMER_ID_DATETIME (%d)\n", m_uiStatus);
        return DrawLiveInfoLine(true);
    case LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI:
        AppDebug(kLogDetail, "TIMER event : LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI\n");
        return DrawLiveInfoLine(true);
    case LIVE_GUI_STEP_SCREEN_SAVER:
        AppDebug(kLogTrace, "TIMER event : GUI_TIMER_ID_DATETIME - Update Screen Saver\n");
        return ScreenSaverTick();
    case LIVE_GUI_STEP_SAVER_WARNING_NOTI:
        AppDebug(kLogTrace, "TIMER event : GUI_TIMER_ID_DATETIME - LIVE_GUI_STEP_SAVER_WARNING_NOTI\n");
        return ScreenSaverTick();
    default: return;
    }
}

void CRecording::RestartLiveMenuTimer() {
    StartTimer(GUI_TIMER_ID_LIVEMENU_OFF, IsDriving() ? m_liveMenuOffTime : kParkedLiveMenuTime);
}

// A live menu that is always on has no bare picture to fall back to: its time is that of the panel.
void CRecording::OnLiveMenuTimeout() {
    const bool parkedAndDark = !IsDriving() && !m_lcdOn;
    if (IsDriving())
        LiveMenuOff();
    else if (m_lcdOn)
        LcdOffTimerRefresh();
    AdasWarningStop(kThenNothing);

    if (parkedAndDark || (m_menuAlwaysOn && m_screenSaverType == SCREEN_SAVER_NONE))
        DisplayOff();
    else if (m_menuAlwaysOn)
        RestOnScreenSaver();
}

void CRecording::LcdOffTimerRefresh() {
    StartTimer(GUI_TIMER_ID_LCD_OFF, m_lcdOffTime);
    if (!IsDriving())
        m_saverInUse = SCREEN_SAVER_NONE;
    else if (m_startLive == START_LIVE_SAVER)
        m_saverInUse = SCREEN_SAVER_CLOCK;
    else
        m_saverInUse = m_lcdOffTime > 0s ? m_screenSaverType : SCREEN_SAVER_NONE;
    m_wallpapers.Restart();
    AppDebug(kLogInfo, "mode:%d, saver:%d, index:%d, offtime:%d\n", m_recordMode, m_saverInUse, m_wallpapers.last(),
             static_cast<int>(m_lcdOffTime.count()));
}

void CRecording::OnLcdOffTimeout() {
    if (!IsDriving() || m_saverInUse == SCREEN_SAVER_NONE) {
        AppDebug(kLogDetail, "TIMER event : GUI_TIMER_ID_LCD_OFF\n");
        return DisplayOff();
    }
    AppDebug(kLogDetail, "TIMER event : GUI_TIMER_ID_LCD_OFF - Start Screen Saver\n");
    if (m_adasWarning != GUI_MSG_ID_NONE)
        AdasWarningStop(kThenNothing);
    RestOnScreenSaver();
}
