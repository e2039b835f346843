#pragma once

#include "platform/media/overlay/text_mask.h"

namespace media {

// The line of text along the bottom of a camera's frames. It is as large in relation to the picture at any size, down
// to the smallest letters that can be read; from there on it wraps. One thread at a time.
class OverlayLine {
public:
    // `fontSize` is for a picture 1920 pixels wide.
    OverlayLine(std::string fontPath, int fontSize, int margin)
        : m_fontPath(std::move(fontPath)), m_fontSize(fontSize), m_margin(margin) {}

    void Draw(const board::YuvImage& frame, const std::string& text);

private:
    void LayOut();

    const std::string m_fontPath;
    const int m_fontSize, m_margin;

    std::string m_text;
    int m_pictureWidth = 0;
    std::vector<TextMask> m_rows;
};

}  // namespace media
