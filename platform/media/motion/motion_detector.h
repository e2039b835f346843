#pragma once

#include <array>
#include <optional>

#include "platform/board/image.h"

namespace media {

// Tells whether something moves before a camera that stands still. Sensor noise and changes of the light or the
// exposure do not count. One thread at a time.
class MotionDetector {
public:
    static constexpr int kDullest = 1, kKeenest = 3;

    // Compares the picture with the one before it. Give it about five a second.
    bool SeesMotion(const board::YuvImage& picture, int sensitivity);

    // The next picture is not compared with an earlier one.
    void Forget() { m_before.reset(); }

private:
    static constexpr int kColumns = 48, kRows = 27;
    using Cells = std::array<int, kColumns * kRows>;  // their brightness

    static Cells Reduce(const board::YuvImage& picture);

    std::optional<Cells> m_before;
};

}  // namespace media
