// Text in a video frame, in the camera's own font. Any thread.
#pragma once

#include <string>

#include "platform/board/image.h"

inline constexpr int kFontWhite = 0xffff;

struct FontPosition {
    int x = 0, y = 0;         // the top left corner; what falls outside the frame is left out
    int colour = kFontWhite;  // RGB565, of which the brightness is drawn
    int shade = 0;            // how much the picture behind the text is darkened: 0 to 255
};

// 16 and 32 pixels high.
void AppFontDraw_YUV(const board::YuvImage& frame, const FontPosition& position, const std::string& text);
void AppFontDraw_YUV_Double(const board::YuvImage& frame, const FontPosition& position, const std::string& text);
