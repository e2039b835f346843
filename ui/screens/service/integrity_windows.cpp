#include "ui/screens/service/integrity_windows.h"

#include "common/text.h"
#include "ui/screens/layout.h"

namespace {

// The colours of the pictures' theme.
constexpr Pixel kPage = 0xff12161d, kCard = 0xff262d39, kFocus = 0xff0e63e2, kGood = 0xff3ed07c, kAlarm = 0xffcc1818;

constexpr GuiRect kTitleBar{0, 0, kPanelWidth, 30};
constexpr GuiRect kTitleText{10, 0, kPanelWidth - 20, 30};
constexpr GuiRect kBody{0, kTitleBar.height, kPanelWidth, 161};
constexpr int kButtonY = 196, kButtonHeight = 38;
constexpr int kRowY = 33, kRowPitch = 32, kMargin = 6, kStatusWidth = 4;

GuiComponent Frame(std::function<std::string()> title) {
    return Drawing(kScreenRect, [title] {
        GuiDrawFillRect(kScreenRect, kPage);
        GuiDrawFillRect(kTitleBar, GUI_COLOR_BLACK);
        GuiDrawStringAlign(kTitleText, title(), {.horizontal = GUI_ALIGN_LEFT});
    });
}

GuiComponent Frame() {
    return Frame([] { return "Integrity check"; });
}

// The `place`th of `places` buttons along the foot.
GuiComponent Button(IntegrityComponentId id, const char* label, int place, int places) {
    const int pitch = (kPanelWidth - kMargin) / places;
    const auto draw = [label](GUI_BTN_COMPONENT& button, GuiDrawState state, bool update) {
        GuiDrawFillRect(button.area, IsHighlighted(state) ? kFocus : kCard);
        GuiDrawStringAlign(button.area, label, {});
        if (update)
            GuiUpdateRect(button.area);
    };
    const GuiRect area{kMargin + place * pitch, kButtonY, pitch - kMargin, kButtonHeight};
    return GUI_BTN_COMPONENT{.id = id, .area = area, .event = id, .draw = draw};
}

GuiComponent Verdict(int y, int failures, const char* what) {
    const GuiRect area{kMargin, y, kPanelWidth - 2 * kMargin, 56};
    const std::string text = failures == 0   ? Format("No file was %s", what)
                             : failures == 1 ? Format("1 file was %s", what)
                                             : Format("%d files were %s", failures, what);
    return Drawing(area, [=] {
        GuiDrawFillRect(area, failures ? kAlarm : kCard);
        GuiDrawFillRect({area.x, area.y, kStatusWidth, area.height}, failures ? kAlarm : kGood);
        GuiDrawStringAlign(area, text, {kFontMedium});
    });
}

// A recording's name fills a line, so the status gets one of its own.
void DrawRow(const GuiRect& area, const KSIntegrityRecord& record) {
    const bool ok = record.status == IntegrityStatus::Ok;
    GuiDrawFillRect(area, ok ? kCard : kAlarm);
    GuiDrawFillRect({area.x, area.y, kStatusWidth, area.height}, ok ? kGood : kAlarm);

    const GuiRect text{area.x + kStatusWidth + 3, area.y, area.width - kStatusWidth - 3, area.height};
    GuiDrawStringAlign(text, record.name, {kFontSmall, GUI_COLOR_WHITE, GUI_ALIGN_TOP, GUI_ALIGN_LEFT});
    GuiDrawStringAlign(text, StatusText(record.status),
                       {kFontSmall, ok ? GUI_COLOR_SILVER : GUI_COLOR_WHITE, GUI_ALIGN_BOTTOM, GUI_ALIGN_LEFT});
}

GuiComponent Row(int row, const IntegrityPage& page) {
    const auto draw = [row, &page](GUI_BTN_COMPONENT& self, GuiDrawState, bool update) {
        GuiDrawFillRect(self.area, kPage);
        if (page.start + row < std::ssize(page.records))
            DrawRow(self.area, page.records[page.start + row]);
        if (update)
            GuiUpdateRect(self.area);
    };
    const GuiRect area{0, kRowY + row * kRowPitch, kPanelWidth, kRowPitch - 1};
    return GUI_BTN_COMPONENT{.id = KS_INTEGRITY_LIST_ID_FIRST_ROW + row, .area = area, .draw = draw};
}

}  // namespace

GuiWindow KSIntegrityWaitingUi(int loadType) {
    const char* doing = loadType == KS_CHECK_DELETE   ? "Looking for deleted files"
                        : loadType == KS_CHECK_CHANGE ? "Looking for changed files"
                                                      : "Checking the recordings";
    const auto draw = [doing] {
        GuiDrawStringAlign(kBody, doing, {kFontMedium});
        GuiDrawStringAlign({0, kBody.y + kBody.height / 2 + 20, kPanelWidth, 24}, "This can take some minutes.",
                           {kFontNormal, GUI_COLOR_SILVER});
    };
    return MakeWindow("KS Integrity Waiting", kScreenRect, {Frame(), Drawing(kBody, draw)});
}

// The list is that of the check that ran last.
GuiWindow KSIntegrityResultUi(int loadType, int changeFailures, int deleteFailures) {
    const bool both = loadType == KS_CHECK_BOTH, deleteOnly = loadType == KS_CHECK_DELETE;
    GuiWindow window =
        MakeWindow("KS Integrity Result", kScreenRect,
                   {Frame(), Button(deleteOnly ? KS_INTEGRITY_DELETE_ENTER : KS_INTEGRITY_CHANGE_ENTER, "List", 0, 2),
                    Button(deleteOnly ? KS_INTEGRITY_DELETE_BACK : KS_INTEGRITY_CHANGE_BACK, "Back", 1, 2)});
    if (Includes(loadType, KS_CHECK_DELETE))
        window->AddComponent(Verdict(both ? 52 : 84, deleteFailures, "deleted"));
    if (Includes(loadType, KS_CHECK_CHANGE))
        window->AddComponent(Verdict(both ? 116 : 84, changeFailures, "changed"));
    return window;
}

GuiWindow KSIntegrityListUi(IntegrityCheck check, const IntegrityPage& page) {
    const auto title = [check, &page] {
        const int pages = std::max<int>((std::ssize(page.records) + page.kRows - 1) / page.kRows, 1);
        return Format("%s check, page %d of %d", check == KS_CHECK_DELETE ? "Delete" : "Change",
                      page.start / page.kRows + 1, pages);
    };
    GuiWindow window = MakeWindow(
        "KS Integrity List", kScreenRect,
        {Frame(title), Button(KS_INTEGRITY_LIST_ID_UP, "Up", 0, 4), Button(KS_INTEGRITY_LIST_ID_DOWN, "Down", 1, 4),
         Button(KS_INTEGRITY_LIST_ID_LIVE, "Live", 2, 4), Button(KS_INTEGRITY_LIST_ID_BACK, "Back", 3, 4)});
    for (int row = 0; row < page.kRows; ++row)
        window->AddComponent(Row(row, page));
    return window;
}
