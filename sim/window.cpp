/*
 * Shows the simulated panel in an SDL window and passes the host's keyboard and mouse on to the
 * key and touch models; it can also write the panel to a PNG. Window::Open starts SDL and gives
 * its screen surface to the Window, whose destructor shuts SDL down. Each Update first empties the
 * event queue and then draws.
 */
#include "sim/window.h"

#include <png.h>

#include "sim/display_hold.h"
#include "sim/hardware/models/keys.h"
#include "sim/hardware/models/panel.h"
#include "sim/hardware/models/touch_screen.h"

namespace sim {
namespace {

// Host pixels per panel pixel, each way. Drawing and mouse positions both divide by it: host (101,
// 40) is panel (50, 20).
constexpr int kScale = 2;

const std::map<SDLKey, const char*> kKeys = {
    {SDLK_c, "ch"},      {SDLK_o, "mode"},  {SDLK_m, "menu"},    {SDLK_r, "rec"},      {SDLK_e, "evt"},
    {SDLK_ESCAPE, "ch"}, {SDLK_UP, "mode"}, {SDLK_DOWN, "menu"}, {SDLK_RETURN, "rec"}, {SDLK_SPACE, "evt"},
};

}  // namespace

// Leaves `why` as it was when DISPLAY is unset, which tells that case from a failure of SDL.
std::unique_ptr<Window> Window::Open(Hardware& hardware, std::string& why) {
    // Without a display SDL would take over the text console.
    if (!std::getenv("DISPLAY") || setenv("SDL_VIDEODRIVER", "x11", true) != 0)
        return nullptr;
    const DisplayHold hold;  // until SDL has a connection of its own
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* screen = SDL_SetVideoMode(kPanelWidth * kScale, kPanelHeight * kScale, 32, SDL_SWSURFACE);
    if (!screen) {
        // Taken before SDL_Quit shuts down the library that holds the text.
        why = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_WM_SetCaption("dashsim - keys: [C]H  M[O]DE  [M]ENU  [R]EC  [E]VT", nullptr);
    return std::make_unique<Window>(hardware, screen);
}

bool Window::Update() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        // The lookup comes first because at() throws for a key that is not in the map.
        if (event.type == SDL_KEYDOWN && kKeys.contains(event.key.keysym.sym))
            m_hardware.Find<Keys>().Press(kKeys.at(event.key.keysym.sym));
        if (event.type == SDL_KEYUP)
            m_hardware.Find<Keys>().Release();
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
            m_hardware.Find<TouchScreen>().Press(event.button.x / kScale, event.button.y / kScale);
        // A drag is a row of presses at new places, without a release between them.
        if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
            m_hardware.Find<TouchScreen>().Press(event.motion.x / kScale, event.motion.y / kScale);
        if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
            m_hardware.Find<TouchScreen>().Release();
    }
    Draw();
    return true;
}

void Window::Draw() {
    const std::vector<board::Pixel> panel = m_hardware.Find<Panel>().Look();
    for (int y = 0; y < m_screen->h; ++y) {
        // SDL gives the pitch in bytes, and it may exceed the visible width, so a row's start
        // cannot be worked out from w.
        auto* row = static_cast<board::Pixel*>(m_screen->pixels) + y * m_screen->pitch / sizeof(board::Pixel);
        // Each panel pixel fills a square of kScale: window x 5, y 3 shows column 2 of row 1.
        for (int x = 0; x < m_screen->w; ++x)
            row[x] = panel[y / kScale * kPanelWidth + x / kScale];
    }
    SDL_Flip(m_screen);
}

void SavePanel(const Hardware& hardware, const std::string& path) {
    png_image image{
        .version = PNG_IMAGE_VERSION, .width = kPanelWidth, .height = kPanelHeight, .format = PNG_FORMAT_BGRA};
    // The vector from Look() lives until the call returns. A row stride of 0 tells libpng that the
    // rows are packed.
    if (!png_image_write_to_file(&image, path.c_str(), false, hardware.Find<Panel>().Look().data(), 0, nullptr))
        throw Failure(path + ": " + image.message);
}

}  // namespace sim
