// When the panel is lit. It goes dark in two ways: as a step of its own, and by the automatic LCD-off, which only asks
// the controller to switch it and leaves the step alone.
#include "ui/screens/live/recording.h"

namespace {

// Switches the panel between lit and dark, and keeps two kinds of darkness apart: the LCD_OFF step
// in m_uiStatus, and m_autoLcdOff.lit being false while the step stays as it was. DisplayOff and
// DisplayOn work on the first, and their request argument says whether to draw, to message the
// controller, or both. ChooseAutoLcdOff arms a countdown for the second, TempAutoLCDOff darkens
// the panel, and TempAutoLCDOffRefresh lights it and counts afresh. LoadLcdOffTime must run before
// ChooseAutoLcdOff, which reads m_lcdOffTime and may zero it.
constexpr auto kHotLcdTime = 30s;

}  // namespace

void CRecording::DisplayOff(Lcd request) {
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        return AppDebug(kLogInfo, "%s ~~~~~~> Already LCD Off. Request(%d) is cancel.\n", GetName(), request);

    GuiComDrawPreviewArea(false, true);
    KillTimers({GUI_TIMER_ID_DATETIME, GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_MAINMENU_EXIT, GUI_TIMER_ID_LCD_OFF});
    // With kDrawOnly the controller has switched the panel itself, as in OnTooHotForLcd, so no
    // message goes out. The step still changes below, which lets a later DisplayOn pass its own
    // guard.
    if (request == kDrawOnly) {
        AppDebug(kLogInfo, "%s ======> LCD Off Request skip(%d).\n", GetName(), request);
    } else {
        LogRequest("LCD Off Request(%d).", request);
        GuiSendUiMessage(GUI_MSG_ID_UI_LCD_OFF_REQUEST);
    }
    GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_PREVIEW_OFF);
    m_uiStatus = LIVE_GUI_STEP_LCD_OFF;
}

void CRecording::DisplayOn(Lcd request) {
    if (m_uiStatus != LIVE_GUI_STEP_LCD_OFF)
        return AppDebug(kLogInfo, "%s ~~~~~~> Already LCD On. Request(%d) is cancel.\n", GetName(), request);

    // kSwitchOnly leaves the drawing to the caller: both rear gear methods follow it with
    // LiveMenuOff. The step is not written in this method.
    if (request != kSwitchOnly)
        LiveMenuOn();
    if (request == kDrawOnly)
        return AppDebug(kLogInfo, "%s ======> LCD On Request skip(%d).\n", GetName(), request);
    LogRequest("%sLCD On Request(%d).", request == kSwitchOnly ? "Only " : "", request);
    GuiSendUiMessage(GUI_MSG_ID_UI_LCD_ON_REQUEST);
}

void CRecording::DisplayOnForPopup() {
    if (m_autoLcdOff.running) {
        if (!m_autoLcdOff.lit)
            LiveMenuOn();
        TempAutoLCDOffRefresh();
    }
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        DisplayOn(kDrawAndSwitch);
}

void CRecording::LoadLcdOffTime() {
    m_lcdOffTime = m_savedLcdOffTime = m_lcdOn ? 0ms : GetLcdOffTimeDurationValue(m_recordMode);
    m_screenSaverType = GetScreenSaverTypeValue();
}

// It serves a hot panel that would otherwise stay lit, and the user's own time when there is no screensaver.
void CRecording::ChooseAutoLcdOff() {
    const bool hot = !m_lcdOn && Hub().autoLcdOffEnable;
    const bool saver = m_screenSaverType != SCREEN_SAVER_NONE;
    // A hot panel on the road with a screensaver and 60 s set takes this branch and counts 30 s.
    // When parked with 60 s set it matches neither branch, and m_lcdOffTime keeps its 60 s.
    if (hot && ((IsDriving() && saver) || m_lcdOffTime == 0s)) {
        AppDebug(kLogInfo, "Auto LCD Off Mode 1\n");
        m_autoLcdOff = {.wanted = true, .running = true, .time = kHotLcdTime};
    } else if (!hot && IsDriving() && !saver && m_lcdOffTime > 0s) {
        AppDebug(kLogInfo, "Auto LCD Off Mode 2 \n");
        m_autoLcdOff = {.wanted = true, .bySetting = true, .running = true, .time = m_lcdOffTime};
        // With 60 s set, the countdown gets the 60 s and m_lcdOffTime becomes zero, so the two do
        // not both hold the period. m_savedLcdOffTime keeps it for TempAutoLCDOffRefresh.
        m_lcdOffTime = 0s;
    } else {
        AppDebug(kLogInfo, "Auto LCD Off Mode Skip\n");
        m_autoLcdOff = {};
        return;
    }
    TempAutoLCDOffSetDisplayOff();
}

void CRecording::TempAutoLCDOffSetDisplayOff() {
    AppDebug(kLogInfo, "TempAutoLCDOffSetDisplayOff m_autoLCDOffTimeDuration:%d\n",
             static_cast<int>(m_autoLcdOff.time.count()));
    StartTimer(GUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT, m_autoLcdOff.time);
}

void CRecording::TempAutoLCDOffRefresh() {
    AppDebug(kLogInfo, "TempAutoLCDOffRefresh type:1, autoLCDOff:%d, autoLCDOffStatus:%d, uiStatus:%d\n",
             m_autoLcdOff.running, m_autoLcdOff.lit, m_uiStatus);
    if (!m_autoLcdOff.running)
        return;
    // The exchange gives the old value, so the controller is asked only on the change from dark to
    // lit. A lit panel just has its countdown restarted.
    if (!std::exchange(m_autoLcdOff.lit, true))
        GuiSendUiMessage(GUI_MSG_ID_UI_LCD_ON_REQUEST);

    if (m_autoLcdOff.wanted) {
        // A countdown that began at 30 s goes on with 60 s after a refresh if that is the saved
        // time; a saved zero gives 30 s.
        m_autoLcdOff.time = m_savedLcdOffTime > 0s ? m_savedLcdOffTime : kHotLcdTime;
    } else {
        AppDebug(kLogInfo, "Auto LCD Off Mode Clear\n");
        m_autoLcdOff = {};
    }
    TempAutoLCDOffSetDisplayOff();
}

void CRecording::TempAutoLCDOff() {
    AppDebug(kLogInfo, "TempAutoLCDOff type:0, autoLCDOff:%d, autoLCDOffStatus:%d, uiStatus:%d\n", m_autoLcdOff.running,
             m_autoLcdOff.lit, m_uiStatus);
    KillTimer(GUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT);
    // The timer is killed before this test, so a countdown left over from a cleared state ends
    // here without touching the panel.
    if (!m_autoLcdOff.running)
        return;
    m_autoLcdOff.lit = false;
    GuiSendUiMessage(GUI_MSG_ID_UI_LCD_OFF_REQUEST);
    SystemNotificationStop(kThenNothing);
    AdasWarningStop(kThenNothing);
    ParkEventNoticeStop(kThenNothing);
}

void CRecording::OnAutoLcdOffSwitch(GuiMsgId id) {
    if (m_lcdOn)
        return;
    AppDebug(kLogInfo, "USER event : %s %s\n", GuiMsgName(id), m_autoLcdOff.bySetting ? "cancel" : "set");
    if (m_autoLcdOff.bySetting)
        return;

    // Set before the refresh below, which reads it: false makes it clear m_autoLcdOff.
    m_autoLcdOff.wanted = id == GUI_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE;
    if (m_autoLcdOff.wanted) {
        m_autoLcdOff.running = true;
        m_autoLcdOff.time = kHotLcdTime;
        TempAutoLCDOffSetDisplayOff();
    } else if (m_autoLcdOff.running) {
        if (!m_autoLcdOff.lit)
            LiveMenuOn();
        TempAutoLCDOffRefresh();
    }
}

// The controller has switched the panel off itself, and on again when it has cooled down.
void CRecording::OnTooHotForLcd() {
    if (m_lcdOn)
        return;
    m_screenSaverType = SCREEN_SAVER_NONE;
    // Both copies are written, so leaving reverse gear brings back this time and not the one from
    // before the heat.
    m_lcdOffTime = m_savedLcdOffTime = IsDriving() ? kHotLcdTime : GetLcdOffTimeDurationValue(RECORD_MODE_PARK);
    DisplayOff(kDrawOnly);
}

void CRecording::OnCooledDown() {
    LoadLcdOffTime();
    DisplayOn(kDrawOnly);
}

void CRecording::DisplayRearGearStatus() {
    if (m_rearNum == 0)
        return AppDebug(kLogError, "DisplayRearGearStatus. there is no rear camera.\n");
    GuiSendUiMessage(GUI_MSG_ID_UI_PIP_TYPE_CHANGE, PIP_TYPE_REAR);
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        DisplayOn(kSwitchOnly);
    SystemNotificationStop(kThenNothing);
    AdasWarningStop(kThenNothing);
    StopOverwriteWarningStop(kThenNothing);
    ParkEventNoticeStop(kThenNothing);
    KillTimer(GUI_TIMER_ID_SYSINFO_EXIT);

    m_reversing = true;
    // Zero while the car reverses; DisapearRearGearStatus copies the time back from
    // m_savedLcdOffTime.
    m_lcdOffTime = 0s;
    LiveMenuOff();
    StartTimer(GUI_TIMER_ID_DATETIME, kClockTick);
}

void CRecording::DisapearRearGearStatus() {
    if (m_rearNum == 0)
        return AppDebug(kLogError, "DisapearRearGearStatus. there is no rear camera.\n");
    if (m_uiStatus == LIVE_GUI_STEP_LCD_OFF)
        DisplayOn(kSwitchOnly);
    m_reversing = false;
    m_lcdOffTime = m_savedLcdOffTime;
    LiveMenuOff();
    GuiSendUiMessage(GUI_MSG_ID_UI_PIP_TYPE_CHANGE, m_pipType);
}
