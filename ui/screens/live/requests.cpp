// What the live view asks of the controller. Another screen takes over only when the recording is reported stopped.
#include "common/text.h"
#include "ui/core/switching.h"
#include "ui/screens/live/recording.h"

void CRecording::LogRequest(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    AppDebug(kLogInfo, "%s ------> %s\n", GetName(), FormatV(format, arguments).c_str());
    va_end(arguments);
}

// No timer may end the wait, or the answer would find another step and leave the camera not recording.
void CRecording::WaitForController(LiveStep step) {
    KillTimers({GUI_TIMER_ID_DATETIME, GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_MAINMENU_EXIT, GUI_TIMER_ID_LCD_OFF,
                GUI_TIMER_ID_PARK_EVENT_NOTI, GUI_TIMER_ID_SD_NOTI_DELAY});
    m_uiStatus = step;
}

void CRecording::RecordStopFor(LiveStep step) {
    WaitForController(step);
    ShowWindow(m_popupWnd, PopupRecordStopWait());
    RecordStopRequest();
}

void CRecording::RecordStopRequest() {
    LogRequest("%s Stop Request.(stopType:%d)", ModeName(m_recordMode), m_uiStatus);
    m_sdStatus = 0;
    GuiSendUiMessage(IsDriving() ? GUI_MSG_ID_UI_RECORD_DRIVE_STOP_REQUEST : GUI_MSG_ID_UI_RECORD_PARK_STOP_REQUEST);
}

void CRecording::PlayRecordStop(PlayListType folder) {
    m_playFolder = folder;
    if (!IsLiveOnly())
        return RecordStopFor(LIVE_GUI_STEP_PLAY_RECORD_STOP);
    WaitForController(LIVE_GUI_STEP_PLAY_RECORD_STOP);
    GuiSendUiMessage(GUI_MSG_ID_UI_LIVE_STOP);
}

void CRecording::AdasSettingRecordStop() {
    m_stopFromAdasMenu = true;
    SettingRecordStop();
}

void CRecording::LiveViewSettingRequest() {
    WaitForController(LIVE_GUI_STEP_SETTING_RECORD_STOP);
    GuiSendUiMessage(GUI_MSG_ID_UI_FRONT_LIVE_OFF);
}

void CRecording::LiveRecordStop() {
    m_recordIcon = RecordIcon::Stopped;
    m_uiStatus = LIVE_GUI_STEP_LIVE;
    RecordStopRequest();
}

// The picture has to stop before the recording can start: see LiveStopped().
void CRecording::LiveRecordStart() {
    m_recordIcon = RecordIcon::Drive;
    m_uiStatus = LIVE_GUI_STEP_LIVEMENU;
    GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_START_LIVE_OFF);
}

void CRecording::RecordStopped(RecordMode mode) {
    LogRequest("%s Stopped. (status:%d)", ModeName(mode), m_uiStatus);
    switch (m_uiStatus) {
    case LIVE_GUI_STEP_PLAY_RECORD_STOP:
        ShowWindow(m_popupWnd, PopupPleaseWait());
        GuiSetPlayFolder(m_playFolder);
        return GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
    case LIVE_GUI_STEP_SETTING_RECORD_STOP:
        return m_stopFromAdasMenu ? LogGoToSetting() : GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING);
    case LIVE_GUI_STEP_KS_INTEGRITY_RECORD_STOP: return GoToKSIntegrityFromRecording(KS_CHECK_BOTH);
    case LIVE_GUI_STEP_TOUCH_RECORD_STOP: return GoToCalibration();
    default: return GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_STOP_LIVE_ON);
    }
}

void CRecording::LiveStopped() {
    switch (m_uiStatus) {
    case LIVE_GUI_STEP_LIVEMENU:
        LogRequest("%s Start Request.", ModeName(RECORD_MODE_DRIVE));
        return GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_START_REQUEST);
    case LIVE_GUI_STEP_SETTING_RECORD_STOP: return GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING);
    case LIVE_GUI_STEP_PLAY_RECORD_STOP: return RecordStopped(RECORD_MODE_DRIVE);
    default:
        AppDebug(kLogError, "USER event : GUI_MSG_ID_UI_RECORD_LIVE_STOP, ERROR NO COMMAND(%d)!!!!!!\n", m_uiStatus);
    }
}

// Asked while parked, "park" sends the camera to sleep.
void CRecording::ChangeRecordMode(RecordMode mode) {
    const bool drive = mode == RECORD_MODE_DRIVE;
    if (drive && IsDriving())
        return AppDebug(kLogError, "ChangeRecordMode Error:%d\n", m_recordMode);
    LogRequest("goto %s", drive ? "Drive" : "Park");
    GuiSendUiMessage(drive ? GUI_MSG_ID_UI_GOTO_DRIVE_REQUEST : GUI_MSG_ID_UI_GOTO_PARK_REQUEST);
}

void CRecording::EventRequest(LiveEvent event) {
    // By LiveEvent. A rear collision cannot be asked for.
    constexpr GuiMsgId kRequests[] = {
        GUI_MSG_ID_UI_EVENT_GSENSOR_START_REQUEST, GUI_MSG_ID_UI_EVENT_MOTION_START_REQUEST,
        GUI_MSG_ID_UI_EVENT_MANUAL_START_REQUEST, GUI_MSG_ID_UI_EVENT_SNAPSHOT_START_REQUEST};
    LogRequest("%s Start Request.", EventName(event));
    GuiSendUiMessage(kRequests[static_cast<int>(event)]);
}

void CRecording::SdFormatConfirm() {
    OpenMenu(m_formatWnd, PopupSdFormatConfirm(), LIVE_GUI_STEP_SD_FORMAT);
    LogRequest("SD%d Format Confirm.", m_formatCard);
    GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_START, m_formatCard);
}

void CRecording::SdSelectPopup() { OpenMenu(m_formatWnd, PopupSdSelect(), LIVE_GUI_STEP_SD_FORMAT); }

void CRecording::SdFormatRequest() {
    WaitForController(LIVE_GUI_STEP_FORMAT_WAIT);
    LogRequest("SD%d Format Request.", m_formatCard);
    GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST, m_formatCard);
}

// An entry for one warning leaves the others as they are.
void CRecording::WarningChangeRequest(int entry) {
    constexpr struct {
        int entry;
        SettingId setting;
    } kWarnings[] = {{SETTING_WARNING_VALUE_ID_LDWS, SETTING_ID_ADAS_LDWS},
                     {SETTING_WARNING_VALUE_ID_FCWS, SETTING_ID_ADAS_FCWS},
                     {SETTING_WARNING_VALUE_ID_STOP_GO, SETTING_ID_ADAS_STOP_GO}};
    const bool off = entry == SETTING_WARNING_VALUE_ID_OFF;
    for (const auto& warning : kWarnings)
        if (off || entry == SETTING_WARNING_VALUE_ID_ALL || entry == warning.entry)
            SetAdasTypeValue(warning.setting, !off);
    LiveMenuOn();
    SetSettingUpdate();
    LogRequest("Warning Change Request. : %d", entry);
    GuiSendUiMessage(GUI_MSG_ID_UI_WARNING_SETTING_CHANGE);
}

void CRecording::VoiceRecordChangeRequest(bool on) {
    m_voiceRecord = on;
    SetVoiceRecordValue(on);
    SetSettingUpdate();
    LogRequest("Voice Record Change Request. : %d", GetVoiceRecordValue());
    GuiSendUiMessage(GUI_MSG_ID_UI_VOICE_SETTING_CHANGE);
}

void CRecording::SpeakerVolumeChangeRequest() {
    SetSpeakerVolumeStep();
    SetSettingUpdate();
    LogRequest("Speaker Volume Change Request(volume:%d)", GetSpeakerVolumeSettingValue());
    GuiSendUiMessage(GUI_MSG_ID_UI_SPEAKER_VOLUME_SET_TEST, GetSpeakerVolumeSettingValue());
}

void CRecording::ParkOffChangeRequest(bool off) {
    SetParkOffValue(off);
    SetSettingUpdate();
    LogRequest("ParkOff Change Request. : %d", GetParkOffValue());
    GuiSendUiMessage(GUI_MSG_ID_UI_PARKOFF_CHANGE);
}

void CRecording::WifiOnOffRequest(bool on) {
    LogRequest("Wifi %s Request.", on ? "On" : "Off");
    GuiSendUiMessage(on ? GUI_MSG_ID_UI_WIFI_ON_REQUEST : GUI_MSG_ID_UI_WIFI_OFF_REQUEST);
}

void CRecording::ScreensaverOnOffRequest(bool on) {
    LogRequest("Screensaver %s Request(%d).", on ? "On" : "Off", on);
    GuiSendUiMessage(on ? GUI_MSG_ID_UI_SCREENSAVER_ON_REQUEST : GUI_MSG_ID_UI_SCREENSAVER_OFF_REQUEST);
}
