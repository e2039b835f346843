/*
 * Keeps a text as rendered rows and blends them into the bottom of a frame. Draw calls LayOut when
 * the text or the frame's width differs from the last call, and otherwise reuses the rows. They
 * are kept in reading order, so Draw stacks them from the last one up.
 */
#include "platform/media/overlay/overlay_line.h"

#include <algorithm>
#include <ranges>

namespace media {
namespace {

constexpr int kReferenceWidth = 1920;
constexpr int kSmallestFont = 10;
constexpr int kShade = 150;  // white letters stay legible over snow

}  // namespace

void OverlayLine::Draw(const board::YuvImage& frame, const std::string& text) {
    if (text != m_text || frame.size.width != m_pictureWidth) {
        m_text = text;
        m_pictureWidth = frame.size.width;
        LayOut();
    }
    int y = frame.size.height - m_margin;
    for (const TextMask& row : m_rows | std::views::reverse) {
        y -= row.size.height;
        row.Draw(frame, {.x = m_margin, .y = y, .shade = kShade});
    }
}

void OverlayLine::LayOut() {
    const int fontSize = std::max(m_fontSize * m_pictureWidth / kReferenceWidth, kSmallestFont);
    const int room = std::max(m_pictureWidth - m_margin, 1);
    m_rows.clear();
    for (std::string rest = m_text; !rest.empty();) {
        size_t length = rest.size();
        auto row = TextMask::Render(m_fontPath, fontSize, rest);
        while (row && row->size.width > room) {
            // The search starts at the estimated fit: 60 bytes that come out 900 pixels wide, with
            // room for 600, are searched back from byte 40.
            const size_t blank = rest.rfind(' ', length * room / row->size.width);
            if (blank == 0 || blank == std::string::npos)
                break;
            length = blank;
            row = TextMask::Render(m_fontPath, fontSize, rest.substr(0, length));
        }
        if (!row)
            return;
        m_rows.push_back(std::move(*row));
        // The blank stays at the head of the rest. That is why a blank at 0 ends the search above:
        // cutting there would remove nothing and loop forever.
        rest.erase(0, length);
    }
}

}  // namespace media
