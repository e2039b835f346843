// The states of the live view, and what moves it between them.
#pragma once

#include "common/capture_info.h"
#include "ui/core/window.h"

// The numbers appear in the log.
#define LIVE_STEPS(STEP)                                                      \
    STEP(0, LCD_OFF)                                                          \
    STEP(1, LIVE)                                                             \
    STEP(2, LIVEMENU)                                                         \
    STEP(3, MAINMENU)                                                         \
    STEP(4, SCREEN_SAVER)                                                     \
    STEP(5, WARNING_MENU)                                                     \
    STEP(6, SD_FORMAT)                                                        \
    STEP(7, FORMAT_WAIT) /* this and the next four wait for the controller */ \
    STEP(8, PLAY_RECORD_STOP)                                                 \
    STEP(9, SETTING_RECORD_STOP)                                              \
    STEP(10, KS_INTEGRITY_RECORD_STOP)                                        \
    STEP(11, TOUCH_RECORD_STOP)                                               \
    STEP(14, WARNING_NOTI)                                                    \
    STEP(16, STOP_OVERWRITE_WARNING_NOTI)                                     \
    STEP(17, LIVEMENU_WARNING_NOTI)                                           \
    STEP(18, SAVER_WARNING_NOTI)                                              \
    STEP(19, PARK_EVENT_NOTI)                                                 \
    STEP(20, SYSTEM_ERROR_NOTI)                                               \
    STEP(27, SYSINFO)                                                         \
    STEP(33, LIVE_ONLY) /* there is no card to record on */                   \
    STEP(34, LIVEOFF_SETTING)

enum LiveStep : int {
#define STEP(number, name) LIVE_GUI_STEP_##name = number,
    LIVE_STEPS(STEP)
#undef STEP
};

constexpr const char* LiveStepName(LiveStep step) {
    switch (step) {
#define STEP(number, name) \
    case number: return "LIVE_GUI_STEP_" #name;
        LIVE_STEPS(STEP)
#undef STEP
    }
    return "UNKNOWN";
}

// What the panel shows when the live view begins; leaving the screensaver goes on to the next.
enum StartLive : int {
    START_LIVE_NONE = -1,
    START_LIVE_FRONT = 0,
    START_LIVE_REAR = 1,
    START_LIVE_FRONT_REAR = 2,
    START_LIVE_SAVER = 3,
    START_LIVE_REAR2 = 4,
    START_LIVE_REAR3 = 5,
    START_LIVE_REAR4 = 6,
    START_LIVE_TWO_REAR = 7,
    START_LIVE_FOUR_REAR = 8,
    START_LIVE_FRONT_TWO_REAR = 9,
    START_LIVE_FRONT_THREE_REAR = 10,
    START_LIVE_FRONT_FOUR_REAR = 11,
};

// A key or a touch.
struct LiveInput {
    std::variant<GuiKeyEvent, GuiMouseEvent> event;

    const GuiMouseEvent* Touch() const { return std::get_if<GuiMouseEvent>(&event); }
    int32_t Key() const { return Touch() ? KEY_VALUE_NONE : std::get<GuiKeyEvent>(event).key; }

    // Hands it to the window, if there is one, and gives the answer.
    int SendTo(const GuiWindow& window) const {
        if (!window)
            return 0;
        return Touch() ? window->HitTest(*Touch()) : window->onKeyEvent(std::get<GuiKeyEvent>(event));
    }
};

// "Live Main": shows nothing, and turns the panel's keys into entries of the live menu.
GuiWindow LiveMainUi();

// Its edges count.
bool PipContains(const PipRect& window, int x, int y);
