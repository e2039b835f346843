// The simulated panel is no event device, which tslib would insist on. It sends whole samples, and tslib's linear
// module is done here.
#include "platform/board/touch.h"

#include <fstream>

#include "platform/board/node.h"

namespace board {
namespace {

// Reads whole samples from the device and maps them to calibrated positions. Until Configure() has
// loaded a calibration, Read() returns the same positions as ReadRaw().
class SimulatedPanel final : public TouchPanel {
public:
    explicit SimulatedPanel(Fd device) : m_device(std::move(device)) {}

    // Takes the first seven numbers of the file. If one is missing or the divisor is 0, the maps
    // in use stay as they are, and the result is still true. The values are assigned together, so
    // a half-read file cannot mix with the old calibration.
    bool Configure() override {
        Map x, y;
        int64_t divisor = 0;
        std::ifstream file(TouchCalibrationPath());
        if (file >> x.perX >> x.perY >> x.offset >> y.perX >> y.perY >> y.offset >> divisor && divisor != 0)
            std::tie(m_x, m_y, m_divisor) = std::tie(x, y, divisor);
        return true;
    }

    int fd() const override { return m_device.get(); }

    std::optional<TouchSample> ReadRaw() override {
        TouchSample sample;
        // Anything but a full sample, be it an error, the end or a short read, counts as no
        // sample.
        if (m_device.Read(std::as_writable_bytes(std::span(&sample, 1))) != sizeof sample)
            return std::nullopt;
        return sample;
    }

    // Both axes are computed from the same raw sample, since each may depend on raw x and y.
    // Pressure passes unchanged.
    std::optional<TouchSample> Read() override {
        const auto raw = ReadRaw();
        return raw ? std::optional(TouchSample{Apply(m_x, *raw), Apply(m_y, *raw), raw->pressure}) : std::nullopt;
    }

private:
    struct Map {
        int32_t perX = 0, perY = 0, offset = 0;
    };

    // The offset is divided too: with perX 3, perY 0, offset 100 and divisor 4, a raw x of 200
    // gives 700 / 4 = 175. The products are 64 bits wide so that large factors do not overflow,
    // and the division cuts toward zero.
    int Apply(const Map& map, const TouchSample& raw) const {
        return static_cast<int>((int64_t{map.perX} * raw.x + int64_t{map.perY} * raw.y + map.offset) / m_divisor);
    }

    Fd m_device;
    // With divisor 1 these leave x and y as they are.
    Map m_x{.perX = 1}, m_y{.perY = 1};
    int64_t m_divisor = 1;
};

}  // namespace

// Null when the device does not open. The calibration is not loaded here; that takes a call of
// Configure().
std::unique_ptr<TouchPanel> TouchPanel::Open(const std::string& device) {
    Fd opened = OpenDevice(device);
    return opened ? std::make_unique<SimulatedPanel>(std::move(opened)) : nullptr;
}

}  // namespace board
