#include "ui/core/raster.h"

#include "platform/os/log.h"

namespace {

GuiPoint Rotate(GuiPoint point, int rotation) {
    constexpr int kRight = kPanelWidth - 1, kBottom = kPanelHeight - 1;
    switch (rotation) {
    case kRotate0: return point;
    case kRotate90: return {kRight - point.y, point.x};
    case kRotate180: return {kRight - point.x, kBottom - point.y};
    default: return {point.y, kBottom - point.x};
    }
}

GuiRect Rotate(const GuiRect& rect, int rotation) {
    const auto [x, y, width, height] = rect;
    switch (rotation) {
    case kRotate0: return rect;
    case kRotate90: return {kPanelWidth - height - y, x, height, width};
    case kRotate180: return {kPanelWidth - width - x, kPanelHeight - height - y, width, height};
    default: return {y, kPanelHeight - width - x, height, width};
    }
}

// The colour channels of `over` mixed into those of `under`, without any alpha.
Pixel Mix(Pixel under, Pixel over) {
    Pixel mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = under >> shift & 0xff, to = over >> shift & 0xff;
        mixed |= static_cast<Pixel>(from + ((AlphaOf(over) * (to - from) + 0xff) >> 8)) << shift;
    }
    return mixed;
}

Pixel Combine(Pixel under, Pixel over, GuiBlend blend, Pixel key) {
    if (blend != GuiBlend::Copy && (AlphaOf(over) == 0 || (over | kAlphaMask) == key))
        return under;
    switch (blend) {
    case GuiBlend::Mix: return Mix(under, over) | (under & kAlphaMask);
    case GuiBlend::Overlap: return Mix(under, over) | (over & kAlphaMask);
    default: return over;
    }
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

GuiImage& GuiDrawSurface() {
    static GuiImage surface{kPanelWidth, kPanelHeight, std::vector<Pixel>(kPanelWidth * kPanelHeight)};
    return surface;
}

void GuiBlendImage(const GuiImage& image, const GuiRect& part, GuiPoint at, GuiBlend blend, int rotation) {
    const bool upright = rotation == kRotate0 || rotation == kRotate180;
    const int width = upright ? kPanelWidth : kPanelHeight, height = upright ? kPanelHeight : kPanelWidth;
    const int firstColumn = std::max({0, -at.x, -part.x}), firstRow = std::max({0, -at.y, -part.y});
    const int columns = std::min({part.width, width - at.x, image.width - part.x});
    const int rows = std::min({part.height, height - at.y, image.height - part.y});

    GuiImage& surface = GuiDrawSurface();
    const Pixel key = ResourceGetColor(GUI_COLOR_KEY);
    for (int row = firstRow; row < rows; ++row) {
        for (int column = firstColumn; column < columns; ++column) {
            const auto [x, y] = Rotate(GuiPoint{at.x + column, at.y + row}, rotation);
            surface.At(x, y) = Combine(surface.At(x, y), image.At(part.x + column, part.y + row), blend, key);
        }
    }
}

bool GuiCheckRect(const char* function, const GuiRect& rect) {
    const auto [x, y, width, height] = rect;
    if (x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= kPanelWidth - x && height <= kPanelHeight - y)
        return true;
    Print("[GuiApi] %s - Rect error. x:%d,y:%d,w:%d,h:%d\n", function, x, y, width, height);
    return false;
}

void GuiDrawRotateFillRect(const GuiRect& rect, Pixel pixel, int rotation) {
    const GuiRect area = Rotate(rect, rotation);
    if (!GuiCheckRect(__func__, area) || area.width == 0)
        return;
    for (int y = area.y; y < area.y + area.height; ++y)
        std::fill_n(&GuiDrawSurface().At(area.x, y), area.width, pixel);
}

void GuiDrawFillRect(const GuiRect& rect, Pixel pixel) { GuiDrawRotateFillRect(rect, pixel, kRotate0); }

void GuiDrawPixel(GuiPoint at, Pixel pixel) {
    if (GuiRectContains(kScreenRect, at.x, at.y))
        GuiDrawSurface().At(at.x, at.y) = pixel;
}

// Bresenham's.
void GuiDrawLine(GuiPoint from, GuiPoint to, Pixel pixel) {
    const bool alongX = std::abs(to.y - from.y) < std::abs(to.x - from.x);
    const auto major = alongX ? &GuiPoint::x : &GuiPoint::y, minor = alongX ? &GuiPoint::y : &GuiPoint::x;
    const int run = to.*major - from.*major, rise = to.*minor - from.*minor;

    int error = std::abs(run) / 2;
    for (GuiPoint at = from; at.*major != to.*major; at.*major += Sign(run)) {
        GuiDrawPixel(at, pixel);
        error += std::abs(rise);
        if (error > std::abs(run)) {
            error -= std::abs(run);
            at.*minor += Sign(rise);
        }
    }
    GuiDrawPixel(to, pixel);
}

void GuiDrawRect(const GuiRect& rect, Pixel line, std::optional<Pixel> fill) {
    if (!GuiCheckRect(__func__, rect) || rect.width == 0 || rect.height == 0)
        return;
    if (fill)
        GuiDrawFillRect(rect, *fill);
    for (const int y : {rect.y, rect.y + rect.height - 1})
        GuiDrawFillRect({rect.x, y, rect.width, 1}, line);
    for (const int x : {rect.x, rect.x + rect.width - 1})
        GuiDrawFillRect({x, rect.y, 1, rect.height}, line);
}

// The midpoint rule walks one octant; the others are its mirror images.
void GuiDrawCircle(GuiPoint centre, int radius, Pixel line, std::optional<Pixel> fill) {
    const auto walk = [&](auto plot) {
        for (int near = 0, far = radius, decision = 3 - 2 * radius; near <= far; ++near) {
            for (const int side : {-1, 1}) {
                plot(side, near, far);
                plot(side, far, near);
            }
            decision += decision < 0 ? 4 * near + 6 : 4 * (near - far--) + 10;
        }
    };
    if (fill)
        walk([&](int side, int dx, int dy) {
            GuiDrawLine({centre.x + side * dx, centre.y - dy}, {centre.x + side * dx, centre.y + dy}, *fill);
        });
    walk([&](int side, int dx, int dy) {
        GuiDrawPixel({centre.x + side * dx, centre.y - dy}, line);
        GuiDrawPixel({centre.x + side * dx, centre.y + dy}, line);
    });
}
