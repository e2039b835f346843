#include "ui/core/display.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cerrno>

#include "ui/core/context.h"
#include "ui/core/raster.h"

namespace {

constexpr char kRule[] = "----------------------------------------\n";
constexpr int kBitsPerPixel = 8 * sizeof(Pixel);

std::array<GuiFont, kFontIndexes> g_fontTable;
SDL_Surface* g_displaySurface;  // SDL's

void LogVersion(const char* library, const SDL_version& compiled, const SDL_version& linked) {
    GuiDebug(kLogInfo, "compile %s version %d.%d.%d\n", library, compiled.major, compiled.minor, compiled.patch);
    GuiDebug(kLogInfo, "linked\t%s version %d.%d.%d\n", library, linked.major, linked.minor, linked.patch);
}

void LogVersions() {
    for (const char* line : {kRule, " SDL Version\n", kRule})
        GuiDebug(kLogInfo, "%s", line);
    LogVersion("SDL", {SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL}, *SDL_Linked_Version());
    LogVersion("SDL image", {SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL},
               *IMG_Linked_Version());
    LogVersion("SDL ttf", {SDL_TTF_MAJOR_VERSION, SDL_TTF_MINOR_VERSION, SDL_TTF_PATCHLEVEL}, *TTF_Linked_Version());
    GuiDebug(kLogInfo, "%s", kRule);
}

void OpenFonts() {
    TTF_Init();
    const std::string path = GuiFontPath();
    for (int index = 0; index < kFontIndexes; ++index) {
        const int size = ResourceGetFontSize(index);
        g_fontTable[index] = GuiFont(size);
        if (g_fontTable[index])
            GuiDebug(kLogInfo, "[%d] %d size TTF_OpenFont(%s) OK\n", index, size, path.c_str());
        else
            GuiDebug(kLogError, "[%d] %d size TTF_OpenFont(%s) Error : %s\n", index, size, path.c_str(),
                     TTF_GetError());
    }
}

bool Report(const char* call, bool succeeded) {
    if (succeeded)
        GuiDebug(kLogInfo, "%s OK\n", call);
    else
        GuiDebug(kLogError, "%s Error : %s\n", call, SDL_GetError());
    return succeeded;
}

void LogFormat(const SDL_Surface& surface) {
    char driver[32] = "";
    SDL_VideoDriverName(driver, sizeof driver);
    GuiDebug(kLogDebug, "SDL video driver name        - %s\n", driver);

    const SDL_PixelFormat& f = *surface.format;
    const std::pair<const char*, unsigned> fields[] = {{"palette", f.palette != nullptr},
                                                       {"BitsPerPixel", f.BitsPerPixel},
                                                       {"BytesPerPixel", f.BytesPerPixel},
                                                       {"Rloss", f.Rloss},
                                                       {"Gloss", f.Gloss},
                                                       {"Bloss", f.Bloss},
                                                       {"Aloss", f.Aloss},
                                                       {"Rshift", f.Rshift},
                                                       {"Gshift", f.Gshift},
                                                       {"Bshift", f.Bshift},
                                                       {"Ashift", f.Ashift},
                                                       {"Rmask", f.Rmask},
                                                       {"Gmask", f.Gmask},
                                                       {"Bmask", f.Bmask},
                                                       {"Amask", f.Amask},
                                                       {"colorkey", f.colorkey},
                                                       {"alpha", f.alpha},
                                                       {"pitch", surface.pitch}};
    for (const auto& [name, value] : fields)
        GuiDebug(kLogDebug, "SDL video info %-13s - 0x%x\n", name, value);
}

// All drawing takes the surface for the panel's 32-bit pixels, without gaps between the rows.
bool SetVideoMode(const board::PanelInfo& panel) {
    GuiDebug(kLogInfo, "SDL_HWSURFACE(Double Buffer) init.\n");
    GuiDebug(kLogInfo, "Video Info. w = %d, h = %d, pixel = %d\n", panel.width, panel.height, panel.bitsPerPixel);
    SDL_Surface* surface =
        SDL_SetVideoMode(panel.width, panel.height, panel.bitsPerPixel, SDL_FULLSCREEN | SDL_NOFRAME | SDL_HWSURFACE);
    if (!surface)
        return Report("SDL_SetVideoMode()", false);

    const int depth = surface->format->BitsPerPixel;
    GuiDebug(kLogInfo, "Surface Info. w = %d, h = %d, pixel = %d\n", surface->w, surface->h, depth);
    LogFormat(*surface);
    if (depth != kBitsPerPixel || surface->w != kPanelWidth || surface->h != kPanelHeight ||
        surface->pitch != kPanelWidth * sizeof(Pixel)) {
        GuiDebug(kLogError, "The display is not %dx%d at %d bits.\n", kPanelWidth, kPanelHeight, kBitsPerPixel);
        return false;
    }
    g_displaySurface = surface;
    return true;
}

// By hand, because SDL's keyed blit does not keep the alpha byte.
void CopyToDisplay(const GuiRect& rect) {
    const Pixel key = ResourceGetColor(GUI_COLOR_KEY);
    const GuiImage& surface = GuiDrawSurface();
    const std::span<Pixel> display = GuiDisplayPixels();
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            if (const Pixel pixel = surface.At(x, y); pixel != key)
                display[y * kPanelWidth + x] = pixel;
}

// A panel that is switched off answers ESHUTDOWN.
void GuiResetPan() {
    if (!board::PresentInterface(GuiDisplayPixels()) && errno != ESHUTDOWN)
        Print("Failed FBIOPAN_DISPLAY\n");
}

bool CanUpdate(const GuiRect& rect) {
    if (!g_displaySurface)
        Print("[GuiApi] GuiUpdateRect - Null surface\n");
    return g_displaySurface && GuiCheckRect("__GuiUpdateRect", rect);
}

}  // namespace

bool SDLInit() {
    const auto panel = board::GetPanelInfo();
    if (!panel) {
        GuiDebug(kLogError, "The frame buffer does not open: %s\n", ErrorText());
        return false;
    }
    setenv("SDL_VIDEODRIVER", board::PanelVideoDriver(), true);
    setenv("SDL_FBDEV", panel->device.c_str(), true);
    setenv("SDL_NOMOUSE", "1", true);
    LogVersions();
    OpenFonts();

    // Without SDL's timers, whose thread would wake a thousand times a second.
    if (!Report("SDL_Init()", SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0) ||
        !Report("IMG_Init()", IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        return false;
    SDL_ShowCursor(SDL_DISABLE);
    return SetVideoMode(*panel);
}

void SDLDestroy() {
    GuiDebug(kLogInfo, "SDLDestroy Start.\n");
    g_displaySurface = nullptr;
    SDL_Quit();
    GuiDebug(kLogInfo, "SDL_Quit\n");
    g_fontTable = {};
    TTF_Quit();
    GuiDebug(kLogInfo, "TTF_Quit\n");
    IMG_Quit();
    GuiDebug(kLogInfo, "IMG_Quit\n");
    GuiDebug(kLogInfo, "SDLDestroy End.\n");
}

const GuiFont& GuiGetFont(int size) { return g_fontTable[ResourceGetFontIndex(size)]; }

std::span<Pixel> GuiDisplayPixels() {
    if (!g_displaySurface)
        return {};
    return {static_cast<Pixel*>(g_displaySurface->pixels), kPanelWidth * kPanelHeight};
}

void GuiUpdateRect(const GuiRect& rect) {
    if (!CanUpdate(rect))
        return;
    CopyToDisplay(rect);
    GuiResetPan();
}

void GuiUpdateRectNoCopy(const GuiRect& rect) {
    if (CanUpdate(rect))
        GuiResetPan();
}
