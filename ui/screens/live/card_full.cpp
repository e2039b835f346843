// The warning that a folder which may not be overwritten is full.
#include "ui/screens/live/recording.h"

namespace {

// What the controller says with the file counts.
constexpr int kStillFull = 1;
constexpr int kIgnitionOffHeld = 5;  // it parks once the driver has seen the warning

constexpr auto kWarningPause = 2s;
constexpr auto kIgnitionOffPause = 8s;
constexpr auto kUserTime = 10s;
constexpr int kMostWarningTicks = 20;
constexpr int kNeverFull = -1;

}  // namespace

// How many more files the folder takes.
int CRecording::GetSDFullType(OverwriteKind kind) const {
    const auto room = [this](bool kept, const char* name, int count) {
        if (kept)
            AppDebug(kLogInfo, "GetSDFullType. %s filenum(%d)\n", name, count);
        return kept ? count : kNeverFull;
    };
    switch (kind) {
    case OVERWRITE_DRIVE: return room(m_keepsDrive, "Inf", Hub().fileCount.drive);
    case OVERWRITE_EVENT: return room(m_keepsEvents, "Evt", Hub().fileCount.event);
    case OVERWRITE_MANUAL: return room(m_keepsManual, "Usr", Hub().fileCount.manual);
    default: return kNeverFull;
    }
}

void CRecording::OverWrite_Main(int statusParam) {
    LIVE_TRACE("\n");
    const int status = CardStatus();
    const bool waiting = IsTimerStart(GUI_TIMER_ID_SD_NOTI_TIMEOUT);
    LIVE_TRACE(
        " - sdStatus(%d), m_sdStatus(%d), statusParam(%d), m_statusParam(%d), m_uiStatus(%d), recordStatus(%d), "
        "isTimerStarted(%d), m_sdPopupSkipCheck(%d)\n",
        status, m_sdStatus, statusParam, m_statusParam, m_uiStatus, Hub().recordStatus, waiting, m_sdPopupSkipCheck);
    if (m_uiStatus == LIVE_GUI_STEP_PLAY_RECORD_STOP || waiting)
        return;
    if (status == 0) {
        m_sdPopupSkipCheck = 0;
        return;
    }

    LIVE_TRACE(" - sdStatus is not normal(%d)!\n", status);
    LIVE_TRACE(" - m_overwriteInf(%d), m_overwriteEvt(%d), m_overwriteUsr(%d), GetAutoParkValue(%d), eventStatus(%d)\n",
               !m_keepsDrive, !m_keepsEvents, !m_keepsManual, GetAutoParkValue(), Hub().eventStatus);
    m_overwrite_update_ok = true;
    if (!(status & SD_FULL_DRIVE) && status == m_sdStatus && statusParam == kStillFull)
        return AppDebug(kLogInfo, "Skip overwrite ui sequence because of same status.\n");

    if (IsDriving() && statusParam != kIgnitionOffHeld)
        WarnWhileDriving(status, statusParam);
    else
        WarnAroundParking(status, statusParam);
    m_sdStatus = m_sdPopupSkipCheck = status;
    m_statusParam = statusParam;
}

void CRecording::WarnWhileDriving(int status, int statusParam) {
    LIVE_TRACE(" - m_recordMode(%d), statusParam(%d), m_overwritePopupWaiting(%d), eventStatus(%d), recordStatus(%d)\n",
               m_recordMode, statusParam, m_overwritePopupWaiting, Hub().eventStatus, Hub().recordStatus);
    const bool known = status == m_sdPopupSkipCheck;
    if (known && m_overwritePopupWaiting)
        return LIVE_TRACE(" - popup is being displaied. so skip this. m_overwritePopupWaiting(%d)\n",
                          m_overwritePopupWaiting);
    if (known && !(status & SD_FULL_DRIVE) && Hub().recordStatus == RECORD_STATUS_STOPPED) {
        LIVE_TRACE(" - skip this event.\n");
        return DrawStatusBar(true);
    }
    if (IsTimerStart(GUI_TIMER_ID_SD_NOTI_DELAY) || IsWaitingForController())
        return;

    LIVE_TRACE(" - popup display\n");
    WarnDriver();
    GuiPause(kWarningPause);
}

// Until a key is pressed, whatever the screen showed.
void CRecording::WarnDriver() {
    DisplayOnForPopup();
    m_uiStatus = LIVE_GUI_STEP_LIVE;
    StopOverwriteWarningStart(false);
    KillTimer(GUI_TIMER_ID_DATETIME);
    m_overwritePopupWaiting = true;
    GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_AUDIO_OUT);
}

void CRecording::WarnAroundParking(int status, int statusParam) {
    LIVE_TRACE(" - m_recordMode(%d), statusParam(%d), m_overwritePopupWaiting(%d), eventStatus(%d)\n", m_recordMode,
               statusParam, m_overwritePopupWaiting, Hub().eventStatus);
    if (statusParam != kIgnitionOffHeld && m_overwritePopupWaiting)
        return LIVE_TRACE(" - popup is being desplaied. so skip this. m_overwritePopupWaiting(%d)\n",
                          m_overwritePopupWaiting);

    m_overwritePopupWaiting = true;
    KillTimers({GUI_TIMER_ID_DATETIME, GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_SD_NOTI_TIMEOUT});
    ParkEventPopupClose(kThenNothing);
    LIVE_TRACE(" - %s\n", m_uiStatus == LIVE_GUI_STEP_LCD_OFF ? "DisplayOn" : "TempAutoLCDOffRefresh");
    WakeForPopup();
    LIVE_TRACE(" - sdStatus(%d)\n", status);

    if (statusParam == kIgnitionOffHeld) {
        HoldCardFullWarning(kIgnitionOffPause);
        ReleaseIgnitionOff();
    } else if (status & SD_FULL_PARK_EVENT) {
        HoldCardFullWarning(kWarningPause);
        m_overwritePopupWaiting = false;
    }
}

// The controller takes no keys and no events meanwhile.
void CRecording::HoldCardFullWarning(board::Duration time) {
    StopOverwriteWarningStart(false);
    GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_AUDIO_OUT);
    GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_POPUP_VIEW_ON);
    GuiPause(time);
    GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_POPUP_VIEW_OFF);
}

// When the camera can still park, only without events, the driver gets more time to read that.
void CRecording::ReleaseIgnitionOff() {
    const int parkStatus = CheckOverwriteSdStatus(Hub().fileCount, RECORD_MODE_PARK);
    LIVE_TRACE(" - sdStatus(%d)\n", parkStatus);
    if (parkStatus & (SD_FULL_DRIVE | SD_FULL_EVENT)) {
        LIVE_TRACE(" - GUI_MSG_ID_UI_BATTERY_ACC_OUT(statusParam(%d))\n", kIgnitionOffHeld);
        GuiSendUiMessage(GUI_MSG_ID_UI_BATTERY_ACC_OUT);
    } else if (parkStatus & SD_FULL_PARK_EVENT) {
        StartTimer(GUI_TIMER_ID_SD_NOTI_TIMEOUT, kUserTime);
        StartTimer(GUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT, m_autoLcdOff.time);
    }
}

void CRecording::WarnAndWaitForUser() {
    m_overwritePopupWaiting = true;
    m_uiStatus = LIVE_GUI_STEP_LIVE;
    StopOverwriteWarningStart(true);
    GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_AUDIO_OUT);
    KillTimer(GUI_TIMER_ID_LIVEMENU_OFF);
    StartTimer(GUI_TIMER_ID_SD_NOTI_TIMEOUT, kUserTime);
}

void CRecording::ClearOverwritePopupWaiting() {
    KillTimer(GUI_TIMER_ID_SD_NOTI_TIMEOUT);
    m_overwritePopupWaiting = false;
    LIVE_TRACE(" - m_statusParam(%d), m_recordMode(%d)\n", m_statusParam, m_recordMode);
    if (m_statusParam == kIgnitionOffHeld) {
        LIVE_TRACE(" - send GUI_MSG_ID_UI_BATTERY_ACC_OUT\n");
        GuiSendUiMessage(GUI_MSG_ID_UI_BATTERY_ACC_OUT);
    } else if (IsDriving()) {
        LIVE_TRACE(" - LiveMenuOn(0)\n");
        LiveMenuOn();
    } else {
        LIVE_TRACE(" - DisplayOff()\n");
        DisplayOff();
    }
}

void CRecording::OnEventRefused() {
    const bool full = (m_OverWriteEventType == EVENT_STATUS_GSENSOR && IsFull(OVERWRITE_EVENT)) ||
                      (m_OverWriteEventType == EVENT_STATUS_MANUAL && IsFull(OVERWRITE_MANUAL));
    if (!KeepsEvents() || !full)
        return LiveMenuOn();
    m_uiStatus = LIVE_GUI_STEP_LIVE;
    StopOverwriteWarningStart(true);
}

// The report on the park period has had the screen until now.
void CRecording::OnDelayedCardCheck() {
    KillTimer(GUI_TIMER_ID_SD_NOTI_DELAY);
    if (CardStatus() != 0)
        WarnDriver();
}

void CRecording::StopOverwriteWarningStart(bool keepMenu) {
    const bool free = m_uiStatus == LIVE_GUI_STEP_LIVE || m_uiStatus == LIVE_GUI_STEP_LIVEMENU ||
                      m_uiStatus == LIVE_GUI_STEP_SCREEN_SAVER ||
                      m_uiStatus == LIVE_GUI_STEP_STOP_OVERWRITE_WARNING_NOTI;
    if (IsDriving() && !free)
        return AppDebug(kLogError, "Stop_overwrite Warning display is skip. display mode is live.(%d)\n", m_uiStatus);

    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        DisplayOn(kSwitchOnly);
    if (!keepMenu && m_menuAlwaysOn)
        LiveMenuOff();
    SystemNotificationStop(kThenNothing);
    ParkEventNoticeStop(kThenNothing);
    m_stopOverwriteTicks = 0;
    m_uiStatus = LIVE_GUI_STEP_STOP_OVERWRITE_WARNING_NOTI;
    GuiComDrawStopOverwriteWarning(CardStatus() & SD_FULL_DRIVE);
    Update();
}

void CRecording::StopOverwriteWarningStop(Then then) {
    KillTimer(GUI_TIMER_ID_STOP_OVERWRITE_WARNING_NOTI);
    m_stopOverwriteTicks = 0;
    AppDebug(kLogInfo, "Stop_overwrite Warning is already stopped.type:%d\n", then);
    Return(then);
}

void CRecording::OnStopOverwriteTick() {
    if (m_uiStatus != LIVE_GUI_STEP_STOP_OVERWRITE_WARNING_NOTI || m_stopOverwriteTicks++ < kMostWarningTicks)
        return;
    AppDebug(kLogError, "Stop_overwrite Warning is too long.(What?) GUI stop.\n");
    StopOverwriteWarningStop(kThenRest);
    m_uiStatus = LIVE_GUI_STEP_LIVE;
}

void CRecording::ParkStopOverwriteCheck() {
    if (IsDriving() || !KeepsEvents() ||
        !(IsFull(OVERWRITE_EVENT) || IsFull(OVERWRITE_MANUAL) || IsFull(OVERWRITE_DRIVE)))
        return;
    m_uiStatus = LIVE_GUI_STEP_LIVE;
    StopOverwriteWarningStart(true);
    GuiSendUiMessage(GUI_MSG_ID_UI_OVERWRITE_AUDIO_OUT);
}

void CRecording::ParkEventOverwriteCheck() {
    if (GetParkEventType() == PARK_TYPE_MOTION && (IsFull(OVERWRITE_EVENT) || IsFull(OVERWRITE_MANUAL)))
        ParkStopOverwriteCheck();
}
