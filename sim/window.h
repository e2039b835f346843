#pragma once

#include <SDL.h>

#include "sim/hardware/hardware.h"

namespace sim {

// The panel on the host's screen, with the keyboard as its keys and the mouse as a finger.
class Window {
public:
    // Null when there is no display, or when SDL could not open the window; then `why` has SDL's reason.
    static std::unique_ptr<Window> Open(Hardware& hardware, std::string& why);

    Window(Hardware& hardware, SDL_Surface* screen) : m_hardware(hardware), m_screen(screen) {}
    ~Window() { SDL_Quit(); }

    // Redraws, and passes the input on. False when the window was closed.
    bool Update();

private:
    void Draw();

    Hardware& m_hardware;
    SDL_Surface* m_screen;  // SDL's
};

// What `shot` does. Throws Failure.
void SavePanel(const Hardware& hardware, const std::string& path);

}  // namespace sim
