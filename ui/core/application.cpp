#include "ui/core/application.h"

#include "common/text.h"

namespace {

constexpr GuiMsgId kGeneralNews[] = {
    GUI_MSG_ID_UI_SD_INSERT,          GUI_MSG_ID_UI_SD_REMOVE,
    GUI_MSG_ID_UI_TEMP_CLEAR,         GUI_MSG_ID_UI_TEMP_LCD_OFF,
    GUI_MSG_ID_UI_TEMP_POWER_OFF,     GUI_MSG_ID_UI_BATTERY_LOW_VOLTAGE,
    GUI_MSG_ID_UI_GPS_CONNECT,        GUI_MSG_ID_UI_GPS_DISCONNECT,
    GUI_MSG_ID_UI_GPS_RECEIVE_OK,     GUI_MSG_ID_UI_GPS_TIME_SYNC,
    GUI_MSG_ID_UI_RECORD_DRIVE_START, GUI_MSG_ID_UI_RECORD_DRIVE_STOP,
    GUI_MSG_ID_UI_RECORD_PARK_START,  GUI_MSG_ID_UI_RECORD_PARK_STOP,
    GUI_MSG_ID_UI_EVENT_LDWS_LEFT,    GUI_MSG_ID_UI_EVENT_LDWS_RIGHT,
    GUI_MSG_ID_UI_EVENT_LDWS_END,     GUI_MSG_ID_UI_EVENT_FCWS,
    GUI_MSG_ID_UI_EVENT_FCWS_END,     GUI_MSG_ID_UI_EVENT_STOP_GO,
    GUI_MSG_ID_UI_EVENT_STOP_GO_END,  GUI_MSG_ID_UI_EVENT_GSENSOR_START,
    GUI_MSG_ID_UI_EVENT_GSENSOR_END,  GUI_MSG_ID_UI_EVENT_MOTION_START,
    GUI_MSG_ID_UI_EVENT_MOTION_END,   GUI_MSG_ID_UI_EVENT_MANUAL_START,
    GUI_MSG_ID_UI_EVENT_MANUAL_END,   GUI_MSG_ID_UI_EVENT_SNAPSHOT_START,
    GUI_MSG_ID_UI_EVENT_SNAPSHOT_END,
};

}  // namespace

CApplicationBase::CApplicationBase(int id, const char* name, const char* levelVariable, const std::string& detail)
    : AppDebug(Format("[%s] ", name), levelVariable), m_id(id), m_name(name) {
    AppDebug(kLogInfo, "%s, ID:%d, Dbg:%d%s\n", name, id, AppDebug.level(), detail.c_str());
    AppDebug(kLogInfo, "Init\n");
}

CApplicationBase::~CApplicationBase() { AppDebug(kLogInfo, "~%s\n", GetName()); }

void CApplicationBase::Exit() {
    AppDebug(kLogInfo, "Exit\n");
    m_exit = true;
}

bool CApplicationBase::Accepts(const char* handler) const {
    if (m_exit)
        AppDebug(kLogError, "%s. Already exit. Skip\n", handler);
    return !m_exit;
}

void CApplicationBase::Deliver(const GuiKeyEvent& event) {
    if (Accepts("onKeyEvent"))
        onKeyEvent(event);
}

void CApplicationBase::Deliver(GuiTimerId timer) {
    if (Accepts("onTimerEvent"))
        onTimerEvent(timer);
}

void CApplicationBase::Deliver(const GuiMouseEvent& event) {
    if (Accepts("onMouseEvent"))
        onMouseEvent(event);
}

void CApplicationBase::Deliver(const GuiUserEvent& event) {
    if (Accepts("onUserEvent"))
        onUserEvent(event);
}

void CApplicationBase::onTimerEvent(GuiTimerId timer) {
    AppDebug(kLogError, "TIMER event : Not used TIMER event - %d\n", timer);
}

void CApplicationBase::onUserEvent(const GuiUserEvent& event) {
    AppDebug(kLogError, "USER event : Not used USER event - %d\n", event.id);
}

bool CApplicationBase::LogKeyEvent(const GuiKeyEvent& event) const {
    const bool valid = event.id == GUI_MSG_ID_UI_KEY_DOWN || event.IsRelease();
    if (valid)
        AppDebug(kLogVerbose, "KEY event : %s(%d)\n", GuiMsgName(event.id), event.key);
    else
        AppDebug(kLogError, "KEY event : Invalid KEY event - %d\n", event.id);
    return valid;
}

bool CApplicationBase::LogMouseEvent(const GuiMouseEvent& event, int level) const {
    const bool valid = event.IsPress() || event.IsRelease();
    if (valid)
        AppDebug(level, "MOUSE event : %s(%d, %d)\n", GuiMsgName(event.id), event.x, event.y);
    else
        AppDebug(kLogError, "MOUSE event : Invalid MOUSE event - %d\n", event.id);
    return valid;
}

void CApplicationBase::LogTimerEvent(int level, GuiTimerId timer) const {
    AppDebug(level, "TIMER event : %s\n", GuiTimerName(timer));
}

void CApplicationBase::LogUserEvent(int level, GuiMsgId id) const {
    AppDebug(level, "USER event : %s\n", GuiMsgName(id));
}

void CApplicationBase::LogIgnoredUserEvent(const GuiUserEvent& event) {
    if (std::ranges::count(kGeneralNews, event.id))
        LogUserEvent(kLogVerbose, event.id);
    else
        CApplicationBase::onUserEvent(event);
}
