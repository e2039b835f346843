/*
 * Answers the board's time functions from the simulated clock. Uptime and waiting come from the
 * link, while the time of day is the uptime plus an offset in shared state. Setting the time moves
 * that offset and leaves Now() alone.
 */
#include "platform/board/backend.h"
#include "platform/board/sim/link.h"

namespace board {

Instant Now() { return sim::CurrentLink().Now(); }

int Poll(std::span<pollfd> descriptors, Instant deadline) { return sim::CurrentLink().Poll(descriptors, deadline); }

WallTime WallNow() { return WallTime(sim::State().clock.wallAtBoot.load() + Now().time_since_epoch()); }

bool SetWallTime(WallTime time) {
    sim::State().clock.wallAtBoot = time.time_since_epoch() - Now().time_since_epoch();
    return true;
}

// Board time runs `speed` times as fast as the host's: 10 ms at speed 2 is 5 ms here. Rounding up
// keeps a wait from ending just short of its deadline.
std::chrono::nanoseconds backend::KernelSpan(Duration duration) {
    return std::chrono::ceil<std::chrono::nanoseconds>(duration / sim::State().clock.speed);
}

}  // namespace board
