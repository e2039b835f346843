// The panel: the interface's layer, blended over the video layers.
#pragma once

#include "common/product.h"
#include "platform/board/fd.h"

namespace board {

using Pixel = uint32_t;  // 0xAARRGGBB

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsOnPanel() const {
        return x >= 0 && y >= 0 && width > 0 && height > 0 && width <= kPanelWidth - x && height <= kPanelHeight - y;
    }
    bool operator==(const Rect&) const = default;
};

struct PanelInfo {
    std::string device;
    int width, height, rotation, bitsPerPixel;
};

std::optional<PanelInfo> GetPanelInfo();

// For SDL_VIDEODRIVER.
const char* PanelVideoDriver();

// Shows the interface's layer, which stays after the program has ended. Where alpha is 0 the video shows through.
// `frame` is SDL's video surface: the whole panel, row by row.
bool PresentInterface(std::span<const Pixel> frame);

// Makes the interface's layer transparent, for a program that shows only video.
void ClearInterface();

// One window of video under the interface. It goes with the object, or with the program. One thread at a time.
class VideoLayer {
public:
    VideoLayer();
    ~VideoLayer();
    VideoLayer(const VideoLayer&) = delete;
    VideoLayer& operator=(const VideoLayer&) = delete;

    // `picture` has the window's size, row by row; its alpha is ignored. A higher `order` covers a lower one.
    // False when the window is not on the panel or the display has no layer left.
    bool Show(std::span<const Pixel> picture, Rect window, int order);
    void Hide();

private:
    Fd m_device;
    int m_index = -1;
};

}  // namespace board
