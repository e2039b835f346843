#include "ui/screens/service/debug_setting.h"

#include "platform/board/system.h"
#include "platform/os/file.h"
#include "ui/core/context.h"

namespace {

enum DebugModeId : int {
    DEBUG_MODE_REBOOT = 3097,
    DEBUG_MODE_SAVE,
    DEBUG_MODE_PREV,
    DEBUG_MODE_NEXT,
    DEBUG_MODE_DUMY,  // where the focus starts, so that a stray REC does nothing
    DEBUG_MODE_FIRST_ITEM,
};

struct Button {
    DebugModeId id;
    const char* name;
    GuiRect area;
    const char* label;
};
constexpr Button kButtons[] = {
    {DEBUG_MODE_DUMY, "DUMY", {0, 0, 45, 40}, ""},
    {DEBUG_MODE_SAVE, "SAVE", {45, 0, 137, 40}, "SAVE"},
    {DEBUG_MODE_REBOOT, "REBOOT", {182, 0, 137, 40}, "REBOOT"},
    {DEBUG_MODE_PREV, "PREV", {267, 40, 53, 100}, "P"},
    {DEBUG_MODE_NEXT, "NEXT", {267, 140, 53, 100}, "N"},
};
constexpr GuiRect kItemAreas[] = {{0, 40, 133, 100}, {133, 40, 133, 100}, {0, 140, 133, 100}, {133, 140, 133, 100}};
constexpr int kButtonCount = std::ssize(kButtons), kItemsPerPage = std::ssize(kItemAreas);

constexpr int kGap = 2;
constexpr GuiTextStyle kText{kFontMedium, GUI_COLOR_BLACK};
constexpr board::Duration kWaitShown = 2s;

void DrawTile(const GuiRect& area, GuiColorId color) {
    GuiDrawFillRect(area, GUI_COLOR_BLACK);
    GuiDrawFillRect({area.x, area.y, area.width - kGap, area.height - kGap}, color);
}

// On two lines, broken at its last blank, when it is wider than the area.
void DrawName(const GuiRect& area, std::string_view name) {
    const size_t blank = name.rfind(' ');
    if (GuiGetStringWidth(name, kText) <= area.width - 2 * kGap || blank == name.npos) {
        GuiDrawStringAlign(area, name, kText);
        return;
    }
    const int line = area.height / 2;
    GuiDrawStringAlign({area.x, area.y + kGap, area.width, line}, name.substr(0, blank), kText);
    GuiDrawStringAlign({area.x, area.y + line, area.width, line}, name.substr(blank + 1), kText);
}

}  // namespace

void CDebugSetting::Reload() {
    AppDebug(kLogInfo, "Reload\n");
    WaitingPopupOn();
    m_components = ReadDebugComponents();
    GuiPause(kWaitShown);
    m_focus = 0;
    AddItems();
    m_exit = false;
}

void CDebugSetting::Exit() {
    CApplicationBase::Exit();
    m_window.reset();
}

void CDebugSetting::onKeyEvent(const GuiKeyEvent& event) {
    AppDebug(kLogVerbose, "KEY event : %d, %d\n", event.id, event.key);
    const int id = GetEvent(event.key);
    if (const Button* button = std::ranges::find(kButtons, id, &Button::id); button != std::end(kButtons))
        AppDebug(kLogDetail, "KEY event : DEBUG_MODE_%s\n", button->name);

    switch (id) {
    case DEBUG_MODE_REBOOT: return Reboot();
    case DEBUG_MODE_SAVE: return Save();
    case DEBUG_MODE_PREV: return TurnPage(-1);
    case DEBUG_MODE_NEXT: return TurnPage(+1);
    default:
        if (id >= DEBUG_MODE_FIRST_ITEM)
            RotateItem(id);
    }
}

int CDebugSetting::GetEvent(int32_t key) {
    AppDebug(kLogVerbose, "GetEvent(key:%d)\n", key);
    if (key == KEY_VALUE_MENU || key == KEY_VALUE_MODE)
        MoveFocus(key == KEY_VALUE_MENU);
    return key == KEY_VALUE_REC ? FocusedId() : 0;
}

void CDebugSetting::MoveFocus(bool forward) {
    const auto indexInArea = [this] { return m_focus < kButtonCount ? m_focus : m_focus - kButtonCount; };
    DEBUG_INFO("eMove(%d), currentIndex(%d), item size(%d)\n", forward, indexInArea(), ItemsOnPage());
    const int places = kButtonCount + ItemsOnPage();
    m_focus = (m_focus + (forward ? 1 : places - 1)) % places;
    DEBUG_INFO("GetSelection(%d), GetCurrentIndex(%d)\n", m_focus >= kButtonCount, indexInArea());
    m_window->Show();
}

int CDebugSetting::FocusedId() const {
    if (m_focus < kButtonCount)
        return kButtons[m_focus].id;
    return DEBUG_MODE_FIRST_ITEM + m_page * kItemsPerPage + m_focus - kButtonCount;
}

int CDebugSetting::ItemsOnPage() const {
    return std::min(static_cast<int>(m_components.size()) - m_page * kItemsPerPage, kItemsPerPage);
}

void CDebugSetting::Save() {
    WaitingPopupOn();
    std::ranges::for_each(m_components, WriteComponentFile);
    sync_qzn();
    GuiPause(kWaitShown);
    AddItems();
}

void CDebugSetting::Reboot() {
    sync_qzn();
    WaitingPopupOn();
    if (GuiPause(kWaitShown))
        board::Reboot();
}

void CDebugSetting::TurnPage(int step) {
    const int pages = (static_cast<int>(m_components.size()) + kItemsPerPage - 1) / kItemsPerPage;
    m_page = (m_page + step + pages) % pages;
    AddItems();
}

void CDebugSetting::RotateItem(int id) {
    const int index = id - DEBUG_MODE_FIRST_ITEM;
    AppDebug(kLogDetail, "KEY event : index(%d), DEBUG_MODE(%d)\n", index, id);
    RotationValue(m_components[index]);
    m_window->Update(GUI_COMPONENT_RECT, id);
}

void CDebugSetting::AddItems() {
    AppDebug(kLogDebug, "DebugModeOn\n");
    m_window =
        MakeWindow("Debug Mode", kScreenRect, {GUI_RECT_COMPONENT{.area = kScreenRect, .color = GUI_COLOR_BLACK}});
    for (const Button& button : kButtons) {
        const auto draw = [this, &button](GUI_RECT_COMPONENT&, GuiDrawState, bool) {
            DrawTile(button.area, FocusedId() == button.id ? GUI_COLOR_WHITE : GUI_COLOR_GRAY);
            GuiDrawStringAlign(button.area, button.label, kText);
        };
        m_window->AddComponent(GUI_RECT_COMPONENT{.id = button.id, .area = button.area, .draw = draw});
    }

    const auto draw = [this](GUI_RECT_COMPONENT& item, GuiDrawState, bool update) {
        DrawItem(item);
        if (update)
            GuiUpdateRect(item.area);
    };
    const int firstId = DEBUG_MODE_FIRST_ITEM + m_page * kItemsPerPage;
    for (int place = 0; place < ItemsOnPage(); ++place)
        m_window->AddComponent(GUI_RECT_COMPONENT{.id = firstId + place, .area = kItemAreas[place], .draw = draw});
    m_window->Show();
}

// The focus hides the colour that tells on from off, so there a band at the foot has it.
void CDebugSetting::DrawItem(const GUI_RECT_COMPONENT& item) const {
    constexpr int kBand = 10;
    const DebugComponent& component = m_components[item.id - DEBUG_MODE_FIRST_ITEM];
    const GuiColorId color = component.writeFailed      ? GUI_COLOR_RED
                             : component.state.isEnable ? GUI_COLOR_GREEN
                                                        : GUI_COLOR_GRAY;
    const auto [x, y, width, height] = item.area;
    DrawTile(item.area, item.id == FocusedId() ? GUI_COLOR_WHITE : color);
    DrawTile({x, y + height - kBand, width, kBand}, color);

    DrawName({x, y, width, height / 2}, component.strDebugName);
    if (const auto value = component.Value())
        GuiDrawStringAlign({x, y + height / 2, width, height / 2}, std::to_string(*value), kText);
}

void CDebugSetting::WaitingPopupOn() const {
    AppDebug(kLogDebug, "WaitingPopupOn\n");
    GuiDrawFillRect(kScreenRect, GUI_COLOR_GRAY);
    GuiDrawStringAlign(kScreenRect, "Pease Wait...", {kFontHuge, GUI_COLOR_BLACK});
    GuiUpdateScreen();
}
