// From five touches to the constants of the pointercal file.
#pragma once

#include <array>

#include "platform/board/touch.h"
#include "platform/os/log.h"
#include "ui/core/draw.h"

inline constexpr int kCalibrationPoints = 5;

struct CalibrationPoint {
    GuiPoint onScreen;
    int slot;  // the corners clockwise from the touch frame's top left, then the centre
};

// In the order in which they are asked for.
inline constexpr CalibrationPoint kCalibrationOrder[kCalibrationPoints] = {
    {{50, 50}, 1},
    {{kPanelWidth - 50, 50}, 2},
    {{kPanelWidth - 50, kPanelHeight - 50}, 3},
    {{50, kPanelHeight - 50}, 0},
    {{kPanelWidth / 2, kPanelHeight / 2}, 4},
};

// Raw, by slot.
using TouchReadings = std::array<GuiPoint, kCalibrationPoints>;

// A reading (x, y) lies at ((a[0] + a[1] x + a[2] y) / a[6], (a[3] + a[4] x + a[5] y) / a[6]) of the touch frame.
struct TouchCalibration {
    std::array<int32_t, 7> a{};

    std::string Constants() const;
    std::string Pointercal() const;
};

// Of one press, which has at least one sample.
GuiPoint MedianOf(std::span<const board::TouchSample> samples);

// Nothing, and `log` says why, unless the readings make an upright rectangle around the panel's centre.
std::optional<TouchCalibration> CheckCalibration(const TouchReadings& readings, const Logger& log);
