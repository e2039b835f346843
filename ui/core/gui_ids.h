// The numbers that dashview's parts use among themselves: messages, timers and screens.
#pragma once

#include <cstdint>

// Which thread a message on the private queue is for.
enum GuiMsgType : int32_t { GUI_MSG_TYPE_SYSTEM = 100, GUI_MSG_TYPE_UI = 200 };

enum GuiMsgId : int32_t {
    GUI_MSG_ID_NONE = 0,
    GUI_MSG_ID_SYSTEM_EXIT = 101,
    GUI_MSG_ID_SYSTEM_RESET = 102,
    GUI_MSG_ID_SYSTEM_POWER_OFF = 103,
#define GUI_MESSAGE(id, name) GUI_MSG_ID_UI_##name = id,
#include "ui/core/gui_messages.def"
#undef GUI_MESSAGE
};

// For StartTimer() and its relatives. An expiry reaches the screen that is active by then.
enum GuiTimerId : int32_t {
#define GUI_TIMER(id, name) GUI_TIMER_ID_##name = id,
#include "ui/core/gui_timers.def"
#undef GUI_TIMER
};
inline constexpr int kGuiTimers = 62;

enum GuiAppId : int32_t {
    GUI_APP_ID_NONE = -1,
    GUI_APP_ID_NOTIFICATION = 0,
    GUI_APP_ID_RECORDING = 1,
    GUI_APP_ID_CALIBRATION = 2,
    GUI_APP_ID_PLAY_FOLDER_MENU = 3,
    GUI_APP_ID_PLAYLIST = 4,
    GUI_APP_ID_PLAY_VIDEO = 5,
    GUI_APP_ID_LIST_SETTING = 6,
    GUI_APP_ID_SIMPLE_FACTORY = 7,
    GUI_APP_ID_IMAGE_VIEWER = 8,
    GUI_APP_ID_KS_INTEGRITY = 9,
    GUI_APP_ID_GPS_SENSE = 10,
    GUI_APP_ID_DEBUG_SETTING = 14,
};

// The enumerator as text, for log lines; "UNKNOWN" for any other number.
const char* GuiMsgName(GuiMsgId id);
const char* GuiTimerName(GuiTimerId id);
