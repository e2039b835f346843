// What a window is made of. A layout is a list of these records:
//
//     GUI_IMG_COMPONENT{.area = kScreenRect, .image = kBackground},
//     GUI_IMG_COMPONENT{.id = kOk, .area = {14, 191, 144, 35}, .image = {kOkNormal, kOkFocus}, .event = kOk},
//     GUI_RECT_COMPONENT{.area = kScreenRect, .draw = DrawCrosshair},
#pragma once

#include <functional>
#include <variant>

#include "ui/core/draw.h"

enum GuiComponentKind : int {
    GUI_COMPONENT_NONE = -1,
    GUI_COMPONENT_RECT = 0,
    GUI_COMPONENT_STR = 1,
    GUI_COMPONENT_IMG = 2,
    GUI_COMPONENT_BTN = 3,
    GUI_COMPONENT_BGBTN = 4,
};
inline constexpr int kGuiComponentKinds = 5;

// Why a component is being drawn.
enum GuiDrawState : int {
    GUI_STATE_RELEASED = 1,      // the finger left it
    GUI_STATE_OUT_OF_FOCUS = 2,  // the finger that pressed it was lifted elsewhere
    GUI_STATE_NORMAL = 3,
    GUI_STATE_ENTERED = 10,  // chosen with the enter key
    GUI_STATE_PRESSED = 11,
    GUI_STATE_SELECTED = 12,  // it holds the key focus
};

constexpr bool IsHighlighted(GuiDrawState state) { return state >= GUI_STATE_ENTERED; }

// A value for each look. One that is left out is the same as the one before it.
template <class T>
struct ByState {
    T normal, focus, select;

    constexpr ByState(T always) : ByState(always, always) {}
    constexpr ByState(T normal, T focus) : ByState(normal, focus, focus) {}
    constexpr ByState(T normal, T focus, T select) : normal(normal), focus(focus), select(select) {}

    constexpr T For(GuiDrawState state) const {
        return state >= GUI_STATE_SELECTED ? select : IsHighlighted(state) ? focus : normal;
    }
};

// Replaces the window's own drawing of a component, and updates the panel itself when `update` is set. It gets the
// window's copy of the record and may change it, as an animation does.
template <class Component>
using GuiDrawCallback = std::function<void(Component& component, GuiDrawState state, bool update)>;

struct GuiLabel {
    ByState<int> text = kNoText;
    ByState<GuiColorId> color = GUI_COLOR_WHITE;
    int fontSize = kFontNormal;
    GuiAlign vertical = GUI_ALIGN_CENTER, horizontal = GUI_ALIGN_CENTER;
};

// In each record: `id` is what CWindowBase::Update() finds it by. `area` is what a touch hits and an update shows.
// `event` is what a touch or the enter key answers; without one, touches pass it by. `color` is the ground.

struct GUI_RECT_COMPONENT {
    int id = 0;
    GuiRect area;
    ByState<GuiColorId> color = GUI_COLOR_NONE;
    int event = 0;
    GuiDrawCallback<GUI_RECT_COMPONENT> draw;
};

struct GUI_STR_COMPONENT {
    int id = 0;
    GuiRect area;
    ByState<GuiColorId> color = GUI_COLOR_NONE;
    GuiLabel label;
    int event = 0;
    GuiDrawCallback<GUI_STR_COMPONENT> draw;
};

struct GUI_IMG_COMPONENT {
    int id = 0;
    GuiRect area;
    ByState<GuiColorId> color = GUI_COLOR_NONE;
    ByState<int> image = IMG_NONE;  // at the area's corner
    int event = 0;
    GuiDrawCallback<GUI_IMG_COMPONENT> draw;
};

struct GUI_BTN_COMPONENT {
    int id = 0;
    GuiRect area;
    ByState<GuiColorId> color = GUI_COLOR_NONE;
    GuiPoint imageAt;
    ByState<int> image = IMG_NONE;
    GuiRect labelArea;
    GuiLabel label;
    int event = 0;
    GuiDrawCallback<GUI_BTN_COMPONENT> draw;
};

// A button whose ground is a picture.
struct GUI_BGBTN_COMPONENT {
    int id = 0;
    GuiRect area;
    ByState<int> background = IMG_NONE;
    GuiPoint imageAt;
    ByState<int> image = IMG_NONE;
    GuiRect labelArea;
    GuiLabel label;
    int event = 0;
    GuiDrawCallback<GUI_BGBTN_COMPONENT> draw;
};

// In the order of GuiComponentKind.
using GuiComponent =
    std::variant<GUI_RECT_COMPONENT, GUI_STR_COMPONENT, GUI_IMG_COMPONENT, GUI_BTN_COMPONENT, GUI_BGBTN_COMPONENT>;

// A component of a window: its kind, and its place among those of that kind.
struct GuiCell {
    GuiComponentKind kind = GUI_COMPONENT_NONE;
    int index = -1;

    bool operator==(const GuiCell&) const = default;
};

// By its callback, or else in the way of its kind.
void GuiDrawComponent(GuiComponent& component, GuiDrawState state, bool update);
void GuiDrawLabel(const GuiRect& area, const GuiLabel& label, GuiDrawState state);
