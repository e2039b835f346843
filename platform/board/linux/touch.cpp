#include "platform/board/touch.h"

#include <tslib.h>

namespace board {
namespace {

class TslibPanel final : public TouchPanel {
public:
    explicit TslibPanel(tsdev* device) : m_device(device, ts_close) {}

    bool Configure() override { return ts_config(m_device.get()) == 0; }
    int fd() const override { return ts_fd(m_device.get()); }
    std::optional<TouchSample> ReadRaw() override { return ReadWith(ts_read_raw); }
    std::optional<TouchSample> Read() override { return ReadWith(ts_read); }

private:
    std::optional<TouchSample> ReadWith(decltype(ts_read)* read) {
        ts_sample sample{};
        if (read(m_device.get(), &sample, 1) != 1)
            return std::nullopt;
        return TouchSample{sample.x, sample.y, static_cast<int>(sample.pressure)};
    }

    std::unique_ptr<tsdev, decltype(ts_close)*> m_device;
};

}  // namespace

std::unique_ptr<TouchPanel> TouchPanel::Open(const std::string& device) {
    constexpr int kNonBlocking = 1;
    tsdev* opened = ts_open(device.c_str(), kNonBlocking);
    return opened ? std::make_unique<TslibPanel>(opened) : nullptr;
}

}  // namespace board
