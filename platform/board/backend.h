// What the code that both back ends share needs of them. Nothing outside platform/board/ includes this.
#pragma once

#include "platform/board/clock.h"

namespace board::backend {

// How long `duration` lasts on the kernel's clock.
std::chrono::nanoseconds KernelSpan(Duration duration);

// board::Poll for a clock that runs at a steady rate.
int PollSteady(std::span<pollfd> descriptors, Instant deadline);

}  // namespace board::backend
