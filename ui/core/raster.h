// The pixel work under draw.h, and the shapes. All of it is clipped to the draw surface.
#pragma once

#include "ui/core/draw.h"

inline constexpr int kAlphaShift = 24;
inline constexpr Pixel kAlphaMask = 0xff000000;

constexpr int AlphaOf(Pixel pixel) { return static_cast<int>(pixel >> kAlphaShift); }

// What a picture's pixel does to the surface's. Except with Copy, one that is fully transparent or has the key colour
// does nothing.
enum class GuiBlend {
    Copy,
    Replace,
    Mix,      // by its alpha; the surface keeps its own
    Overlap,  // the same, but the surface takes the picture's alpha
};

// Clockwise, of the whole surface. Any other number counts as kRotate270.
inline constexpr int kRotate0 = 0, kRotate90 = 90, kRotate180 = 180, kRotate270 = 270;

// Draws `part` of the picture. `at` is a point of the surface as it is seen after the rotation.
void GuiBlendImage(const GuiImage& image, const GuiRect& part, GuiPoint at, GuiBlend blend, int rotation = kRotate0);

// False, with a log line that names `function`, when the rectangle overhangs.
bool GuiCheckRect(const char* function, const GuiRect& rect);

void GuiDrawRotateFillRect(const GuiRect& rect, Pixel pixel, int rotation);
void GuiDrawPixel(GuiPoint at, Pixel pixel);

// With both of its ends.
void GuiDrawLine(GuiPoint from, GuiPoint to, Pixel pixel);

// The frame lies on the rectangle's outermost pixels.
void GuiDrawRect(const GuiRect& rect, Pixel line, std::optional<Pixel> fill = {});
void GuiDrawCircle(GuiPoint centre, int radius, Pixel line, std::optional<Pixel> fill = {});
