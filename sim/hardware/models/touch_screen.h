#pragma once

#include "platform/board/touch.h"
#include "sim/hardware/model.h"

namespace sim {

// The resistive film on the panel. It is sampled while a finger is on it, and its readings tremble a little.
class TouchScreen : public Model {
public:
    static constexpr char kDevice[] = "/dev/input/event2";

    // What the factory stores for this film: from its raw readings to the touch frame.
    static constexpr char kCalibration[] = "3840 0 0 0 5120 0 65536 240 320";

    explicit TouchScreen(const Board& board);

    // At a pixel of the screen. A finger that is down already moves there.
    void Press(int x, int y);
    void Release();

private:
    void Sample();

    const Board& m_board;
    EventSource m_samples;
    board::TouchSample m_finger;
    unsigned m_count = 0;
    Timer m_next;
};

}  // namespace sim
