#pragma once

#include <optional>
#include <vector>

#include "platform/media/overlay/font_draw.h"

namespace media {

// A line of text, ready to be drawn into any number of frames.
struct TextMask {
    board::Size size;
    std::vector<uint8_t> coverage;  // row by row; 255 inside a letter

    // Nothing when the font cannot be read. Any thread.
    static std::optional<TextMask> Render(const std::string& fontPath, int fontSize, const std::string& text);

    void Draw(const board::YuvImage& frame, const FontPosition& position) const;
};

}  // namespace media
