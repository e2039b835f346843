// What the controller reports, and the two bars that show it.
#include "ui/screens/live/recording.h"

void CRecording::onUserEvent(const GuiUserEvent& event) {
    m_modeChanging = false;
    if (event.id != GUI_MSG_ID_UI_ALL_FILE_DATA)
        AppDebug(kLogInfo, "USER event : %s. status:%d, on:%d\n", GuiMsgName(event.id), m_uiStatus, m_liveMenuShown);

    switch (event.id) {
    case GUI_MSG_ID_UI_RECORD_DRIVE_START: return LogRequest("%s Started.", ModeName(RECORD_MODE_DRIVE));
    case GUI_MSG_ID_UI_RECORD_PARK_START: return LogRequest("%s Started.", ModeName(RECORD_MODE_PARK));
    case GUI_MSG_ID_UI_RECORD_DRIVE_STOP: return RecordStopped(RECORD_MODE_DRIVE);
    case GUI_MSG_ID_UI_RECORD_PARK_STOP: return RecordStopped(RECORD_MODE_PARK);
    case GUI_MSG_ID_UI_RECORD_LIVE_START: return Start(false);
    case GUI_MSG_ID_UI_RECORD_LIVE_STOP: return LiveStopped();
    case GUI_MSG_ID_UI_RECORD_MODE_CHANGE:
        m_modeChanging = true;
        SystemNotificationStop(kThenNothing);
        return ParkEventNoticeStop(kThenRest);

    case GUI_MSG_ID_UI_EVENT_GSENSOR_START: return EventStart(LiveEvent::Gsensor);
    case GUI_MSG_ID_UI_EVENT_GSENSOR_END: return EventEnd(LiveEvent::Gsensor);
    case GUI_MSG_ID_UI_EVENT_MOTION_START: return EventStart(LiveEvent::Motion);
    case GUI_MSG_ID_UI_EVENT_MOTION_END: return EventEnd(LiveEvent::Motion);
    case GUI_MSG_ID_UI_EVENT_MANUAL_START: return EventStart(LiveEvent::Manual);
    case GUI_MSG_ID_UI_EVENT_MANUAL_END: return EventEnd(LiveEvent::Manual);
    case GUI_MSG_ID_UI_EVENT_SNAPSHOT_START: return EventStart(LiveEvent::Snapshot);
    case GUI_MSG_ID_UI_EVENT_SNAPSHOT_END: return EventEnd(LiveEvent::Snapshot);
    case GUI_MSG_ID_UI_EVENT_RCWS_START: return EventStart(LiveEvent::RearCollision);
    case GUI_MSG_ID_UI_EVENT_RCWS_END: return EventEnd(LiveEvent::RearCollision);

    case GUI_MSG_ID_UI_DRIVE_EVENT_GSENSOR_POPUP: return OnDriveEvent(EVENT_STATUS_GSENSOR);
    case GUI_MSG_ID_UI_DRIVE_EVENT_MANUAL_POPUP: return OnDriveEvent(EVENT_STATUS_MANUAL);
    case GUI_MSG_ID_UI_PARK_EVENT_MOTION_POPUP: return OnParkEvent(kParkMotion);
    case GUI_MSG_ID_UI_PARK_EVENT_GSENSOR_POPUP: return OnParkEvent(kParkImpact);
    case GUI_MSG_ID_UI_PARK_EVENT_OPTION_SENSOR_POPUP: return OnParkEvent(kParkRadar);

    case GUI_MSG_ID_UI_EVENT_LDWS_LEFT:
    case GUI_MSG_ID_UI_EVENT_LDWS_RIGHT:
    case GUI_MSG_ID_UI_EVENT_FCWS:
    case GUI_MSG_ID_UI_EVENT_STOP_GO:
    case GUI_MSG_ID_UI_EVENT_RCWS:
    case GUI_MSG_ID_UI_EVENT_SIGNAL:
        AppDebug(kLogInfo, "USER event : GUI_MSG_ID_UI_EVENT_ADAS(%d)\n", event.id);
        return AdasWarningStart(event.id);
    case GUI_MSG_ID_UI_EVENT_LDWS_END:
    case GUI_MSG_ID_UI_EVENT_FCWS_END:
    case GUI_MSG_ID_UI_EVENT_STOP_GO_END:
    case GUI_MSG_ID_UI_EVENT_RCWS_WARNING_END:
    case GUI_MSG_ID_UI_EVENT_SIGNAL_END:
        AppDebug(kLogInfo, "USER event : GUI_MSG_ID_UI_EVENT_ADAS END(%d)\n", event.id);
        return AdasWarningStop(kThenRest);

    case GUI_MSG_ID_UI_ALL_FILE_DATA:
        AppDebug(kLogInfo, "USER event : GUI_MSG_ID_UI_ALL_FILE_DATA. status:%d, on:%d m_is_stop_overwrite_noti(%d)\n",
                 m_uiStatus, m_liveMenuShown, m_overwritePopupWaiting);
        return OverWrite_Main(event.param1);
    case GUI_MSG_ID_UI_STOP_OVERWRITE_NOTI: DrawStatusBar(false); return StopOverwriteWarningStart(false);
    case GUI_MSG_ID_UI_OVERWRITE_NOTI: return OnEventRefused();

    case GUI_MSG_ID_UI_GPS_CONNECT: return OnGpsStatus(GPS_STATUS_CONNECTED);
    case GUI_MSG_ID_UI_GPS_DISCONNECT: return OnGpsStatus(GPS_STATUS_NONE);
    case GUI_MSG_ID_UI_GPS_RECEIVE_OK: return OnGpsStatus(GPS_STATUS_RECEIVING);

    case GUI_MSG_ID_UI_TEMP_CLEAR: return OnCooledDown();
    case GUI_MSG_ID_UI_TEMP_LCD_OFF: return OnTooHotForLcd();
    case GUI_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE:
    case GUI_MSG_ID_UI_TEMP_AUTO_LCD_OFF_DISABLE: return OnAutoLcdOffSwitch(event.id);
    case GUI_MSG_ID_UI_LCD_ON_REFLASH:
        if (m_autoLcdOff.running)
            TempAutoLCDOffRefresh();
        return;
    case GUI_MSG_ID_UI_LCD_ON_OFF_TEST:
        if (!m_autoLcdOff.lit)
            TempAutoLCDOffRefresh();
        return;
    case GUI_MSG_ID_UI_TOUCH_TIME_UPDATE:
        if (m_lcdOffTime > 0s)
            StartTimer(GUI_TIMER_ID_LCD_OFF, m_lcdOffTime);
        return;

    case GUI_MSG_ID_UI_REAR_GEAR_ON: return DisplayRearGearStatus();
    case GUI_MSG_ID_UI_REAR_GEAR_OFF: return DisapearRearGearStatus();
    case GUI_MSG_ID_UI_RE_CALIBRATION: return TouchRecordStop();
    case GUI_MSG_ID_UI_MENU_ON: return MainMenuOn();
    case GUI_MSG_ID_UI_FRONT_SENSOR_ERROR:
    case GUI_MSG_ID_UI_REAR_SENSOR_ERROR:
    case GUI_MSG_ID_UI_NO_REAR_CAMERA: return SystemNotificationStart(event.id);

    case GUI_MSG_ID_UI_SD_INSERT:
    case GUI_MSG_ID_UI_SD_REMOVE:
    case GUI_MSG_ID_UI_TEMP_POWER_OFF:
    case GUI_MSG_ID_UI_BATTERY_LOW_VOLTAGE:
    case GUI_MSG_ID_UI_GPS_TIME_SYNC:
    case GUI_MSG_ID_UI_GPS_ACTIVATE: return;
    default: return CApplicationBase::onUserEvent(event);
    }
}

void CRecording::DrawStatusBar(bool update) {
    const bool driveStopped =
        m_overwrite_update_ok && KeepsEvents() && m_recordIcon == RecordIcon::Drive && IsFull(OVERWRITE_DRIVE);
    const bool counted = m_overwrite_update_ok && Hub().sdReady;
    GuiComDrawStatusBar({.record = driveStopped ? RecordIcon::FolderFull : m_recordIcon,
                         .voiceRecord = m_voiceRecord,
                         .rearConnect = m_rearConnect != 0,
                         .gps = Hub().gpsStatus,
                         .driveFull = counted && IsFull(OVERWRITE_DRIVE),
                         .eventFull = counted && IsFull(OVERWRITE_EVENT),
                         .manualFull = counted && IsFull(OVERWRITE_MANUAL)},
                        update);
}

void CRecording::DrawLiveInfoLine(bool update) { GuiComDrawInfoLine(Hub(), m_pipType, update); }

void CRecording::DrawRecordIcon() {
    const auto folderIsFull = [this] {
        switch (m_recordIcon) {
        case RecordIcon::Drive: return IsDriving() && IsFull(OVERWRITE_DRIVE);
        case RecordIcon::DriveImpact:
        case RecordIcon::ParkImpact: return IsFull(OVERWRITE_EVENT);
        case RecordIcon::Manual: return IsFull(OVERWRITE_MANUAL);
        default: return false;
        }
    };
    GuiComDrawRecordIcon(KeepsEvents() && folderIsFull() ? RecordIcon::FolderFull : m_recordIcon, true);
}

// Where the bar is not on the screen, the icon comes with it the next time.
void CRecording::OnGpsStatus(GpsStatus status) {
    switch (m_uiStatus) {
    case LIVE_GUI_STEP_LIVE:
    case LIVE_GUI_STEP_LIVEMENU:
    case LIVE_GUI_STEP_LIVE_ONLY:
    case LIVE_GUI_STEP_WARNING_NOTI:
    case LIVE_GUI_STEP_LIVEMENU_WARNING_NOTI:
        if (!m_overwritePopupWaiting)
            GuiComDrawGpsIcon(status, true);
        break;
    default: break;
    }
}

RecordIcon CRecording::IconOfEventStatus() const {
    switch (m_eventStatus) {
    case EVENT_STATUS_GSENSOR: return IsDriving() ? RecordIcon::DriveImpact : RecordIcon::ParkImpact;
    case EVENT_STATUS_MOTION: return RecordIcon::Motion;
    case EVENT_STATUS_MANUAL: return RecordIcon::Manual;
    default: return IsDriving() ? RecordIcon::Drive : RecordIcon::Park;
    }
}

void CRecording::EventStart(LiveEvent event) {
    switch (event) {
    case LiveEvent::Gsensor:
    case LiveEvent::RearCollision: m_eventStatus = EVENT_STATUS_GSENSOR; break;
    case LiveEvent::Motion: m_eventStatus = EVENT_STATUS_MOTION; break;
    case LiveEvent::Manual: m_eventStatus = EVENT_STATUS_MANUAL; break;
    case LiveEvent::Snapshot: m_snapshotActive = true; break;
    }
    if (event == LiveEvent::RearCollision)
        return ShowRecordIcon(RecordIcon::RearCollision);
    LogEvent(event, "Started");
    ShowRecordIcon(event == LiveEvent::Snapshot ? RecordIcon::Snapshot : IconOfEventStatus());
}

void CRecording::EventEnd(LiveEvent event) {
    if (event == LiveEvent::Snapshot)
        m_snapshotActive = false;
    else
        m_eventStatus = EVENT_STATUS_NONE;
    LogEvent(event, "Stopped");
    ShowRecordIcon(IconOfEventStatus());
}

void CRecording::ShowRecordIcon(RecordIcon icon) {
    m_recordIcon = icon;
    if (m_uiStatus == LIVE_GUI_STEP_LIVE || m_uiStatus == LIVE_GUI_STEP_LIVEMENU)
        DrawRecordIcon();
}

const char* CRecording::EventName(LiveEvent event) const {
    const char* names[] = {IsDriving() ? "DRIVE GSENSOR" : "PARK GSENSOR", "MOTION", "MANUAL", "SNAPSHOT", "RCWS SAVE"};
    return names[static_cast<int>(event)];
}

void CRecording::LogEvent(LiveEvent event, const char* change) const {
    AppDebug(kLogInfo, "%s(ui:%d, menu:%d) ------> %s %s.\n", GetName(), m_uiStatus, m_liveMenuShown, EventName(event),
             change);
}
