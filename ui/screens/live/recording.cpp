// The start and the end of the live view, and the pages that it moves between.
#include "ui/screens/live/recording.h"

#include "platform/settings/pip.h"
#include "ui/core/switching.h"

namespace {

constexpr auto kLiveMenuTime = 10s;
constexpr auto kParkLcdOnDelay = 2s;
constexpr auto kCardCheckDelay = 5s;

}  // namespace

CRecording::CRecording() : CApplicationBase(GUI_APP_ID_RECORDING, "Recording App", "BB_DEBUG_RECORDING") {}

void CRecording::KillTimers(std::initializer_list<GuiTimerId> timers) {
    for (const GuiTimerId timer : timers)
        KillTimer(timer);
}

bool CRecording::IsWaitingForController() const {
    return m_uiStatus >= LIVE_GUI_STEP_FORMAT_WAIT && m_uiStatus <= LIVE_GUI_STEP_TOUCH_RECORD_STOP;
}

void CRecording::Reload(int loadType, int) {
    Start(loadType >= kLiveLoadMainMenu);
    m_exit = false;
}

void CRecording::Exit() {
    CApplicationBase::Exit();
    KillTimers({GUI_TIMER_ID_DATETIME, GUI_TIMER_ID_WARNING_NOTI, GUI_TIMER_ID_STOP_OVERWRITE_WARNING_NOTI,
                GUI_TIMER_ID_PARK_EVENT_NOTI, GUI_TIMER_ID_SYSTEM_NOTI, GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_LCD_OFF,
                GUI_TIMER_ID_MAINMENU_EXIT, GUI_TIMER_ID_SYSINFO_EXIT, GUI_TIMER_ID_SD_NOTI_TIMEOUT,
                GUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT, GUI_TIMER_ID_PARK_EVENT_POPUP_TIMEOUT,
                GUI_TIMER_ID_PARK_EVENT_ALARM_TIMEOUT, GUI_TIMER_ID_KEY_BLOCK, GUI_TIMER_ID_LCD_ON_DELAY,
                GUI_TIMER_ID_SD_NOTI_DELAY});
    m_overwritePopupWaiting = false;
    m_parkAlarmCount = 0;
    for (GuiWindow* window : {&m_mainWnd, &m_menuWnd, &m_formatWnd, &m_popupWnd})
        window->reset();
}

void CRecording::Start(bool menuOn) {
    AppDebug(kLogInfo, "Start. menuOn:%d, startLive:%d\n", menuOn, m_startLive);
    AppDebug(kLogInfo, "Init\n");
    m_mainWnd = LiveMainUi();
    m_uiStatus = LIVE_GUI_STEP_LIVE;
    TakeControllerState();

    KillTimers({GUI_TIMER_ID_WARNING_NOTI, GUI_TIMER_ID_STOP_OVERWRITE_WARNING_NOTI, GUI_TIMER_ID_PARK_EVENT_NOTI,
                GUI_TIMER_ID_SYSTEM_NOTI, GUI_TIMER_ID_SYSINFO_EXIT, GUI_TIMER_ID_SD_NOTI_TIMEOUT,
                GUI_TIMER_ID_AUTO_LCD_OFF_TIMEOUT});
    m_modeChanging = m_snapshotActive = m_stopFromAdasMenu = m_reversing = false;
    m_adasWarning = GUI_MSG_ID_NONE;
    m_adasWarningTicks = m_stopOverwriteTicks = m_statusParam = 0;

    LoadLcdOffTime();
    ChooseAutoLcdOff();
    m_menuAlwaysOn = GetMenuAlwaysOnValue();
    m_liveMenuOffTime = m_menuAlwaysOn ? m_lcdOffTime : kLiveMenuTime;

    if (m_startLive == START_LIVE_NONE) {
        m_saverInUse = SCREEN_SAVER_CLOCK;
        StartLiveChangeRequest(StartLiveFromPipType());
    }
    AppDebug(kLogInfo, "Start - %s(Gps:%d,Ch:%d,Saver:%d,LcdOff:%d,PIP:%d,PIPPos:%d,MIC:%d,lcdOn:%d,rearChanged:%d)\n",
             ModeName(m_recordMode), Hub().gpsStatus, m_rearConnect, m_screenSaverType,
             static_cast<int>(m_lcdOffTime.count()), m_pipType, m_pipPosition, m_voiceRecord, m_lcdOn,
             Hub().rearChanged);
    AppDebug(kLogInfo, "When recording app is staterd, Request lcd on. ------> LCD On Request.\n");
    GuiSetExitSleep(false);

    if (IsDriving())
        StartInDrive(menuOn);
    else
        StartInPark(menuOn);
    m_parkStartSleep = false;
}

void CRecording::TakeControllerState() {
    const DashHubInfo& hub = Hub();
    m_recordMode = hub.recordMode == RECORD_MODE_DRIVE ? RECORD_MODE_DRIVE : RECORD_MODE_PARK;
    m_rearConnect = hub.rearConnect;
    m_rearNum = hub.rearNum;
    m_lcdOn = hub.lcdOn;
    m_eventStatus = EVENT_STATUS_NONE;
    m_recordIcon = IsLiveOnly() ? RecordIcon::Stopped : IconOfEventStatus();

    m_voiceRecord = GetVoiceRecordValue();
    m_pipType = GetPIPTypeValue(m_rearNum);
    m_pipPosition = GetPIPPosValue();
    m_fishEye = GetFishEyeViewMode();
    m_frontIndex = GetFishEyeViewFrontIndex();
    m_keepsDrive = !GetOverWriteValue(OVERWRITE_DRIVE);
    m_keepsEvents = !GetOverWriteValue(OVERWRITE_EVENT);
    m_keepsManual = !GetOverWriteValue(OVERWRITE_MANUAL);
}

void CRecording::StartInPark(bool menuOn) {
    m_parkNoticeDone = false;
    if (menuOn)
        MainMenuOn();
    else if (m_parkStartSleep)
        DisplayOff();
    else
        LiveMenuOn();

    if (!GetAutoParkValue() || GetParkEventType() > PARK_TYPE_TIMELAPSE)
        return;
    if (Hub().firstParkStart == 0)
        StartTimer(GUI_TIMER_ID_LCD_ON_DELAY, kParkLcdOnDelay);
    else
        GuiSendUiMessage(GUI_MSG_ID_UI_LCD_ON_REQUEST);
}

void CRecording::StartInDrive(bool menuOn) {
    const DashHubInfo& hub = Hub();
    if (!m_parkNoticeDone && GetParkEventNotiTypeValue() && hub.recordStatus == RECORD_STATUS_RECORDING) {
        StartAfterPark(menuOn);
    } else {
        AppDebug(kLogInfo, "Drive. Park Done = 1(%d). G:%d,M%d,DB:%d,Rear:%d,Live:%d\n", m_parkNoticeDone,
                 hub.parkGsensorEventNum, hub.parkMotionEventNum, GetParkEventNotiTypeValue(), m_rearConnect,
                 m_startLive);
        LIVE_TRACE(" - m_recordMode(%d), m_uiStatus(%d), m_overwrite_update_ok(%d), recordStatus(%d)\n", m_recordMode,
                   m_uiStatus, m_overwrite_update_ok, hub.recordStatus);
        if (m_overwrite_update_ok && CardStatus() != 0) {
            LIVE_TRACE(" - sd card is unnormal.(m_recordMode:%d)\n", m_recordMode);
            m_sdStatus = 0;
        } else {
            LIVE_TRACE(" - sd card is normal. LiveMenuOn(0)\n");
            m_overwritePopupWaiting = false;
        }
        // A full card stops the recording, and the warning that says so stays over the picture that follows.
        if (!m_overwritePopupWaiting)
            ShowFirstPage(menuOn);
    }
    GuiSendUiMessage(GUI_MSG_ID_UI_LCD_ON_REQUEST);
}

void CRecording::StartAfterPark(bool menuOn) {
    const int impacts = Hub().parkGsensorEventNum, motions = Hub().parkMotionEventNum;
    m_parkNoticeDone = true;
    GuiSendUiMessage(GUI_MSG_ID_UI_PARK_EVENT_INFO_NOTI_CLEAR);
    if (impacts <= 0 && motions <= 0)
        return ShowFirstPage(menuOn);

    ParkEventNotification();
    LogRequest("Park Event Notification Request(G:%d, M:%d).", impacts, motions);
    GuiSendUiMessage(GUI_MSG_ID_UI_PARK_EVENT_NOTIFICATION, impacts, motions);
    StartTimer(GUI_TIMER_ID_SD_NOTI_DELAY, kCardCheckDelay);
}

void CRecording::ShowFirstPage(bool menuOn) {
    if (m_startLive == START_LIVE_SAVER) {
        m_saverInUse = SCREEN_SAVER_CLOCK;
        RestOnScreenSaver();
    } else if (menuOn) {
        MainMenuOn();
    } else {
        LiveMenuOn();
    }
}

void CRecording::PreviewOn(bool update) {
    GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_PREVIEW_ON);
    GuiComDrawPreviewArea(true, update);
}

void CRecording::RedrawLive() {
    DrawStatusBar(false);
    DrawLiveInfoLine(false);
    Update();
}

void CRecording::LiveMenuOn(Timers timers) {
    PreviewOn(false);
    RedrawLive();
    m_mainWnd = LiveMainUi();
    m_liveMenuShown = true;
    if (timers == Timers::Restart) {
        StartTimer(GUI_TIMER_ID_DATETIME, kClockTick);
        RestartLiveMenuTimer();
        KillTimers({GUI_TIMER_ID_MAINMENU_EXIT, GUI_TIMER_ID_LCD_OFF, GUI_TIMER_ID_SYSINFO_EXIT});
    }

    if (!IsLiveOnly())
        m_uiStatus = LIVE_GUI_STEP_LIVEMENU;
    else
        m_uiStatus = Hub().sdStatus == SD_STATUS_READY ? LIVE_GUI_STEP_LIVE : LIVE_GUI_STEP_LIVE_ONLY;
}

void CRecording::LiveMenuOff() {
    PreviewOn(false);
    RedrawLive();
    m_liveMenuShown = false;
    KillTimers({GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_MAINMENU_EXIT});
    LcdOffTimerRefresh();
    DrawRecordIcon();
    m_uiStatus = LIVE_GUI_STEP_LIVE;
}

void CRecording::Return(Then then) {
    if (then == kThenLiveMenu || (then == kThenRest && m_menuAlwaysOn))
        LiveMenuOn();
    else if (then == kThenRest)
        LiveMenuOff();
}

void CRecording::OpenMenu(GuiWindow& slot, GuiWindow window, LiveStep step) {
    KillTimers({GUI_TIMER_ID_DATETIME, GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_LCD_OFF, GUI_TIMER_ID_MAINMENU_EXIT});
    StartTimer(step == LIVE_GUI_STEP_SYSINFO ? GUI_TIMER_ID_SYSINFO_EXIT : GUI_TIMER_ID_MAINMENU_EXIT, kMenuTime);
    ShowWindow(slot, std::move(window));
    m_uiStatus = step;
}

// This model's keys do without these four menus, so their windows hold only the way back.

void CRecording::MainMenuOn() { OpenMenu(m_menuWnd, DummyUi(MAINMENU_ID_RETURN), LIVE_GUI_STEP_MAINMENU); }

void CRecording::WarningMenuOn() {
    OpenMenu(m_menuWnd, DummyUi(SETTING_WARNING_VALUE_ID_LIVE), LIVE_GUI_STEP_WARNING_MENU);
}

void CRecording::SystemInfoOn() { OpenMenu(m_menuWnd, DummyUi(SETTING_SYS_INFO_ID_BACK), LIVE_GUI_STEP_SYSINFO); }

void CRecording::LiveOffSettingOn() {
    KillTimers({GUI_TIMER_ID_DATETIME, GUI_TIMER_ID_LIVEMENU_OFF});
    ShowWindow(m_menuWnd, DummyUi(MAINMENU_ID_RETURN));
    m_uiStatus = LIVE_GUI_STEP_LIVEOFF_SETTING;
}
