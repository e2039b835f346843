#include "platform/board/backend.h"

namespace board {

using std::chrono::floor;

Instant Now() { return Instant(floor<Duration>(std::chrono::steady_clock::now().time_since_epoch())); }

int Poll(std::span<pollfd> descriptors, Instant deadline) { return backend::PollSteady(descriptors, deadline); }

WallTime WallNow() { return floor<Duration>(std::chrono::system_clock::now()); }

bool SetWallTime(WallTime time) {
    const Duration since = time.time_since_epoch();
    const timespec value{static_cast<std::time_t>(since / 1s), static_cast<long>(since % 1s / 1ns)};
    return clock_settime(CLOCK_REALTIME, &value) == 0;
}

std::chrono::nanoseconds backend::KernelSpan(Duration duration) { return duration; }

}  // namespace board
