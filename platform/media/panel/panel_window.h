#pragma once

#include <optional>

#include "platform/media/frame/scaler.h"

namespace media {

struct WindowLayout {
    Rect place;     // what lies outside the panel is left out
    int order = 0;  // a higher window covers a lower one
    bool mirrored = false;
    bool upsideDown = false;      // the whole panel is, so the window moves too
    std::optional<Rect> outline;  // drawn over the picture; in the window's pixels
};

// A window of video under the interface. It goes with the object. One thread at a time.
class PanelWindow {
public:
    explicit PanelWindow(Scaler::Quality quality = Scaler::Quality::Fine) : m_scaler(quality) {}

    // The frame, of any size and format, is stretched over the window.
    bool Show(const Frame& frame, const WindowLayout& layout);
    void Hide() { m_layer.Hide(); }

private:
    Scaler m_scaler;
    board::VideoLayer m_layer;
};

}  // namespace media
