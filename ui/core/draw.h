// The only way to put pixels on the panel. Everything is drawn on one off-screen surface of the panel's size, and
// nothing shows before its area is updated. Only on the thread that runs the screens.
//
// Pictures and text are clipped at the surface's edges. A fill or an update that overhangs is refused with a log line.
#pragma once

#include <memory>
#include <vector>

#include "ui/core/resources.h"

using GuiRect = board::Rect;
using board::Pixel;

inline constexpr GuiRect kScreenRect{0, 0, kPanelWidth, kPanelHeight};

// Lets the video through.
inline constexpr Pixel kTransparent = 0;

struct GuiPoint {
    int x = 0, y = 0;
};

// Any numbers will do: a touch comes from another program.
constexpr bool GuiRectContains(const GuiRect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// Pixels, row by row. Empty when it failed to load, and then drawing it draws nothing.
struct GuiImage {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    explicit operator bool() const { return !pixels.empty(); }
    GuiRect Bounds() const { return {0, 0, width, height}; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }
};

// For whoever writes pixels by hand.
GuiImage& GuiDrawSurface();

// Showing

void GuiUpdateRect(const GuiRect& rect);
inline void GuiUpdateScreen() { GuiUpdateRect(kScreenRect); }

// Refreshes the panel with what it already holds.
void GuiUpdateRectNoCopy(const GuiRect& rect);

// Fills

void GuiDrawFillRect(const GuiRect& rect, Pixel pixel);
inline void GuiDrawFillRect(const GuiRect& rect, GuiColorId color) { GuiDrawFillRect(rect, ResourceGetColor(color)); }
inline void GuiDirectDrawClear(const GuiRect& rect) { GuiDrawFillRect(rect, kTransparent); }

// Pictures. The functions that draw return the picture's width, and 0 when there is none.

GuiImage GuiLoadImage(const std::string& path);

// A picture of the resource table. Small ones, such as icons, digits and the frames of animations, stay loaded.
std::shared_ptr<const GuiImage> GuiLoadImage(int image);

// Each pixel replaces the surface's, alpha included, unless it is fully transparent or has the key colour.
int GuiDrawImage(GuiPoint at, const GuiImage& image);
int GuiDrawImage(GuiPoint at, int image);

// Every pixel replaces the surface's. Refused unless the whole picture fits.
int GuiDirectRotateDrawImage(GuiPoint at, const GuiImage& image);
int GuiDirectRotateDrawImage(GuiPoint at, int image);

// Text. The functions return its width, and 0 when nothing was drawn.

// The resource font at a size of its own. Only between SDLInit() and SDLDestroy().
class GuiFont {
public:
    GuiFont() = default;
    explicit GuiFont(int size);

    explicit operator bool() const { return m_font != nullptr; }

    // Empty when the font did not open or the text is empty.
    GuiImage Render(std::string_view latin1, Pixel color) const;
    GuiImage Render(std::u16string_view text, Pixel color) const;

private:
    std::shared_ptr<struct _TTF_Font> m_font;
};

enum GuiAlign : int {
    GUI_ALIGN_TOP = 0,
    GUI_ALIGN_LEFT = 0,
    GUI_ALIGN_CENTER = 1,
    GUI_ALIGN_BOTTOM = 2,
    GUI_ALIGN_RIGHT = 2,
};

struct GuiTextStyle {
    int size = kFontNormal;
    GuiColorId color = GUI_COLOR_WHITE;
    GuiAlign vertical = GUI_ALIGN_CENTER;
    GuiAlign horizontal = GUI_ALIGN_CENTER;
    const GuiFont* font = nullptr;  // in place of `size`
};

// Blended into what is there, which keeps its alpha: text needs an opaque ground. Text that would pass the last row is
// moved up.
int GuiDrawStringAlign(const GuiRect& rect, std::string_view text, const GuiTextStyle& style);
int GuiDrawUnicodeStringAlign(const GuiRect& rect, std::u16string_view text, const GuiTextStyle& style);

// The text's whole block replaces what is there, so it shows over the video too.
int GuiDirectDrawStringAlign(const GuiRect& rect, std::string_view text, const GuiTextStyle& style);

int GuiGetStringWidth(std::string_view text, const GuiTextStyle& style);
