#include "ui/core/components.h"

namespace {

void DrawGround(const GuiRect& area, GuiColorId color) {
    if (color != GUI_COLOR_NONE)
        GuiDrawFillRect(area, color);
}

void DrawPicture(GuiPoint at, int image) {
    if (image != IMG_NONE)
        GuiDrawImage(at, image);
}

void Draw(const GUI_RECT_COMPONENT& rect, GuiDrawState state) { DrawGround(rect.area, rect.color.For(state)); }

void Draw(const GUI_STR_COMPONENT& string, GuiDrawState state) {
    DrawGround(string.area, string.color.For(state));
    GuiDrawLabel(string.area, string.label, state);
}

void Draw(const GUI_IMG_COMPONENT& image, GuiDrawState state) {
    DrawGround(image.area, image.color.For(state));
    DrawPicture({image.area.x, image.area.y}, image.image.For(state));
}

void Draw(const GUI_BTN_COMPONENT& button, GuiDrawState state) {
    DrawGround(button.area, button.color.For(state));
    DrawPicture(button.imageAt, button.image.For(state));
    GuiDrawLabel(button.labelArea, button.label, state);
}

void Draw(const GUI_BGBTN_COMPONENT& button, GuiDrawState state) {
    DrawPicture({button.area.x, button.area.y}, button.background.For(state));
    DrawPicture(button.imageAt, button.image.For(state));
    GuiDrawLabel(button.labelArea, button.label, state);
}

}  // namespace

void GuiDrawLabel(const GuiRect& area, const GuiLabel& label, GuiDrawState state) {
    if (const int text = label.text.For(state); text != kNoText)
        GuiDrawUnicodeStringAlign(area, ResourceGetText(text),
                                  {label.fontSize, label.color.For(state), label.vertical, label.horizontal});
}

void GuiDrawComponent(GuiComponent& component, GuiDrawState state, bool update) {
    const auto draw = [&](auto& record) {
        if (record.draw)
            return record.draw(record, state, update);
        Draw(record, state);
        if (update)
            GuiUpdateRect(record.area);
    };
    std::visit(draw, component);
}
