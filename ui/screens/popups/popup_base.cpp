/*
 * Builds a popup's window from its PopupKind and decides what the keys answer. PopupBase makes one
 * GuiPopupState and shares it between the buttons' draw callbacks and the key handler, so the
 * focus that a key moves is the one the buttons are drawn with. A released key reaches
 * GuiComPopupKeyEvent, which returns the id to answer, or 0 when there is nothing to answer.
 */
#include "ui/screens/popups/popup_base.h"

#include "platform/os/log.h"
#include "ui/screens/layout.h"

namespace {

constexpr GuiRect kOnlyButton{88, 191, 144, 35};
constexpr GuiRect kFirstButton{14, 191, 144, 35}, kSecondButton{162, 191, 144, 35};
constexpr GuiRect kCarButton{14, 120, 144, 35}, kSuvButton{162, 120, 144, 35};
constexpr GuiPoint kCarPromptAt{6, 50};
constexpr GuiRect kCarGuideLine{0, 200, kPanelWidth, 2};

// Shared by the callbacks of one popup, which its window owns.
struct GuiPopupState {
    PopupKind kind;
    // Null until PopupBase has made the window.
    CWindowBase* wnd;
    // 0 is the first button, 1 the second. A popup with a single button stays at 1, which is why
    // that button answers secondId.
    int popup_btn_index;

    int FocusedId() const { return popup_btn_index == 0 ? kind.firstId : kind.secondId; }
    bool HasTwoButtons() const { return kind.type == PopupType::Question || kind.type == PopupType::CarType; }
};

void GuiComPopupBtnUpdate(const GuiPopupState& popup, const GUI_IMG_COMPONENT& button, GuiDrawState state,
                          bool update) {
    Print("GuiComPopupBtnUpdate : popup_btn_index(%d),popup_btn_id(%d),img->event(%d),focus(%d)\n",
          popup.popup_btn_index, popup.FocusedId(), button.event, state);
    const bool lit = button.event == popup.FocusedId() || IsHighlighted(state);
    GuiDrawImage({button.area.x, button.area.y}, lit ? button.image.focus : button.image.normal);
    if (update)
        GuiUpdateRect(button.area);
}

void MoveFocus(GuiPopupState& popup) {
    constexpr int kFirstButtonIndex = 1;  // after the message
    const int left = popup.popup_btn_index;
    // Changed before the redraw, because a button is lit when its event equals FocusedId: with the
    // old index, the button that loses the focus would be drawn lit again. Both are drawn without
    // an update, and UpdateArea follows once for the two.
    popup.popup_btn_index = 1 - left;
    popup.wnd->DrawImg(kFirstButtonIndex + left, GUI_STATE_NORMAL, false);
    popup.wnd->DrawImg(kFirstButtonIndex + popup.popup_btn_index, GUI_STATE_ENTERED, false);
    popup.wnd->UpdateArea();
}

int GuiComPopupKeyEvent(GuiPopupState& popup, int32_t key) {
    const PopupKind& kind = popup.kind;
    if (kind.type == PopupType::AnyKey)
        return key & (kind.keys.cancel | kind.keys.move | kind.keys.select) ? kind.extraId : 0;
    // A key value is a mask and may match more than one of these tests: move wins over select, and
    // select over cancel.
    if (key & kind.keys.move) {
        if (popup.HasTwoButtons())
            MoveFocus(popup);
        return 0;
    }
    if (key & kind.keys.select)
        return kind.type == PopupType::Message ? 0 : popup.FocusedId();
    return key & kind.keys.cancel ? kind.extraId : 0;
}

void DrawCarTypePage(int title) {
    GuiDirectDrawClear(kScreenRect);
    GuiDrawImage({}, title);
    GuiDrawImage(kCarPromptAt, IMG_PROMPT_CAR_TYPE);
    GuiDrawFillRect(kCarGuideLine, GUI_COLOR_RED);
}

}  // namespace

GuiWindow PopupKind::operator()() const { return PopupBase(*this); }

GuiWindow PopupBase(const PopupKind& kind) {
    const bool carType = kind.type == PopupType::CarType;
    const auto popup = std::make_shared<GuiPopupState>(GuiPopupState{kind, nullptr, carType ? 0 : 1});
    const auto button = [&](const GuiRect& area, int id, ByState<int> image) {
        // Takes its own share of the state, since the callback is still called after PopupBase has
        // returned.
        const auto draw = [popup](GUI_IMG_COMPONENT& self, GuiDrawState state, bool update) {
            GuiComPopupBtnUpdate(*popup, self, state, update);
        };
        return GUI_IMG_COMPONENT{.id = id, .area = area, .image = image, .event = id, .draw = draw};
    };

    // MoveFocus finds the buttons by their position, so the message or title has to stay first,
    // followed by the first and then the second button.
    std::vector<GuiComponent> components;
    if (carType) {
        components = {Drawing(kind.rect, [title = kind.message] { DrawCarTypePage(title); }),
                      button(kCarButton, kind.firstId, {IMG_BUTTON_CAR, IMG_BUTTON_CAR_FOCUS}),
                      button(kSuvButton, kind.secondId, {IMG_BUTTON_SUV, IMG_BUTTON_SUV_FOCUS})};
    } else if (kind.type == PopupType::Question) {
        components = {Picture(kind.rect, kind.message),
                      button(kFirstButton, kind.firstId, {IMG_BUTTON_OK, IMG_BUTTON_OK_FOCUS}),
                      button(kSecondButton, kind.secondId, {IMG_BUTTON_CANCEL, IMG_BUTTON_CANCEL_FOCUS})};
    } else if (kind.type == PopupType::OneButton) {
        components = {Picture(kind.rect, kind.message), button(kOnlyButton, kind.secondId, IMG_BUTTON_OK_FOCUS)};
    } else {
        components = {Picture(kind.rect, kind.message)};
    }

    GuiWindow window = MakeWindow("Popup Base", kind.rect, components,
                                  OnRelease([popup](int32_t key) { return GuiComPopupKeyEvent(*popup, key); }));
    // The callbacks are built before the window exists, so the pointer can only be filled in here;
    // MoveFocus uses it at the first move key.
    popup->wnd = window.get();
    return window;
}
