// The interface is /dev/fb0. The plane under it is /dev/fb1, on which a program composes its video windows.
#include "platform/board/display.h"

#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>

#include <map>
#include <mutex>
#include <vector>

#include "platform/board/child.h"

namespace board {
namespace {

constexpr char kInterfaceDevice[] = "/dev/fb0";
constexpr char kVideoDevice[] = "/dev/fb1";
constexpr Pixel kOpaque = 0xff000000;

std::optional<fb_var_screeninfo> ScreenOf(const Fd& device) {
    fb_var_screeninfo screen{};
    if (!device || ioctl(device.get(), FBIOGET_VSCREENINFO, &screen) != 0)
        return std::nullopt;
    return screen;
}

// The panel is only refreshed on request; its driver takes the region from the reserved words.
bool Refresh(const Fd& device) {
    auto screen = ScreenOf(device);
    if (!screen)
        return false;
    std::ranges::copy(std::array{0, 0, kPanelWidth, kPanelHeight}, screen->reserved);
    return ioctl(device.get(), FBIOPAN_DISPLAY, &*screen) == 0;
}

struct Window {
    std::vector<Pixel> picture;
    Rect place;
    int order;
};

std::mutex g_mutex;
std::map<const VideoLayer*, Window> g_windows;

bool ComposeOn(const Fd& device) {
    std::multimap<int, const Window*> stack;
    for (const auto& [layer, window] : g_windows)
        stack.emplace(window.order, &window);

    std::vector<Pixel> plane(kPanelWidth * kPanelHeight, kOpaque);
    for (const auto& [order, window] : stack) {
        const Rect& place = window->place;
        for (int row = 0; row < place.height; ++row) {
            const auto line = std::span(window->picture).subspan(row * place.width, place.width);
            std::ranges::transform(line, &plane[(place.y + row) * kPanelWidth + place.x],
                                   [](Pixel pixel) { return pixel | kOpaque; });
        }
    }
    return device.WriteAt(0, std::as_bytes(std::span(plane))) && Refresh(device);
}

}  // namespace

std::optional<PanelInfo> GetPanelInfo() {
    const auto screen = ScreenOf(Fd::Open(kInterfaceDevice, O_RDWR));
    if (!screen)
        return std::nullopt;
    return PanelInfo{kInterfaceDevice, static_cast<int>(screen->xres), static_cast<int>(screen->yres),
                     static_cast<int>(screen->rotate), static_cast<int>(screen->bits_per_pixel)};
}

const char* PanelVideoDriver() { return "fbcon"; }

// SDL's surface is the frame buffer, so the pixels are there already.
bool PresentInterface(std::span<const Pixel>) { return Refresh(Fd::Open(kInterfaceDevice, O_RDWR)); }

void ClearInterface() { Run({"fbclear", kInterfaceDevice, "0"}); }

VideoLayer::VideoLayer() : m_device(Fd::Open(kVideoDevice, O_RDWR)) {}
VideoLayer::~VideoLayer() { Hide(); }

bool VideoLayer::Show(std::span<const Pixel> picture, Rect window, int order) {
    if (!window.IsOnPanel() || std::ssize(picture) != window.width * window.height)
        return false;
    const std::lock_guard guard(g_mutex);
    g_windows[this] = {{picture.begin(), picture.end()}, window, order};
    return ComposeOn(m_device);
}

void VideoLayer::Hide() {
    const std::lock_guard guard(g_mutex);
    if (g_windows.erase(this))
        ComposeOn(m_device);
}

}  // namespace board
