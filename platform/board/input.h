// The event devices under /dev/input. Open one with OpenDevice().
#pragma once

#include <vector>

#include "platform/board/fd.h"

namespace board {

struct InputEvent {
    int type, code, value;
};

// The events that wait, end-of-report markers included; empty when there is none.
std::vector<InputEvent> ReadInputEvents(const Fd& device);

}  // namespace board
