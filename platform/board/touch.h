// The resistive touch panel. Its frame is upright, 240 wide and 320 high: a quarter turn against the screen.
#pragma once

#include <memory>

#include "common/product.h"
#include "platform/board/fd.h"

namespace board {

inline constexpr int kTouchWidth = kPanelHeight, kTouchHeight = kPanelWidth;
inline constexpr int kTouchRawMax = 4095;

// From raw readings to the panel's frame, in tslib's pointercal form. TSLIB_CALIBFILE can name another.
inline constexpr char kTouchCalibrationFile[] = "/mnt/userdata/pointercal";
std::string TouchCalibrationPath();

struct TouchSample {
    int x = 0, y = 0;
    int pressure = 0;  // 0: the finger has been lifted
};

// One thread at a time. It never blocks: read until there is nothing, then wait for fd() with WaitReadable().
class TouchPanel {
public:
    // `device` is what TSLIB_TSDEVICE names. Null when it does not open.
    static std::unique_ptr<TouchPanel> Open(const std::string& device);
    virtual ~TouchPanel() = default;

    // Loads the filters and the calibration. Nothing may be read unless this has succeeded.
    virtual bool Configure() = 0;
    virtual int fd() const = 0;

    // 0 to kTouchRawMax on both axes.
    virtual std::optional<TouchSample> ReadRaw() = 0;

    // In the panel's frame; raw while there is no calibration.
    virtual std::optional<TouchSample> Read() = 0;
};

}  // namespace board
