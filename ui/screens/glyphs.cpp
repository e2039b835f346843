#include "ui/screens/glyphs.h"

#include <algorithm>

namespace {

// `place` takes a picture and its offset from the text's start, and gives its width.
int LayOut(std::string_view text, const GlyphSet& glyphs, auto place) {
    int width = 0;
    for (const char character : text) {
        if (const int image = glyphs.ImageOf(character); image != IMG_NONE)
            width += place(image, width);
        else if (character == ' ')
            width += glyphs.space;
    }
    return width;
}

}  // namespace

int GlyphSet::ImageOf(char character) const {
    const struct {
        char first, last;
        int image;
    } runs[] = {{'0', '9', digits}, {'A', 'Z', upper}, {'a', 'z', lower}};
    for (const auto& run : runs)
        if (run.image != IMG_NONE && character >= run.first && character <= run.last)
            return run.image + (character - run.first);
    const Sign* sign = std::ranges::find(signs, character, &Sign::character);
    return sign == std::end(signs) ? IMG_NONE : sign->image;
}

int DrawGlyphs(GuiPoint at, std::string_view text, const GlyphSet& glyphs) {
    return at.x + LayOut(text, glyphs, [&](int image, int x) { return GuiDrawImage({at.x + x, at.y}, image); });
}

int GlyphsWidth(std::string_view text, const GlyphSet& glyphs) {
    return LayOut(text, glyphs, [](int image, int) { return GuiLoadImage(image)->width; });
}
