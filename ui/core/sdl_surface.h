// Where SDL's surfaces become ours. Only for the files of the core that call SDL.
#pragma once

#include <SDL.h>

#include "ui/core/draw.h"

struct FreeSdlSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSdlSurface>;

// Its top left corner, up to the given size, whatever its pixel format. Empty for a null surface.
GuiImage ImageFrom(const SdlSurface& surface, int maxWidth, int maxHeight);
