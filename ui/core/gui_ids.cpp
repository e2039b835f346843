#include "ui/core/gui_ids.h"

const char* GuiMsgName(GuiMsgId id) {
    switch (id) {
    case GUI_MSG_ID_SYSTEM_EXIT: return "GUI_MSG_ID_SYSTEM_EXIT";
    case GUI_MSG_ID_SYSTEM_RESET: return "GUI_MSG_ID_SYSTEM_RESET";
    case GUI_MSG_ID_SYSTEM_POWER_OFF: return "GUI_MSG_ID_SYSTEM_POWER_OFF";
#define GUI_MESSAGE(id, name) \
    case id:                  \
        return "GUI_MSG_ID_UI_" #name;
#include "ui/core/gui_messages.def"
#undef GUI_MESSAGE
    default: return "UNKNOWN";
    }
}

const char* GuiTimerName(GuiTimerId id) {
    switch (id) {
#define GUI_TIMER(id, name) \
    case id:                \
        return "GUI_TIMER_ID_" #name;
#include "ui/core/gui_timers.def"
#undef GUI_TIMER
    default: return "UNKNOWN";
    }
}
