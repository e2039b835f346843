/*
 * Turns text into a mask of coverage bytes and blends such masks into the brightness and colour
 * planes of a YUV frame. Render takes the font from a cache that all callers share, keyed by path
 * and size, and copies the result out, so a mask no longer depends on the cache. Draw needs
 * nothing but the mask, the frame and the position. The two global functions do both steps in one
 * go, in the product's own font at a fixed size.
 */
#include "platform/media/overlay/text_mask.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

#include "common/product.h"
#include "platform/os/guarded.h"
#include "platform/os/trace.h"

namespace media {
namespace {

constexpr int kBlack = 16, kWhite = 235, kNoColour = 128;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Fonts = std::map<std::pair<std::string, int>, Font>;

// A font that cannot be read stays null, so that it is not tried for every frame.
TTF_Font* FindOrOpen(Fonts& fonts, const std::string& path, int size) {
    // The entry is made before the font is opened, so a failure is remembered and traced once for
    // each path and size.
    const auto [entry, isNew] = fonts.try_emplace({path, size}, nullptr, TTF_CloseFont);
    if (isNew) {
        if (TTF_WasInit() || TTF_Init() == 0)
            entry->second.reset(TTF_OpenFont(path.c_str(), size));
        if (!entry->second)
            ZRL_TRACE("kvx", kTraceError, "no overlay text: %s cannot be read", path.c_str());
    }
    return entry->second.get();
}

// Gives the brightness in the video range of 16 to 235: 0xffff gives 235, 0 gives 16 and pure
// green, 0x07e0, gives 145.
int BrightnessOf(int rgb565) {
    const double red = (rgb565 >> 11 & 31) / 31.0, green = (rgb565 >> 5 & 63) / 63.0, blue = (rgb565 & 31) / 31.0;
    return kBlack + static_cast<int>((0.299 * red + 0.587 * green + 0.114 * blue) * (kWhite - kBlack) + 0.5);
}

// The weight must be from 0 to 255; the result then lies between the two values. Mix(200, 16, 150)
// is 200 - 108 = 92, and 255 gives `over` exactly.
uint8_t Mix(int under, int over, int weight) { return static_cast<uint8_t>(under + (over - under) * weight / 255); }

void DrawInOwnFont(const board::YuvImage& frame, const FontPosition& position, const std::string& text, int size) {
    if (const auto mask = TextMask::Render(std::string(kResourceDir) + "/font/osd.ttf", size, text))
        mask->Draw(frame, position);
}

}  // namespace

std::optional<TextMask> TextMask::Render(const std::string& fontPath, int fontSize, const std::string& text) {
    // The rendering is done inside With too, because the font belongs to the guarded map.
    static Guarded<Fonts> fonts;
    return fonts.With([&](Fonts& opened) -> std::optional<TextMask> {
        TTF_Font* font = FindOrOpen(opened, fontPath, fontSize);
        if (!font)
            return std::nullopt;
        // A shaded surface has a byte for each pixel, which runs from the background to the foreground.
        const Surface line(TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255}, {}), SDL_FreeSurface);
        // A font that opened but gave no surface, as for an empty text, yields an empty mask
        // rather than nothing, and Draw then has no pixels to visit.
        if (!line)
            return TextMask{};
        TextMask mask{{line->w, line->h}, std::vector<uint8_t>(line->w * line->h)};
        // Copied row by row, as the surface's pitch can be larger than its width.
        for (int y = 0; y < line->h; ++y)
            std::copy_n(static_cast<const uint8_t*>(line->pixels) + y * line->pitch, line->w,
                        &mask.coverage[y * line->w]);
        return mask;
    });
}

void TextMask::Draw(const board::YuvImage& frame, const FontPosition& position) const {
    const int brightness = BrightnessOf(position.colour), shade = std::clamp(position.shade, 0, 255);
    // At x = -5 a mask 100 wide covers columns 0 to 94 of the frame, and its own columns are read
    // from 5 on. A mask wholly outside leaves the loops empty.
    const int left = std::max(position.x, 0), right = std::min(position.x + size.width, frame.size.width);
    const int top = std::max(position.y, 0), bottom = std::min(position.y + size.height, frame.size.height);
    for (int y = top; y < bottom; ++y) {
        uint8_t *luma = frame.y.Row(y), *u = frame.u.Row(y / 2), *v = frame.v.Row(y / 2);
        const uint8_t* row = coverage.data() + (y - position.y) * size.width;
        for (int x = left; x < right; ++x)
            luma[x] = Mix(Mix(luma[x], kBlack, shade), brightness, row[x - position.x]);
        // The colour planes have one value for two by two pixels, so even rows alone set it, from
        // the coverage of a single pixel.
        for (int x = left; x < right && y % 2 == 0; x += 2) {
            // Colour fades by the stronger of the two, so that neither the letters nor the
            // darkened ground keep the full tint of the scene.
            const int fade = std::max<int>(shade, row[x - position.x]);
            u[x / 2] = Mix(u[x / 2], kNoColour, fade);
            v[x / 2] = Mix(v[x / 2], kNoColour, fade);
        }
    }
}

}  // namespace media

void AppFontDraw_YUV(const board::YuvImage& frame, const FontPosition& position, const std::string& text) {
    media::DrawInOwnFont(frame, position, text, 16);
}

void AppFontDraw_YUV_Double(const board::YuvImage& frame, const FontPosition& position, const std::string& text) {
    media::DrawInOwnFont(frame, position, text, 32);
}
