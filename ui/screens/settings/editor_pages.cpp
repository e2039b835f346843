// The pages on which numbers are edited: the impact levels, and the date and time.
#include "common/text.h"
#include "platform/os/log.h"
#include "ui/screens/glyphs.h"
#include "ui/screens/settings/pages.h"

namespace {

// One axis of the impact levels. figuresTop places the digits inside the row, and vehicle is the
// picture shown at the top of the page while the row has the focus.
struct AxisRow {
    int top, figuresTop;
    int plain, focused, editing;
    int vehicle;
};
constexpr AxisRow kAxes[] = {
    {150, 157, IMG_AXIS_X_ROW, IMG_AXIS_X_ROW_FOCUS, IMG_AXIS_X_ROW_EDITING, IMG_VEHICLE_AXIS_X},
    {180, 187, IMG_AXIS_Y_ROW, IMG_AXIS_Y_ROW_FOCUS, IMG_AXIS_Y_ROW_EDITING, IMG_VEHICLE_AXIS_Y},
    {210, 218, IMG_AXIS_Z_ROW, IMG_AXIS_Z_ROW_FOCUS, IMG_AXIS_Z_ROW_EDITING, IMG_VEHICLE_AXIS_Z},
};
constexpr int kAxisCount = std::size(kAxes);
constexpr int kLevelColumn = 188;

constexpr GlyphSet kLevelGlyphs{.digits = IMG_LEVEL_DIGIT_0, .signs = {{'.', IMG_LEVEL_DOT}, {'g', IMG_LEVEL_G}}};
constexpr GlyphSet kFocusedLevelGlyphs{.digits = IMG_LEVEL_FOCUS_DIGIT_0,
                                       .signs = {{'.', IMG_LEVEL_FOCUS_DOT}, {'g', IMG_LEVEL_FOCUS_G}}};

// Relies on the settings of the three axes having consecutive ids in the order of kAxes, starting
// with the list's own setting.
SettingId AxisSetting(const SettingList& list, int axis) { return static_cast<SettingId>(list.setting + axis); }

void DrawLevels(const SettingList& list, const SettingCache& cache, const GsensorEdit& edit) {
    DrawTitle(list.title);
    GuiDrawImage({kPageRect.x, kPageRect.y}, kAxes[edit.axis].vehicle);
    for (int axis = 0; axis < kAxisCount; ++axis) {
        const AxisRow& row = kAxes[axis];
        // edit.value holds a number just while a level is being edited, so its presence is what
        // tells editing from mere focus.
        const bool focused = axis == edit.axis, editing = focused && edit.value;
        // The row being edited shows the level not yet accepted; the others show what the cache
        // holds.
        const int tenths = editing ? *edit.value : cache.Get(AxisSetting(list, axis));
        GuiDrawImage({0, row.top}, editing ? row.editing : focused ? row.focused : row.plain);
        // Levels are kept as whole tenths: 15 is drawn as 1.5g and 7 as 0.7g.
        DrawGlyphs({kLevelColumn, row.figuresTop}, Format("%d.%dg", tenths / 10, tenths % 10),
                   focused ? kFocusedLevelGlyphs : kLevelGlyphs);
    }
}

// The keys have two meanings. Without a value in edit, MODE and MENU choose the axis, REC starts
// editing and CH leaves the page; with one, they change the level, REC accepts it and CH drops it.
int GsensorLevelKeyEvent(const SettingList& list, SettingCache& cache, GsensorEdit& edit, int32_t key) {
    // The result is used without a check, so each axis must have an entry among the settings.
    const SettingInfo& setting = *FindSetting(AxisSetting(list, edit.axis));
    const auto up = [&](int step) {
        // A level stops at its limits. Moving up to the previous row lowers the index, hence the
        // negated step below.
        if (edit.value)
            edit.value = std::clamp(*edit.value + step, setting.lowest, setting.highest);
        else
            edit.axis = Cycle(edit.axis, -step, kAxisCount);
    };

    switch (key) {
    case KEY_VALUE_MODE: up(1); break;
    case KEY_VALUE_MENU: up(-1); break;
    case KEY_VALUE_REC:
        if (edit.value) {
            // The cache gets the new level here and not while it is being stepped, which is why CH
            // can drop an edit without restoring anything.
            cache.Set(setting.id, *edit.value);
            edit.value.reset();
        } else {
            edit.value = cache.Get(setting.id);
        }
        break;
    case KEY_VALUE_CH:
        if (!edit.value)
            return SETTING_MENU_SAVE_RETURN;
        edit.value.reset();
        break;
    default: return 0;
    }
    // Reached by the keys that changed edit or the cache, so that the page is drawn again.
    return SETTING_MENU_SUB_EVENT_NOR_GSENS;
}

// By DateEditor::Focus.
struct DateBox {
    GuiPoint at;
    int plain, focused;
    // Stays at its default for the two buttons, which carry no figures.
    GuiPoint figuresAt{};
};
constexpr DateBox kDateBoxes[DateEditor::kFocusCount] = {
    {{10, 59}, IMG_DATE_YEAR_BOX, IMG_DATE_YEAR_BOX_FOCUS, {29, 71}},
    {{140, 59}, IMG_DATE_MONTH_BOX, IMG_DATE_MONTH_BOX_FOCUS, {160, 71}},
    {{230, 59}, IMG_DATE_DAY_BOX, IMG_DATE_DAY_BOX_FOCUS, {250, 71}},
    {{10, 109}, IMG_DATE_TIME_BOX, IMG_DATE_TIME_BOX_FOCUS, {42, 121}},
    {{120, 109}, IMG_DATE_TIME_BOX, IMG_DATE_TIME_BOX_FOCUS, {151, 121}},
    {{230, 109}, IMG_DATE_TIME_BOX, IMG_DATE_TIME_BOX_FOCUS, {261, 121}},
    {{10, 174}, IMG_DATE_OK, IMG_DATE_OK_FOCUS},
    {{165, 174}, IMG_DATE_CANCEL, IMG_DATE_CANCEL_FOCUS},
};

// The blank is needed because the figures are padded to two places: 7 is drawn as a blank and a 7,
// which keeps the units in their column.
constexpr GlyphSet kDateGlyphs{.digits = IMG_DATE_DIGIT_0, .signs = {{' ', IMG_DATE_BLANK}}};
constexpr GlyphSet kFocusedDateGlyphs{.digits = IMG_DATE_FOCUS_DIGIT_0, .signs = {{' ', IMG_DATE_FOCUS_BLANK}}};

void DrawDate(const DateEditor& date) {
    DrawTitle(IMG_TITLE_DATE_TIME);
    for (int index = 0; index < DateEditor::kFocusCount; ++index) {
        const auto field = static_cast<DateEditor::Focus>(index);
        const DateBox& box = kDateBoxes[field];
        const bool focused = field == date.focus();
        GuiDrawImage(box.at, focused ? box.focused : box.plain);
        if (field <= DateEditor::kSecond)
            DrawGlyphs(box.figuresAt, Format("%2d", date.Value(field)), focused ? kFocusedDateGlyphs : kDateGlyphs);
    }
}

int DateTimeKeyEvent(DateEditor& date, int32_t key) {
    const int focus = date.focus();
    switch (key) {
    case KEY_VALUE_EVT: date.MoveFocus(1); return SETTING_MENU_SYSTEM_TIME_DRAW;
    case KEY_VALUE_CH: date.MoveFocus(-1); return SETTING_MENU_SYSTEM_TIME_DRAW;
    // Steps of two from the year's id reach the other fields: the day, with focus 2, answers four
    // above the year. The date itself is changed by whoever receives the answer.
    case KEY_VALUE_MODE: return date.OnField() ? SETTING_TIME_VALUE_ID_TIME_YEAR_UP + 2 * focus : 0;
    case KEY_VALUE_MENU: return date.OnField() ? SETTING_TIME_VALUE_ID_TIME_YEAR_DOWN + 2 * focus : 0;
    case KEY_VALUE_REC:
        // Off the fields REC presses the focused button. On a field it just logs, as MODE and MENU
        // do the editing.
        if (!date.OnField())
            return focus == DateEditor::kSave ? SETTING_TIME_VALUE_ID_TIME_SAVE : SETTING_MENU_NO_SAVE_RETURN;
        Print("KEY_VALUE_REC, focusedItem_Time_Minus: %d, focusedItem_Time_Plus: %d, btnID_time: %d\n", focus, focus,
              focus);
        return 0;
    default: return 0;
    }
}

}  // namespace

GuiWindow SettingGsensorUi(const SettingList& list, SettingCache& cache, GsensorEdit& edit) {
    // The window refers to list, cache and edit, so all three must outlive it. In return, changes
    // to them need a redraw and no new window.
    return MakeWindow(
        "Setting Sub01", kScreenRect,
        {Picture(kPageRect, IMG_PAGE_BACKGROUND), Drawing(kScreenRect, [&] { DrawLevels(list, cache, edit); })},
        OnRelease([&](int32_t key) { return GsensorLevelKeyEvent(list, cache, edit, key); }));
}

GuiWindow SettingDateUi(DateEditor& date) {
    return MakeWindow("warning live", kScreenRect,
                      {Picture(kPageRect, IMG_DATE_BACKGROUND), Drawing(kScreenRect, [&] { DrawDate(date); })},
                      OnRelease([&](int32_t key) { return DateTimeKeyEvent(date, key); }));
}
