#include <SDL_ttf.h>

#include "platform/os/log.h"
#include "ui/core/display.h"
#include "ui/core/raster.h"
#include "ui/core/sdl_surface.h"

namespace {

// Far more than fits on the panel, and far less than overflows a surface's 16-bit pitch.
constexpr size_t kLongestText = 256;

SDL_Color SdlColor(Pixel pixel) {
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel)};
}

GuiImage WholeImageOf(SDL_Surface* rendered) { return ImageFrom(SdlSurface(rendered), INT_MAX, INT_MAX); }

GuiImage Render(const char* function, auto text, const GuiTextStyle& style) {
    const GuiFont& font = style.font ? *style.font : GuiGetFont(style.size);
    if (!font)
        Print("[GuiApi] %s - Null font\n", function);
    return font.Render(text, ResourceGetColor(style.color));
}

int Offset(GuiAlign align, int room, int size) {
    const int spare = std::max(room - size, 0);
    return align == GUI_ALIGN_TOP ? 0 : align == GUI_ALIGN_BOTTOM ? spare : spare / 2;
}

int Place(const GuiImage& text, const GuiRect& rect, const GuiTextStyle& style, GuiBlend blend) {
    const int x = rect.x + Offset(style.horizontal, rect.width, text.width);
    const int y = rect.y + Offset(style.vertical, rect.height, text.height);
    GuiBlendImage(text, text.Bounds(), {x, std::min(y, kPanelHeight - text.height)}, blend);
    return text.width;
}

}  // namespace

std::string GuiFontPath() { return std::string(kResourceDir) + "/font/font.ttf"; }

GuiFont::GuiFont(int size) {
    if (TTF_Font* font = TTF_OpenFont(GuiFontPath().c_str(), size))
        m_font.reset(font, TTF_CloseFont);
}

GuiImage GuiFont::Render(std::string_view latin1, Pixel color) const {
    std::u16string text;
    for (const unsigned char character : latin1)
        text += character;
    return Render(text, color);
}

GuiImage GuiFont::Render(std::u16string_view text, Pixel color) const {
    if (!m_font || text.empty())
        return {};
    text = text.substr(0, kLongestText);
    std::vector<Uint16> units(text.begin(), text.end());
    units.push_back(0);
    return WholeImageOf(TTF_RenderUNICODE_Blended(m_font.get(), units.data(), SdlColor(color)));
}

int GuiDrawStringAlign(const GuiRect& rect, std::string_view text, const GuiTextStyle& style) {
    return Place(Render(__func__, text, style), rect, style, GuiBlend::Mix);
}

int GuiDrawUnicodeStringAlign(const GuiRect& rect, std::u16string_view text, const GuiTextStyle& style) {
    return Place(Render(__func__, text, style), rect, style, GuiBlend::Mix);
}

int GuiDirectDrawStringAlign(const GuiRect& rect, std::string_view text, const GuiTextStyle& style) {
    return Place(Render(__func__, text, style), rect, style, GuiBlend::Copy);
}

int GuiGetStringWidth(std::string_view text, const GuiTextStyle& style) { return Render(__func__, text, style).width; }
