// The driver-assistance warnings, and the notices about a camera that has failed.
#include "ui/screens/live/recording.h"

namespace {

constexpr int kMostWarningTicks = 3;
constexpr auto kSystemNotificationTime = 1min;

SettingId SwitchOf(GuiMsgId warning) {
    switch (warning) {
    case GUI_MSG_ID_UI_EVENT_FCWS: return SETTING_ID_ADAS_FCWS;
    case GUI_MSG_ID_UI_EVENT_STOP_GO: return SETTING_ID_ADAS_STOP_GO;
    case GUI_MSG_ID_UI_EVENT_SIGNAL: return SETTING_ID_ADAS_SIGNAL;
    case GUI_MSG_ID_UI_EVENT_RCWS: return SETTING_ID_ADAS_RCWS;
    default: return SETTING_ID_ADAS_LDWS;
    }
}

bool TakesWarning(LiveStep step) {
    return step == LIVE_GUI_STEP_LIVE || step == LIVE_GUI_STEP_LIVEMENU || step == LIVE_GUI_STEP_SCREEN_SAVER ||
           step == LIVE_GUI_STEP_WARNING_NOTI || step == LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI;
}

GuiWindow CameraNotice(GuiMsgId id) {
    switch (id) {
    case GUI_MSG_ID_UI_FRONT_SENSOR_ERROR: return PopupFrontCameraError();
    case GUI_MSG_ID_UI_REAR_SENSOR_ERROR: return PopupRearCameraError();
    default: return PopupNoRearCamera();
    }
}

}  // namespace

void CRecording::AdasWarningStart(GuiMsgId warning) {
    if (!GetAdasTypeValue(SwitchOf(warning)))
        return;
    if (warning == GUI_MSG_ID_UI_EVENT_RCWS && GetAdasRcwsEvent() && Hub().recordStatus == RECORD_STATUS_RECORDING)
        m_recordIcon = RecordIcon::RearCollision;
    if (!TakesWarning(m_uiStatus))
        return AppDebug(kLogError, "ADAS Warning display is skip. display mode is live.(%d)\n", m_uiStatus);

    if (!m_autoLcdOff.lit) {
        TempAutoLCDOffRefresh();
        m_adasWokeDisplay = true;
    }
    if (m_uiStatus != LIVE_GUI_STEP_SCREEN_SAVER && m_menuAlwaysOn)
        LiveMenuOn(Timers::Keep);
    SystemNotificationStop(kThenNothing);
    ParkEventNoticeStop(kThenNothing);
    KillTimer(GUI_TIMER_ID_WARNING_NOTI);
    m_adasWarning = warning;
    m_adasWarningTicks = 0;

    switch (m_uiStatus) {
    case LIVE_GUI_STEP_SCREEN_SAVER: m_uiStatus = LIVE_GUI_STEP_SAVER_WARNING_NOTI; break;
    case LIVE_GUI_STEP_LIVEMENU: m_uiStatus = LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI; break;
    default: m_uiStatus = LIVE_GUI_STEP_WARNING_NOTI;
    }
    AdasWarningTick();
}

// On the screensaver, its own tick draws the warning.
void CRecording::AdasWarningTick() {
    ++m_adasWarningTicks;
    if (m_uiStatus != LIVE_GUI_STEP_WARNING_NOTI && m_uiStatus != LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI)
        return;

    if (m_uiStatus == LIVE_GUI_STEP_WARNING_NOTI) {
        PreviewOn(false);
        DrawStatusBar(false);
        DrawLiveInfoLine(false);
    }
    if (m_adasWarningTicks > kMostWarningTicks) {
        AppDebug(kLogError, "ADAS Warning is too long.(What?) GUI stop.\n");
        AdasWarningStop(kThenNothing);
        m_uiStatus = LIVE_GUI_STEP_LIVE;
    } else if (!GuiComDrawAdasWarning(m_adasWarning)) {
        AppDebug(kLogError, "ADAS type error:%d\n", m_adasWarning);
    }
    Update();
}

void CRecording::AdasWarningStop(Then then) {
    AppDebug(kLogInfo, "ADAS Warning stop. Mode:%d, Step:%d, uiStatus:%d, type:%d\n", m_adasWarning, m_adasWarningTicks,
             m_uiStatus, then);
    KillTimer(GUI_TIMER_ID_WARNING_NOTI);
    m_adasWarningTicks = 0;
    if (std::exchange(m_adasWarning, GUI_MSG_ID_NONE) == GUI_MSG_ID_NONE)
        AppDebug(kLogInfo, "ADAS Warning is already stopped.type:%d uiStatus\n", then);

    if (then == kThenLiveMenu)
        LiveMenuOn();
    else if (then == kThenRest)
        RestAfterAdasWarning();
}

// The end of a warning also comes when the warning was skipped, and must not call off a wait for the controller.
void CRecording::RestAfterAdasWarning() {
    if (m_uiStatus == LIVE_GUI_STEP_SCREEN_SAVER || IsWaitingForController())
        return;
    if (m_uiStatus == LIVE_GUI_STEP_SAVER_WARNING_NOTI)
        return ScreenSaver();
    if (std::exchange(m_adasWokeDisplay, false)) {
        LiveMenuOn(Timers::Keep);
        return TempAutoLCDOff();
    }
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        return;
    if (m_uiStatus == LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI || m_menuAlwaysOn)
        LiveMenuOn(Timers::Keep);
    else
        LiveMenuOff();
}

void CRecording::SystemNotificationStart(GuiMsgId id) {
    AppDebug(kLogInfo, "System Notification Start. type:%d, uiStatus:%d\n", id, m_uiStatus);
    if (m_autoLcdOff.running)
        TempAutoLCDOffRefresh();
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        DisplayOn(kSwitchOnly);
    else if (m_uiStatus == LIVE_GUI_STEP_LIVEMENU)
        LiveMenuOff();
    AdasWarningStop(kThenNothing);
    StopOverwriteWarningStop(kThenNothing);
    ParkEventNoticeStop(kThenNothing);

    ShowWindow(m_popupWnd, CameraNotice(id));
    StartTimer(GUI_TIMER_ID_SYSTEM_NOTI, kSystemNotificationTime);
    m_uiStatus = LIVE_GUI_STEP_SYSTEM_ERROR_NOTI;
}

void CRecording::SystemNotificationStop(Then then) {
    AppDebug(kLogInfo, "System Notification Stop. type:%d\n", then);
    KillTimer(GUI_TIMER_ID_SYSTEM_NOTI);
    Return(then);
}
