/*
 * Puts a frame on the panel as a window, with an optional outline, mirrored or upside down. Show
 * clips the window to the panel, has just the visible part of the frame scaled to pixels, changes
 * those in place and hands them to the layer. The order of the steps matters, since the outline is
 * given in the window's pixels before any turning.
 */
#include "platform/media/panel/panel_window.h"

namespace media {
namespace {

using Pixels = std::vector<board::Pixel>;

constexpr board::Pixel kOutlineColour = 0xffffd000;

// The far edges are summed in 64 bits, so that a rectangle near the limits of int does not
// overflow. Rectangles that merely touch give an empty one.
Rect Intersection(Rect a, Rect b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const auto right = std::min(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    const auto bottom = std::min(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

// The part of `frame` that shows in `visible` when all of it is stretched over `place`.
Frame VisiblePart(const Frame& frame, Rect place, Rect visible) {
    // Past this line the place is divided by, so it must have a width and a height.
    if (visible == place)
        return frame;
    // With a place at x = -100, 400 wide, and a frame 1600 wide, the 300 visible pixels from panel
    // column 0 on become frame columns 400 to 1599.
    const auto across = [&](int64_t pixels) { return static_cast<int>(pixels * frame.size().width / place.width); };
    const auto down = [&](int64_t pixels) { return static_cast<int>(pixels * frame.size().height / place.height); };
    return frame.Cropped({across(int64_t{visible.x} - place.x), down(int64_t{visible.y} - place.y),
                          across(visible.width), down(visible.height)});
}

// The outline is clipped first, so it is closed along the window's edge and no index leaves
// `pixels`.
void DrawOutline(Pixels& pixels, Rect window, Rect outline) {
    const Rect box = Intersection(outline, {0, 0, window.width, window.height});
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if (y == box.y || x == box.x || y == box.y + box.height - 1 || x == box.x + box.width - 1)
                pixels[y * window.width + x] = kOutlineColour;
}

}  // namespace

bool PanelWindow::Show(const Frame& frame, const WindowLayout& layout) {
    Rect window = Intersection(layout.place, {0, 0, kPanelWidth, kPanelHeight});
    if (!window.IsOnPanel()) {
        Hide();
        return false;
    }
    Pixels pixels = m_scaler.ToPixels(VisiblePart(frame, layout.place, window), {window.width, window.height});
    if (pixels.empty())
        return false;

    if (layout.outline)
        DrawOutline(pixels, window, *layout.outline);
    if (layout.mirrored)
        for (auto row = pixels.begin(); row != pixels.end(); row += window.width)
            std::reverse(row, row + window.width);
    // Reversing the whole array turns the picture by half a circle. The window goes to the
    // opposite place: on a panel 1000 wide, one at 100 that is 300 wide moves to 600.
    if (layout.upsideDown) {
        std::ranges::reverse(pixels);
        window.x = kPanelWidth - window.x - window.width;
        window.y = kPanelHeight - window.y - window.height;
    }
    return m_layer.Show(pixels, window, layout.order);
}

}  // namespace media
