#include "ui/screens/play/play_layouts.h"

#include "common/text.h"
#include "ui/core/thumbnails.h"
#include "ui/screens/glyphs.h"
#include "ui/screens/layout.h"
#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/play_list_info.h"

namespace {

using ThumbStatus = PlayListInfo::ThumbStatus;

constexpr int kListBarHeight = 30;
constexpr GuiRect kListCountArea{213, 0, 99, kListBarHeight};
constexpr GuiRect kListNameArea{8, 0, 200, kListBarHeight};

constexpr GuiPoint kCells[kPageMax] = {{26, 36}, {163, 36}, {26, 123}, {163, 123}};
constexpr int kCellBorder = 2;

// The names take the width that the thumbnails' frames take, and the switch between the views the rest.
constexpr int kRowWidth = 297, kRowHeight = 45;
constexpr int kRowMargin = 14;  // a name begins where the rule under its row begins
constexpr int kViewKeyHeight = 90;

struct ViewKey {
    PlayListView view;
    int id;
    int image, currentImage;
};
constexpr ViewKey kViewKeys[] = {
    {PLAY_VIEW_NAMES, PLAY_LIST_ID_LIST_LIST, IMG_BROWSER_NAMES, IMG_BROWSER_NAMES_FOCUS},
    {PLAY_VIEW_THUMBNAILS, PLAY_LIST_ID_LIST_THUMB, IMG_BROWSER_THUMBNAILS, IMG_BROWSER_THUMBNAILS_FOCUS},
};

struct Tab {
    int folder;
    int x;
    int image, currentImage;
};
constexpr Tab kTabs[] = {
    {PLAY_FILE_LIST_DRIVE, 0, IMG_LIST_TAB_DRIVE, IMG_LIST_TAB_DRIVE_CURRENT},
    {PLAY_FILE_LIST_EVENT, 107, IMG_LIST_TAB_EVENT, IMG_LIST_TAB_EVENT_CURRENT},
    {PLAY_FILE_LIST_MANUAL, 213, IMG_LIST_TAB_MANUAL, IMG_LIST_TAB_MANUAL_CURRENT},
};

// A folder without a tab counts as the first.
size_t CurrentTab() {
    return (std::ranges::find(kTabs, GetPlayListInfo().fileListType, &Tab::folder) - kTabs) % std::size(kTabs);
}

// Makes a draw callback of `draw`, which only paints.
template <class Component>
GuiDrawCallback<Component> Painter(void (*draw)(const Component&)) {
    return [draw](Component& self, GuiDrawState, bool update) {
        draw(self);
        if (update)
            GuiUpdateRect(self.area);
    };
}

void DrawCounter(int x, int entry) {
    DrawGlyphs({x, 0}, Format("[%04d/%04d]", entry, GetPlayListInfo().totalNum), kListGlyphs);
}

void PlayListFrameDraw() {
    GuiDrawImage({0, kListBarHeight}, IMG_PAGE_BACKGROUND);
    GuiDrawImage({0, 0}, IMG_LIST_TOP_BAR);
    for (const Tab& tab : kTabs)
        GuiDrawImage({tab.x, kPanelHeight - kListBarHeight},
                     &tab == &kTabs[CurrentTab()] ? tab.currentImage : tab.image);
}

void PlayListCountDraw(const GUI_STR_COMPONENT& self) { DrawCounter(self.area.x, GetPlayListInfo().Selected()); }

void PlayListFileNameDraw(const GUI_STR_COMPONENT& self) {
    constexpr size_t kDateAndTime = std::string_view("20231030_084522").size();
    const PlayListInfo& info = GetPlayListInfo();
    const std::string& name = info.rows[info.listSelectIndex].fileName;
    DrawGlyphs({self.area.x, self.area.y}, name.substr(name.find('_') + 1, kDateAndTime), kListGlyphs);
}

void PlayListThumbFrameDraw() {
    const PlayListInfo& info = GetPlayListInfo();
    for (int cell = 0; cell < kPageMax; ++cell)
        GuiDrawImage({kCells[cell].x - kCellBorder, kCells[cell].y - kCellBorder},
                     cell == info.listSelectIndex ? IMG_THUMBNAIL_FRAME_FOCUS : IMG_THUMBNAIL_FRAME);
}

void PlayListThumbDraw(const GUI_IMG_COMPONENT& self) {
    const PlayListInfo& info = GetPlayListInfo();
    const int cell = self.id - PLAY_LIST_ID_THUMB_FIRST;
    const GuiPoint at{self.area.x, self.area.y};
    GuiDrawImage(at, self.image.normal);
    if (cell >= info.RowsOnPage())
        return;
    switch (info.rows[cell].thumbStatus) {
    case ThumbStatus::NotLoaded: GuiDrawImage(at, IMG_THUMBNAIL_LOADING); break;
    case ThumbStatus::Failed: GuiDrawImage(at, IMG_THUMBNAIL_ERROR); break;
    case ThumbStatus::Loaded: CopyThumb2FB(GuiDrawSurface(), at, cell); break;
    }
}

// A row past the last entry is blank, and a pressed one is lit until the screen has chosen it.
void PlayListRowDraw(GUI_IMG_COMPONENT& self, GuiDrawState state, bool update) {
    const PlayListInfo& info = GetPlayListInfo();
    const int row = self.id - PLAY_LIST_ID_LIST_FIRST;
    const GuiPoint at{self.area.x, self.area.y};
    if (row >= info.RowsOnPage()) {
        GuiDrawImage(at, IMG_BROWSER_ROW_EMPTY);
    } else {
        const bool lit = row == info.listSelectIndex || IsHighlighted(state);
        GuiDrawImage(at, lit ? self.image.focus : self.image.normal);
        GuiDrawStringAlign({at.x + kRowMargin, at.y, kRowWidth - 2 * kRowMargin, kRowHeight}, info.rows[row].fileName,
                           {.size = kFontSmall, .horizontal = GUI_ALIGN_LEFT});
    }
    if (update)
        GuiUpdateRect(self.area);
}

void PlayListViewKeyDraw(GUI_IMG_COMPONENT& self, GuiDrawState state, bool update) {
    const bool current = std::ranges::find(kViewKeys, self.id, &ViewKey::id)->view == GetPlayListInfo().listType;
    GuiDrawImage({self.area.x, self.area.y}, current || IsHighlighted(state) ? self.image.focus : self.image.normal);
    if (update)
        GuiUpdateRect(self.area);
}

void AddThumbnails(std::vector<GuiComponent>& components) {
    components.push_back(Drawing(kScreenRect, PlayListThumbFrameDraw));
    for (int id = PLAY_LIST_ID_THUMB_FIRST; const GuiPoint cell : kCells) {
        components.push_back(GUI_IMG_COMPONENT{.id = id,
                                               .area = {cell.x, cell.y, kThumbWidth, kThumbHeight},
                                               .image = IMG_THUMBNAIL_EMPTY,
                                               .event = id,
                                               .draw = Painter(PlayListThumbDraw)});
        ++id;
    }
}

void AddRows(std::vector<GuiComponent>& components) {
    for (int row = 0; row < kPageMax; ++row) {
        const int id = PLAY_LIST_ID_LIST_FIRST + row;
        components.push_back(GUI_IMG_COMPONENT{.id = id,
                                               .area = {0, kListBarHeight + row * kRowHeight, kRowWidth, kRowHeight},
                                               .image = {IMG_BROWSER_ROW, IMG_BROWSER_ROW_FOCUS},
                                               .event = id,
                                               .draw = PlayListRowDraw});
    }
}

void AddViewKeys(std::vector<GuiComponent>& components) {
    for (int y = kListBarHeight; const ViewKey& key : kViewKeys) {
        components.push_back(GUI_IMG_COMPONENT{.id = key.id,
                                               .area = {kRowWidth, y, kPanelWidth - kRowWidth, kViewKeyHeight},
                                               .image = {key.image, key.currentImage},
                                               .event = key.id,
                                               .draw = PlayListViewKeyDraw});
        y += kViewKeyHeight;
    }
}

// Within the page the selection moves here, and the screen is only asked to redraw.
int StepSelection(int step, int turnPage) {
    PlayListInfo& info = GetPlayListInfo();
    const int row = info.listSelectIndex + step;
    if (row < 0 || row >= info.RowsOnPage())
        return info.totalNum >= kPageMax ? turnPage : PLAY_LIST_ID_LIST_LIST;
    info.listSelectIndex = row;
    return PLAY_LIST_ID_LIST_LIST;
}

int PlayListKeyEvent(int32_t key) {
    switch (key) {
    case KEY_VALUE_REC: return PLAY_LIST_ID_LIST_FIRST + GetPlayListInfo().listSelectIndex;
    case KEY_VALUE_MENU: return StepSelection(+1, PLAY_LIST_ID_LIST_PAGE_DOWN);
    case KEY_VALUE_MODE: return StepSelection(-1, PLAY_LIST_ID_LIST_PAGE_UP);
    case KEY_VALUE_EVT: return PLAY_LIST_ID_LIST_ALL + kTabs[(CurrentTab() + 1) % std::size(kTabs)].folder;
    case KEY_VALUE_EVT_LONG: return PLAY_LIST_ID_DELETE;
    case KEY_VALUE_CH: return PLAY_LIST_ID_LIST_RETURN;
    default: return 0;
    }
}

// Black until the player has a picture to show through.
void PlayVideoBgDraw(const GUI_IMG_COMPONENT& self) {
    GuiDrawFillRect(self.area, GetPlayListInfo().playerReady ? kTransparent : ResourceGetColor(GUI_COLOR_BLACK));
}

void PlayVideoCountDraw(const GUI_BTN_COMPONENT& self) {
    const PlayListInfo& info = GetPlayListInfo();
    DrawCounter(self.labelArea.x, info.currNum);
    GuiDrawImage(self.imageAt, info.pipType == PIP_TYPE_REAR    ? IMG_VIDEO_REAR
                               : info.pipType == PIP_TYPE_REAR2 ? IMG_VIDEO_SECOND_REAR
                                                                : IMG_VIDEO_FRONT);
}

void PlayVideoModeDraw(const GUI_IMG_COMPONENT& self) {
    GuiDrawImage({self.area.x, self.area.y},
                 GetPlayListInfo().playState == PLAY_STATUS_PAUSED ? IMG_VIDEO_PAUSED : IMG_VIDEO_PLAYING);
}

void PlayVideoInfoBarDraw(const GUI_IMG_COMPONENT& self) {
    const PlayListInfo& info = GetPlayListInfo();
    const DateTime time = RecordFileName::Parse(info.playFilePath).value_or(RecordFileName{}).time;
    const int position = info.playTime / 1000;
    const int length = info.totalTime / 1000 + (info.totalTime % 1000 > 500);
    const GuiPoint at{self.area.x, self.area.y};
    GuiDrawImage(at, IMG_VIDEO_BOTTOM_BAR);
    DrawGlyphs(at,
               Format("%04d/%02d/%02d %02d:%02d:%02d %02d:%02d/%02d:%02d", time.year, time.month, time.day, time.hour,
                      time.minute, time.second, position / 60, position % 60, length / 60, length % 60),
               kVideoTimeGlyphs);
}

int PlayVideoKeyEvent(int32_t key) {
    switch (key) {
    case KEY_VALUE_CH: return PLAY_VIDEO_ID_BACK;
    case KEY_VALUE_MODE: return PLAY_VIDEO_ID_PREV;
    case KEY_VALUE_MODE_LONG: return PLAY_VIDEO_ID_REW;
    case KEY_VALUE_MENU: return PLAY_VIDEO_ID_NEXT;
    case KEY_VALUE_MENU_LONG: return PLAY_VIDEO_ID_FF;
    case KEY_VALUE_REC:
        return GetPlayListInfo().playState == PLAY_STATUS_PAUSED ? PLAY_VIDEO_ID_PLAY : PLAY_VIDEO_ID_PAUSE;
    case KEY_VALUE_EVT: return PLAY_VIDEO_ID_360_MODE_CHANGE;
    case KEY_VALUE_EVT_LONG: return PLAY_VIDEO_ID_FILE_DELETE;
    default: return 0;
    }
}

}  // namespace

GuiWindow PlayListUi() {
    const PlayListInfo& info = GetPlayListInfo();
    std::vector<GuiComponent> components = {
        Drawing(kScreenRect, PlayListFrameDraw),
        GUI_STR_COMPONENT{.id = PLAY_LIST_ID_COUNT, .area = kListCountArea, .draw = Painter(PlayListCountDraw)},
    };
    if (info.totalNum > 0) {
        components.push_back(GUI_STR_COMPONENT{.id = PLAY_LIST_ID_LIST_FIRST + info.listSelectIndex,
                                               .area = kListNameArea,
                                               .draw = Painter(PlayListFileNameDraw)});
        if (info.listType == PLAY_VIEW_THUMBNAILS)
            AddThumbnails(components);
        else
            AddRows(components);
        AddViewKeys(components);
    }
    return MakeWindow("Play List", kScreenRect, components, OnRelease(PlayListKeyEvent));
}

GuiWindow PlayVideoUi() {
    return MakeWindow(
        "Play Video", kScreenRect,
        {
            GUI_IMG_COMPONENT{.id = PLAY_VIDEO_ID_BG, .area = kScreenRect, .draw = Painter(PlayVideoBgDraw)},
            GUI_IMG_COMPONENT{.area = {0, 0, kPanelWidth, 32}, .color = GUI_COLOR_BLACK, .image = IMG_VIDEO_TOP_BAR},
            GUI_BTN_COMPONENT{.id = PLAY_VIDEO_ID_CH,
                              .area = {8, 0, 22, 32},
                              .imageAt = {8, 0},
                              .labelArea = {213, 0, 99, 32},
                              .draw = Painter(PlayVideoCountDraw)},
            GUI_IMG_COMPONENT{.id = PLAY_VIDEO_ID_PLAY, .area = {30, 0, 42, 30}, .draw = Painter(PlayVideoModeDraw)},
            GUI_IMG_COMPONENT{
                .id = PLAY_VIDEO_ID_PROGRESS, .area = {0, 220, kPanelWidth, 20}, .draw = Painter(PlayVideoInfoBarDraw)},
        },
        OnRelease(PlayVideoKeyEvent));
}

GuiWindow PlayFolderMenuUi() {
    constexpr int kKeySize = 40;
    const auto key = [](int id, int x, int y, int image, int focusImage) {
        return GUI_IMG_COMPONENT{
            .id = id, .area = {x, y, kKeySize, kKeySize}, .image = {image, focusImage}, .event = id};
    };
    return MakeWindow("Play Folder Menu", kScreenRect,
                      {
                          GUI_RECT_COMPONENT{.area = kScreenRect, .color = GUI_COLOR_BLACK},
                          Picture({0, 0, kPanelWidth, kListBarHeight}, IMG_BROWSER_TITLE),
                          key(PLAY_FOLDERMENU_ID_ALL, 70, 50, IMG_BROWSER_ALL, IMG_BROWSER_ALL_FOCUS),
                          key(PLAY_FOLDERMENU_ID_DRIVE, 140, 50, IMG_BROWSER_DRIVE, IMG_BROWSER_DRIVE_FOCUS),
                          key(PLAY_FOLDERMENU_ID_EVENT, 210, 50, IMG_BROWSER_EVENT, IMG_BROWSER_EVENT_FOCUS),
                          key(PLAY_FOLDERMENU_ID_PARK, 70, 115, IMG_BROWSER_PARK, IMG_BROWSER_PARK_FOCUS),
                          key(PLAY_FOLDERMENU_ID_MANUAL, 140, 115, IMG_BROWSER_MANUAL, IMG_BROWSER_MANUAL_FOCUS),
                          key(PLAY_FOLDERMENU_ID_SNAPSHOT, 210, 115, IMG_BROWSER_PHOTO, IMG_BROWSER_PHOTO_FOCUS),
                          key(PLAY_FOLDERMENU_ID_BACK, 140, 180, IMG_BROWSER_BACK, IMG_BROWSER_BACK_FOCUS),
                      });
}

void FolderButtonDraw(GUI_BTN_COMPONENT& button, GuiDrawState state, bool update) {
    if (state == GUI_STATE_RELEASED)
        return;
    const bool lit = IsHighlighted(state) || button.id - PLAY_LIST_ID_LIST_ALL == GetPlayListInfo().fileListType;
    const GuiDrawState look = lit ? GUI_STATE_PRESSED : GUI_STATE_NORMAL;
    GuiDrawImage(button.imageAt, button.image.For(look));
    GuiDrawLabel(button.labelArea, button.label, look);
    if (update)
        GuiUpdateRect(button.area);
}

void ListScrollBarDraw(GUI_IMG_COMPONENT& bar, GuiDrawState, bool update) {
    const PlayListInfo& info = GetPlayListInfo();
    const int height = GuiLoadImage(bar.image.normal)->height;
    GuiDrawImage({bar.area.x, bar.area.y}, bar.image.normal);
    if (info.totalNum > kPageMax) {
        const auto pages = [](int entries) { return (entries + kPageMax - 1) / kPageMax; };
        const int percent = info.currNum == 1 ? 0 : std::min(100 * pages(info.currNum) / pages(info.totalNum), 100);
        const int travel = height - 2 - GuiLoadImage(IMG_BROWSER_SCROLL_THUMB)->height;
        GuiDrawImage({bar.area.x + 1, bar.area.y + 1 + percent * travel / 100}, IMG_BROWSER_SCROLL_THUMB);
    }
    if (update)
        GuiUpdateRect(bar.area);
}

void ImageButtonDraw(GUI_IMG_COMPONENT& button, GuiDrawState state, bool update) {
    GuiDrawImage({button.area.x, button.area.y}, IsHighlighted(state) ? button.image.focus : button.image.normal);
    if (update)
        GuiUpdateRect(button.area);
}
