#include "platform/media/motion/motion_detector.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace media {
namespace {

struct Threshold {
    int brightness;  // by which a cell has to change
    int cells;       // that have to
};

// By sensitivity.
constexpr Threshold kThresholds[] = {{24, 24}, {16, 10}, {10, 4}};

constexpr int kSamples = 4;  // in a cell, each way: their mean has a quarter of the noise

}  // namespace

MotionDetector::Cells MotionDetector::Reduce(const board::YuvImage& picture) {
    Cells cells{};
    for (int y = 0; y < kRows * kSamples; ++y) {
        const uint8_t* row = picture.y.Row(y * picture.size.height / (kRows * kSamples));
        for (int x = 0; x < kColumns * kSamples; ++x)
            cells[y / kSamples * kColumns + x / kSamples] += row[x * picture.size.width / (kColumns * kSamples)];
    }
    for (int& cell : cells)
        cell /= kSamples * kSamples;
    return cells;
}

bool MotionDetector::SeesMotion(const board::YuvImage& picture, int sensitivity) {
    const Cells now = Reduce(picture);
    const std::optional<Cells> before = std::exchange(m_before, now);
    if (!before)
        return false;

    // A change of the light scales all of the picture alike.
    const auto total = [](const Cells& cells) { return std::accumulate(cells.begin(), cells.end(), 1.0); };
    const double gain = total(now) / total(*before);

    const Threshold threshold = kThresholds[std::clamp(sensitivity, kDullest, kKeenest) - kDullest];
    int changed = 0;
    for (size_t cell = 0; cell < now.size(); ++cell)
        changed += std::abs(now[cell] - std::min((*before)[cell] * gain, 255.0)) > threshold.brightness;
    return changed >= threshold.cells;
}

}  // namespace media
