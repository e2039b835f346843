// SDL, the fonts and the two surfaces. Set up and taken down by the main thread while no other draws.
#pragma once

#include "ui/core/draw.h"

// False when there is no usable 32-bit display.
bool SDLInit();
void SDLDestroy();

std::string GuiFontPath();

// The open font of one of the table's sizes.
const GuiFont& GuiGetFont(int size);

// What the panel shows of the interface, row by row; empty without a display.
std::span<Pixel> GuiDisplayPixels();
