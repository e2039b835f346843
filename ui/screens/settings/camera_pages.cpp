// The pages that draw guides over the camera's picture.
#include "ui/screens/live/status_bar.h"
#include "ui/screens/settings/pages.h"

namespace {

// Rows 119 and 120. The front level page and the crop page share this line, so moving it shifts
// the guide on both.
constexpr GuiRect kLevelLine{0, 119, kPanelWidth, 2};
// Spans the page's height, whereas kCrosshairLine runs down the whole panel.
constexpr GuiRect kCentreLine{160, kPageRect.y, 2, kPageRect.height};
constexpr GuiRect kCrosshairLine{159, 0, 2, kPanelHeight};
constexpr GuiPoint kPromptAt{6, 200};

GuiWindow OverPicture(const char* name, std::function<void()> draw, GuiKeyCallback keys) {
    // Takes draw by value because the window keeps the drawing after this function returns, when a
    // reference to the parameter would dangle. The clear has to come before draw, or it would wipe
    // the guides just drawn.
    const auto clearAndDraw = [draw] {
        GuiDirectDrawClear(kScreenRect);
        draw();
    };
    return MakeWindow(name, kScreenRect, {Drawing(kScreenRect, clearAndDraw)}, std::move(keys));
}

// MODE and MENU move the picture across the line.
GuiWindow GuideLineUi(int title, const GuiRect& line, int modeAnswer, int menuAnswer) {
    // The copy covers line too: capturing a reference parameter by value copies the rectangle, so
    // redraws do not depend on the caller's object.
    const auto draw = [=] {
        GuiDrawImage({}, title);
        GuiDrawFillRect(line, GUI_COLOR_RED);
    };
    return OverPicture("warning live", draw,
                       KeyTable({{KEY_VALUE_MODE, modeAnswer},
                                 {KEY_VALUE_MENU, menuAnswer},
                                 {KEY_VALUE_REC, SETTING_WARNING_VALUE_ID_SAVE},
                                 {KEY_VALUE_CH, SETTING_WARNING_VALUE_ID_CANCEL}}));
}

GuiWindow RearGridUi() {
    const auto draw = [] {
        // The prompt is drawn last, so it lies on top of the grid where they meet.
        GuiDrawImage({}, IMG_TITLE_REAR_CALIBRATION);
        GuiComDrawAimingGrid(true);
        GuiDrawImage(kPromptAt, IMG_PROMPT_REAR_CALIBRATION);
    };
    return OverPicture("warning live", draw,
                       KeyTable({{KEY_VALUE_REC, SETTING_WARNING_VALUE_ID_CAR_TYPE},
                                 {KEY_VALUE_CH, SETTING_WARNING_VALUE_ID_CANCEL}}));
}

void FishEyeTabDraw(const FishEyeViewEdit& edit) {
    // The columns are written out because the tabs are not equally wide: the steps between them
    // are 64, 128 and 63.
    constexpr struct {
        int x, plain, current;
    } kTabs[FishEyeViewEdit::kTabs] = {{0, IMG_FISHEYE_TAB_MOVE, IMG_FISHEYE_TAB_MOVE_CURRENT},
                                       {64, IMG_FISHEYE_TAB_MODE, IMG_FISHEYE_TAB_MODE_CURRENT},
                                       {192, IMG_FISHEYE_TAB_SAVE, IMG_FISHEYE_TAB_SAVE_CURRENT},
                                       {255, IMG_FISHEYE_TAB_CANCEL, IMG_FISHEYE_TAB_CANCEL_CURRENT}};
    DrawTitle(IMG_TITLE_FISHEYE_VIEW);
    // The current tab is found by address, so the loop must take the entries by reference; a copy
    // would match none of them.
    for (const auto& tab : kTabs)
        GuiDrawImage({tab.x, kTabBarTop}, &tab == &kTabs[edit.tab] ? tab.current : tab.plain);
}

int ChooseFishEyeTab(FishEyeViewEdit& edit) {
    switch (edit.tab) {
    // REC switches the arrow keys between dragging the picture and stepping through the tabs. It
    // answers 0, as the tab bar looks the same either way.
    case FishEyeViewEdit::kMove: edit.moving = !edit.moving; return 0;
    case FishEyeViewEdit::kMode: return SETTING_360_VALUE_ID_MODE_CHANGE;
    // The caller owns edit, so both ways out put it back to its defaults; otherwise the page would
    // open next time on the tab it was left on.
    case FishEyeViewEdit::kSave: edit = {}; return SETTING_360_VALUE_ID_360_SAVE;
    default: edit = {}; return SETTING_360_VALUE_ID_CANCEL;
    }
}

// While edit.moving is set, CH and EVT drag instead of stepping, so the tab stays on kMove until
// REC ends the move. MODE and MENU do nothing outside a move.
int FishEyeViewKeyEvent(FishEyeViewEdit& edit, int32_t key) {
    const auto stepTab = [&](int step) {
        edit.tab = Cycle(edit.tab, step, FishEyeViewEdit::kTabs);
        // The page has to be redrawn after a step, since another tab is now the current one.
        return SETTING_MENU_SUB_SYSTEM_360_DRAW;
    };
    switch (key) {
    case KEY_VALUE_REC: return ChooseFishEyeTab(edit);
    case KEY_VALUE_CH: return edit.moving ? SETTING_360_VALUE_ID_GESTURE_DRAG_LEFT : stepTab(-1);
    case KEY_VALUE_EVT: return edit.moving ? SETTING_360_VALUE_ID_GESTURE_DRAG_RIGHT : stepTab(1);
    case KEY_VALUE_MODE: return edit.moving ? SETTING_360_VALUE_ID_GESTURE_DRAG_DOWN : 0;
    case KEY_VALUE_MENU: return edit.moving ? SETTING_360_VALUE_ID_GESTURE_DRAG_UP : 0;
    default: return 0;
    }
}

}  // namespace

GuiWindow WarningLiveUi(WarningStep step) {
    switch (step) {
    case WARNING_STEP_REAR: return RearGridUi();
    case WARNING_STEP_CENTRE:
        return GuideLineUi(IMG_TITLE_FRONT_CENTRE, kCentreLine, SETTING_WARNING_VALUE_ID_CENTER_LEFT,
                           SETTING_WARNING_VALUE_ID_CENTER_RIGHT);
    // Takes the bonnet step and any other value, so an unexpected step still gives a usable page.
    default:
        return GuideLineUi(IMG_TITLE_FRONT_CALIBRATION, kLevelLine, SETTING_WARNING_VALUE_ID_BONNET_UP,
                           SETTING_WARNING_VALUE_ID_BONNET_DOWN);
    }
}

GuiWindow FisheyeCalUi() {
    const auto draw = [] {
        GuiDrawFillRect(kLevelLine, GUI_COLOR_RED);
        GuiDrawFillRect(kCrosshairLine, GUI_COLOR_BLUE);
    };
    // All five keys are taken by the four moves and the save. REC moves left here instead of
    // confirming, and no key cancels.
    return OverPicture("Fisheye Cal", draw,
                       KeyTable({{KEY_VALUE_MODE, SETTING_WARNING_VALUE_ID_360_CAL_UP},
                                 {KEY_VALUE_MENU, SETTING_WARNING_VALUE_ID_360_CAL_DOWN},
                                 {KEY_VALUE_REC, SETTING_WARNING_VALUE_ID_360_CAL_LEFT},
                                 {KEY_VALUE_EVT, SETTING_WARNING_VALUE_ID_360_CAL_RIGHT},
                                 {KEY_VALUE_CH, SETTING_WARNING_VALUE_ID_360_CAL_SAVE}}));
}

GuiWindow FishEyeViewUi(FishEyeViewEdit& edit) {
    // Both functions hold edit by reference, so key presses show up at the next redraw, and edit
    // must outlive the window.
    return OverPicture(
        "warning live", [&] { FishEyeTabDraw(edit); },
        OnRelease([&](int32_t key) { return FishEyeViewKeyEvent(edit, key); }));
}
