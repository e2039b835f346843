// Every message box: one picture that holds the whole text, up to two buttons, and what the keys answer.
#pragma once

#include "ui/core/window.h"
#include "ui/screens/component_ids.h"

enum class PopupType {
    Message,    // no button
    OneButton,  // OK, which answers `secondId`
    Question,   // OK and cancel; cancel has the focus
    CarType,    // two vehicles over the camera's picture; the first has the focus
    AnyKey,     // no button, and each of its keys answers `extraId`
};

// Masks of KeyValue bits. A popup without any takes no keys.
struct PopupKeys {
    int32_t cancel = 0;  // answer `extraId`
    int32_t move = 0;    // give the other button the focus
    int32_t select = 0;  // answer the focused button's id
};

inline constexpr int32_t kPopupMoveKeys = KEY_VALUE_MODE | KEY_VALUE_MENU;
inline constexpr PopupKeys kQuestionKeys{KEY_VALUE_CH, kPopupMoveKeys, KEY_VALUE_REC};
inline constexpr PopupKeys kEveryKey{.cancel = KEY_VALUE_CH | kPopupMoveKeys | KEY_VALUE_REC | KEY_VALUE_EVT};

struct PopupKind {
    int message;
    PopupType type = PopupType::Message;
    int firstId = 0, secondId = 0, extraId = 0;
    PopupKeys keys{};
    GuiRect rect = kScreenRect;

    // A kind is its own factory: PopupPowerOff().
    GuiWindow operator()() const;
};

// Not yet drawn. Keys act when they are released, and a touch answers its button's id.
GuiWindow PopupBase(const PopupKind& kind);
