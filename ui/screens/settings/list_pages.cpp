// The pages that list rows: a tab, the values of a setting, and the information page.
#include "common/text.h"
#include "ui/screens/glyphs.h"
#include "ui/screens/settings/pages.h"

namespace {

constexpr char kListWindow[] = "ListSetting List Value";
constexpr char kVersionText[] = "Ver 1.16";

constexpr GlyphSet kPageNumberGlyphs{.digits = IMG_PAGE_NUMBER_DIGIT_0, .signs = {{'/', IMG_PAGE_NUMBER_SLASH}}};
constexpr GuiPoint kPageNumberAt{285, 0};

constexpr int kListRowHeight = 45;
constexpr int kValueColumn = 213;
// Written out since the gaps differ: 53 rows of pixels, then 52 and 52.
constexpr int kChoiceTops[kRowsPerPage] = {30, 83, 135, 187};
constexpr GuiPoint kRadioOffset{280, 12};
constexpr int kVersionTop = 128;

// Each picture has its focused form just before it, and a setting's values follow each other.
int Focused(int image, bool focused) { return focused ? image - 1 : image; }
// Steps by two because each value has a focused and a plain picture. With a first picture of 100,
// value 3 is 106, and its focused form is 105.
int NthValue(int first, int value) { return first + 2 * value; }

// Calls `draw(index, row)` for each entry on the page that holds `selected`.
void ForEachOnPage(int selected, int total, auto draw) {
    // With four rows to a page and index 5 selected, the page starts at 4. If the total is 6,
    // entries 4 and 5 are drawn in rows 0 and 1.
    const int first = selected - selected % kRowsPerPage;
    for (int index = first; index < std::min(first + kRowsPerPage, total); ++index)
        draw(index, index - first);
}

void SettingListFrameDraw(const SettingNavigation& at) {
    DrawTitle(at.Tab().title, at.listIndex, at.ListTotal());
    // Each tab starts where the one before ended, using the width that drawing it returns. The
    // address test works as long as at.Tab() refers to an entry of SettingTabs() and not to a
    // copy.
    for (int x = 0; const SettingTab& tab : SettingTabs())
        x += GuiDrawImage({x, kTabBarTop}, &tab == &at.Tab() ? tab.current : tab.plain);
}

void SettingListRowsDraw(const SettingNavigation& at, const SettingCache& cache) {
    ForEachOnPage(at.listIndex, at.ListTotal(), [&](int index, int row) {
        const SettingList& list = at.Tab().lists[index];
        const int y = kPageRect.y + row * kListRowHeight;
        const bool focused = index == at.listIndex;
        GuiDrawImage({0, y}, Focused(list.row, focused));
        // The other kinds of page have no single value to show beside their row.
        if (list.page == SettingPage::Values)
            GuiDrawImage({kValueColumn, y}, Focused(NthValue(list.firstValue, cache.Get(list.setting)), focused));
    });
}

void SettingValueRowsDraw(const SettingNavigation& at, const SettingCache& cache) {
    const SettingList& list = at.List();
    // The highlight follows at.itemIndex, while the radio mark follows the cache. They part as
    // soon as the user moves, so the stored choice stays visible until another is made.
    ForEachOnPage(at.itemIndex, list.values, [&](int value, int row) {
        const int y = kChoiceTops[row];
        GuiDrawImage({0, y}, Focused(NthValue(list.firstChoice, value), value == at.itemIndex));
        GuiDrawImage({kRadioOffset.x, y + kRadioOffset.y},
                     value == cache.Get(list.setting) ? IMG_RADIO_ON : IMG_RADIO_OFF);
    });
}

// The quality and the resolution decide the size of the files, so a change has to be confirmed first.
int ChooseValue(const SettingNavigation& at, SettingCache& cache) {
    const SettingId setting = at.List().setting;
    // Choosing the value already set is no change, so it skips the question and goes straight
    // back.
    const bool changes = cache.Get(setting) != at.itemIndex;
    // The cache is left alone in these two cases; the choice waits in at.itemIndex for the answer
    // to the question.
    if (changes && setting == SETTING_ID_REC_BITRATE)
        return LIST_SETTING_ITEM_ID_BITRATE_CHANGE;
    if (changes && setting == SETTING_ID_REC_RESOLUTION)
        return LIST_SETTING_ITEM_ID_RESOLUTION_CHANGE;
    // The cache is set before the answer goes out, because the receiver stores the setting from
    // it.
    cache.Set(setting, at.itemIndex);
    return SETTING_MENU_SAVE_RETURN;
}

int SettingValueKeyEvent(const SettingNavigation& at, SettingCache& cache, int32_t key) {
    switch (key) {
    case KEY_VALUE_MODE: return LIST_SETTING_ITEM_ID_UP;
    case KEY_VALUE_MENU: return LIST_SETTING_ITEM_ID_DOWN;
    case KEY_VALUE_CH: return LIST_SETTING_ITEM_ID_BACK;
    case KEY_VALUE_REC: return ChooseValue(at, cache);
    default: return 0;
    }
}

}  // namespace

void DrawTitle(int title, int index, int total) {
    GuiDrawImage({}, title);
    // Both numbers start at 1. Taking one from total before dividing keeps a full last page from
    // adding another: with four rows, 8 entries give 2 pages and 9 give 3. A total of 0 still
    // shows one page.
    DrawGlyphs(kPageNumberAt, Format("%d/%d", index / kRowsPerPage + 1, (total - 1) / kRowsPerPage + 1),
               kPageNumberGlyphs);
}

GuiWindow SettingListUi(const SettingNavigation& at, const SettingCache& cache) {
    // The id for EVT is fixed when the window is built, so changing the tab needs a new window,
    // while moving within the list just needs a redraw.
    const SettingTab& nextTab = SettingTabs()[Cycle(at.mainIndex, 1, SettingTabs().size())];
    return MakeWindow(kListWindow, kScreenRect,
                      {Picture(kPageRect, IMG_PAGE_BACKGROUND), Drawing(kScreenRect, [&] { SettingListFrameDraw(at); }),
                       Drawing(kPageRect, [&] { SettingListRowsDraw(at, cache); })},
                      KeyTable({{KEY_VALUE_MODE, LIST_SETTING_LIST_ID_UP},
                                {KEY_VALUE_MENU, LIST_SETTING_LIST_ID_DOWN},
                                {KEY_VALUE_REC, LIST_SETTING_LIST_ID_OPEN},
                                {KEY_VALUE_EVT, nextTab.id},
                                {KEY_VALUE_CH, SETTINGMAIN_ID_RETURN}}));
}

GuiWindow SettingValueUi(const SettingNavigation& at, SettingCache& cache) {
    // The title is drawn anew with the rows, since its page number depends on at.itemIndex. The
    // window refers to at and cache, which must outlive it.
    return MakeWindow(kListWindow, kScreenRect,
                      {Picture(kPageRect, IMG_PAGE_BACKGROUND),
                       Drawing(kTitleRect, [&] { DrawTitle(at.List().title, at.itemIndex, at.List().values); }),
                       Drawing(kPageRect, [&] { SettingValueRowsDraw(at, cache); })},
                      OnRelease([&](int32_t key) { return SettingValueKeyEvent(at, cache, key); }));
}

// A long press of MODE counts towards the crop calibration.
GuiWindow SettingInfoUi() {
    const auto draw = [] {
        DrawTitle(IMG_TITLE_INFORMATION);
        DrawGlyphs({(kPanelWidth - GlyphsWidth(kVersionText, kVersionGlyphs)) / 2, kVersionTop}, kVersionText,
                   kVersionGlyphs);
    };
    // There is nothing to edit here, so CH and EVT both go back to the list without saving.
    return MakeWindow("Setting Sub02", kScreenRect,
                      {Picture(kPageRect, IMG_PAGE_BACKGROUND), Drawing(kScreenRect, draw)},
                      KeyTable({{KEY_VALUE_CH, SETTING_MENU_NO_SAVE_RETURN},
                                {KEY_VALUE_EVT, SETTING_MENU_NO_SAVE_RETURN},
                                {KEY_VALUE_MODE_LONG, SETTING_WARNING_VALUE_ID_360_CAL}}));
}
