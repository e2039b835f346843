// Text that is put together from pictures, one for each character.
#pragma once

#include <string_view>

#include "ui/core/draw.h"

struct GlyphSet {
    struct Sign {
        char character = '\0';
        int image = IMG_NONE;
    };

    // The picture of '0', 'A' and 'a'; the others follow it.
    int digits = IMG_NONE, upper = IMG_NONE, lower = IMG_NONE;
    Sign signs[8]{};
    int space = 0;  // pixels

    // IMG_NONE when the set has none.
    int ImageOf(char character) const;
};

// Each picture begins where the one before it ended, and a character without one takes no room.
// Gives the x at which the text ends. Nothing is shown before its area is updated.
int DrawGlyphs(GuiPoint at, std::string_view text, const GlyphSet& glyphs);
int GlyphsWidth(std::string_view text, const GlyphSet& glyphs);

inline constexpr GlyphSet kInfoLineGlyphs{.digits = IMG_INFO_LINE_DIGIT_0,
                                          .signs = {{':', IMG_INFO_LINE_COLON},
                                                    {'/', IMG_INFO_LINE_SLASH},
                                                    {'.', IMG_INFO_LINE_DOT},
                                                    {'-', IMG_INFO_LINE_MINUS},
                                                    {'x', IMG_INFO_LINE_X},
                                                    {'y', IMG_INFO_LINE_Y},
                                                    {'z', IMG_INFO_LINE_Z},
                                                    {'k', IMG_INFO_LINE_KMH}},
                                          .space = 6};

inline constexpr GlyphSet kClockGlyphs{.digits = IMG_CLOCK_DIGIT_0};
inline constexpr GlyphSet kClockDateGlyphs{.digits = IMG_CLOCK_DATE_DIGIT_0, .signs = {{'/', IMG_CLOCK_DATE_SLASH}}};

inline constexpr GlyphSet kParkReportGlyphs{
    .digits = IMG_PARK_REPORT_DIGIT_0,
    .signs = {{':', IMG_PARK_REPORT_COLON}, {'-', IMG_PARK_REPORT_HYPHEN}, {'/', IMG_PARK_REPORT_HYPHEN}},
    .space = 4};

inline constexpr GlyphSet kVersionGlyphs{
    .digits = IMG_VERSION_DIGIT_0,
    .upper = IMG_VERSION_UPPER_A,
    .lower = IMG_VERSION_LOWER_A,
    .signs = {{'.', IMG_VERSION_DOT}, {'-', IMG_VERSION_HYPHEN}, {'_', IMG_VERSION_UNDERSCORE}},
    .space = 10};

// The top bar of the play list and of the video screen.
inline constexpr GlyphSet kListGlyphs{.digits = IMG_LIST_TEXT_DIGIT_0,
                                      .upper = IMG_LIST_TEXT_UPPER_A,
                                      .lower = IMG_LIST_TEXT_LOWER_A,
                                      .signs = {{'/', IMG_LIST_TEXT_SLASH},
                                                {'.', IMG_LIST_TEXT_DOT},
                                                {'_', IMG_LIST_TEXT_UNDERSCORE},
                                                {'[', IMG_LIST_TEXT_OPEN_BRACKET},
                                                {']', IMG_LIST_TEXT_CLOSE_BRACKET}},
                                      .space = 8};

inline constexpr GlyphSet kVideoTimeGlyphs{
    .digits = IMG_VIDEO_TIME_DIGIT_0, .signs = {{'/', IMG_VIDEO_TIME_SLASH}, {':', IMG_VIDEO_TIME_COLON}}, .space = 8};
