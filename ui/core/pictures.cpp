#include <SDL_image.h>

#include <map>

#include "platform/os/log.h"
#include "ui/core/raster.h"
#include "ui/core/sdl_surface.h"

namespace {

// 16 KB a picture: glyphs, icons and animation frames, which are drawn many times a second, but no backgrounds.
constexpr size_t kLargestKept = 64 * 64;

std::map<int, std::shared_ptr<const GuiImage>> g_kept;

bool CheckImage(const char* function, const GuiImage& image) {
    if (!image)
        Print("[GuiApi] %s - Null image surfae\n", function);
    return static_cast<bool>(image);
}

}  // namespace

GuiImage ImageFrom(const SdlSurface& surface, int maxWidth, int maxHeight) {
    if (!surface)
        return {};
    GuiImage image{std::min(surface->w, maxWidth), std::min(surface->h, maxHeight)};
    image.pixels.resize(image.width * image.height, kTransparent);
    const SdlSurface target(SDL_CreateRGBSurfaceFrom(image.pixels.data(), image.width, image.height, 32,
                                                     image.width * sizeof(Pixel), 0xff0000, 0xff00, 0xff, kAlphaMask));

    // Without SDL_SRCALPHA a blit copies the alpha instead of applying it.
    SDL_SetAlpha(surface.get(), 0, SDL_ALPHA_OPAQUE);
    if (!target || SDL_BlitSurface(surface.get(), nullptr, target.get(), nullptr) != 0)
        return {};
    return image;
}

// What is larger than the panel could never be seen, and a picture from the card can have any size.
GuiImage GuiLoadImage(const std::string& path) {
    if (path.empty()) {
        Print("IMG_Load path NULL\n");
        return {};
    }
    GuiImage image = ImageFrom(SdlSurface(IMG_Load(path.c_str())), kPanelWidth, kPanelHeight);
    if (!image)
        Print("IMG_Load: %s(%s)\n", IMG_GetError(), path.c_str());
    return image;
}

std::shared_ptr<const GuiImage> GuiLoadImage(int image) {
    if (const auto kept = g_kept.find(image); kept != g_kept.end())
        return kept->second;
    auto loaded = std::make_shared<const GuiImage>(GuiLoadImage(ResourceGetImagePath(image)));
    if (*loaded && loaded->pixels.size() <= kLargestKept)
        g_kept[image] = loaded;
    return loaded;
}

int GuiDrawImage(GuiPoint at, const GuiImage& image) {
    if (CheckImage("GuiDirectDrawImage", image))
        GuiBlendImage(image, image.Bounds(), at, GuiBlend::Replace);
    return image.width;
}

int GuiDirectRotateDrawImage(GuiPoint at, const GuiImage& image) {
    if (!CheckImage(__func__, image) || !GuiCheckRect(__func__, {at.x, at.y, image.width, image.height}))
        return 0;
    GuiBlendImage(image, image.Bounds(), at, GuiBlend::Copy);
    return image.width;
}

// For these two the loader has reported a failure already.
int GuiDrawImage(GuiPoint at, int image) {
    const auto loaded = GuiLoadImage(image);
    return *loaded ? GuiDrawImage(at, *loaded) : 0;
}

int GuiDirectRotateDrawImage(GuiPoint at, int image) {
    const auto loaded = GuiLoadImage(image);
    return *loaded ? GuiDirectRotateDrawImage(at, *loaded) : 0;
}
