// The tables that turn ids into colours, texts, picture files and fonts.
#pragma once

#include <string_view>

#include "platform/board/display.h"
#include "ui/core/image_ids.h"

// The table goes on to id 44 with colours that no layout uses.
enum GuiColorId : int {
    GUI_COLOR_NONE = -1,
    GUI_COLOR_WHITE = 0,
    GUI_COLOR_BLACK = 1,
    GUI_COLOR_RED = 2,
    GUI_COLOR_GREEN = 3,
    GUI_COLOR_BLUE = 4,
    GUI_COLOR_YELLOW = 5,
    GUI_COLOR_CYAN = 6,
    GUI_COLOR_ORANGE = 7,
    GUI_COLOR_PINK = 8,
    GUI_COLOR_BROWN = 9,
    GUI_COLOR_VIOLET = 10,
    GUI_COLOR_GRAY = 11,
    GUI_COLOR_CHOCOLATE = 12,
    GUI_COLOR_NEAR_BLACK = 13,
    GUI_COLOR_KEY = 14,  // never drawn from a picture, and never copied to the panel
    GUI_COLOR_SILVER = 16,
    GUI_COLOR_CHARCOAL = 25,
    GUI_COLOR_SLATE = 42,
};

// The texts are in texts.def.
inline constexpr int kNoText = -1;

// In points. These are open all the time; see GuiFont for any other.
inline constexpr int kFontSmall = 14, kFontNormal = 16, kFontMedium = 20, kFontLarge = 24, kFontHuge = 28;
inline constexpr int kFontIndexes = 6;

// For an id outside its table these give opaque black, an empty text and an empty path.
// A picture's id is taken as a plain number, because layouts count from one to the next.
board::Pixel ResourceGetColor(GuiColorId color);
std::u16string_view ResourceGetText(int text);
std::string ResourceGetImagePath(int image);

// What is not in the table is reported, and answered with the normal font.
int ResourceGetFontSize(int index);
int ResourceGetFontIndex(int size);
