// What the layouts of all screens are put together from.
#pragma once

#include "ui/core/window.h"

inline GUI_IMG_COMPONENT Picture(const GuiRect& area, int image) { return {.area = area, .image = image}; }

// A component that `draw` paints, in its turn among the pictures.
inline GUI_IMG_COMPONENT Drawing(const GuiRect& area, std::function<void()> draw) {
    return {.area = area, .draw = [draw](GUI_IMG_COMPONENT& self, GuiDrawState, bool update) {
                draw();
                if (update)
                    GuiUpdateRect(self.area);
            }};
}

// A key callback that asks `answer` when a key is released.
inline GuiKeyCallback OnRelease(std::function<int(int32_t key)> answer) {
    return [answer](const GuiKeyEvent& event) { return event.IsRelease() ? answer(event.key) : 0; };
}

struct KeyAnswer {
    int32_t key;
    int answer;
};

// The same for keys that always mean the same.
inline GuiKeyCallback KeyTable(std::vector<KeyAnswer> keys) {
    return OnRelease([keys](int32_t key) {
        const auto row = std::ranges::find(keys, key, &KeyAnswer::key);
        return row == keys.end() ? 0 : row->answer;
    });
}

// A window that shows nothing and answers nothing.
inline GuiWindow DummyUi() { return MakeWindow("dummy ui", kScreenRect); }

// One in which a user could be left standing: any key answers `wayOut`.
inline GuiWindow DummyUi(int wayOut) {
    return MakeWindow("dummy ui", kScreenRect, {}, OnRelease([wayOut](int32_t) { return wayOut; }));
}

// Draws the window in place of the one that `slot` held.
inline void ShowWindow(GuiWindow& slot, GuiWindow window) {
    slot = std::move(window);
    slot->Show();
}
