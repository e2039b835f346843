/*
 * Shows pictures by copying them into layers of the shared state, without a request for each
 * frame. The interface has one fixed layer, while a VideoLayer claims one of several by a file
 * lock and uses it until destroyed.
 */
#include "platform/board/display.h"

#include "platform/board/node.h"
#include "platform/board/sim/link.h"

namespace board {

std::optional<PanelInfo> GetPanelInfo() { return PanelInfo{"/dev/fb0", kPanelWidth, kPanelHeight, 0, 32}; }

const char* PanelVideoDriver() { return "dummy"; }

bool PresentInterface(std::span<const Pixel> frame) {
    if (std::ssize(frame) != kPanelWidth * kPanelHeight)
        return false;
    sim::State().interface.Store(frame, {0, 0, kPanelWidth, kPanelHeight}, 0);
    return true;
}

void ClearInterface() { PresentInterface(std::vector<Pixel>(kPanelWidth * kPanelHeight)); }

// Takes the first layer that nobody has locked. If all are taken, m_index stays negative and
// Show() returns false. The lock belongs to m_device, which must stay open as long as the layer is
// used.
VideoLayer::VideoLayer() : m_device(OpenDevice(sim::kStateDevice)) {
    for (int index = 0; index < sim::kVideoLayers && m_index < 0; ++index)
        if (sim::ClaimLayer(m_device, index))
            m_index = index;
    Hide();  // what its last owner left
}

// Runs before m_device is destroyed, so the layer is emptied while the lock is still held.
VideoLayer::~VideoLayer() { Hide(); }

bool VideoLayer::Show(std::span<const Pixel> picture, Rect window, int order) {
    if (m_index < 0 || !window.IsOnPanel() || std::ssize(picture) != window.width * window.height)
        return false;
    sim::State().video[m_index].Store(picture, window, order);
    return true;
}

// An empty window is what hides the layer; its old pixels stay in memory.
void VideoLayer::Hide() {
    if (m_index >= 0)
        sim::State().video[m_index].Store({}, {}, 0);
}

}  // namespace board
