// What the IPC thread hands to the active screen. Other programs chose the values: none can be trusted.
#pragma once

#include "common/keys.h"
#include "common/touch.h"
#include "ui/core/gui_ids.h"

struct GuiKeyEvent {
    GuiMsgId id;  // GUI_MSG_ID_UI_KEY_DOWN or GUI_MSG_ID_UI_KEY_UP
    int32_t key;  // KeyValue

    bool IsRelease() const { return id == GUI_MSG_ID_UI_KEY_UP; }
};

// A gesture keeps the place and the hold time of the last press or release.
struct GuiMouseEvent {
    GuiMsgId id{};  // GUI_MSG_ID_UI_MOUSE_DOWN, _MOUSE_UP, _GESTURE or _GESTURE_END
    int32_t x = 0, y = 0;
    int32_t holdTime = 0;  // ms
    TouchGesture gesture;

    bool IsPress() const { return id == GUI_MSG_ID_UI_MOUSE_DOWN; }
    bool IsRelease() const { return id == GUI_MSG_ID_UI_MOUSE_UP; }
};

// Only GUI_MSG_ID_UI_FISHEYE_ADAS_SAVE (pan, tilt) and GUI_MSG_ID_UI_ALL_FILE_DATA (status) have parameters.
struct GuiUserEvent {
    GuiMsgId id;
    int32_t param1 = 0, param2 = 0;
};
