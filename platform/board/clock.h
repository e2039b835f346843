// The one clock. Every sleep, time-out and time of day comes from here, so dashsim can speed it up and a test can step
// it by hand.
#pragma once

#include <poll.h>

#include <chrono>
#include <ctime>
#include <span>

using namespace std::chrono_literals;

namespace board {

using Duration = std::chrono::microseconds;

// Counts from power-on and stands still while the board is suspended.
struct Uptime {};
using Instant = std::chrono::time_point<Uptime, Duration>;
inline constexpr Instant kNever = Instant::max();

Instant Now();
void Sleep(Duration duration);
void SleepUntil(Instant deadline);

// poll(2) until a descriptor is ready or the deadline has passed; signals do not end it.
// Every other wait is built on this one.
int Poll(std::span<pollfd> descriptors, Instant deadline);

// The time of day. It can be set, so it can jump either way.
using WallTime = std::chrono::sys_time<Duration>;
WallTime WallNow();
bool SetWallTime(WallTime time);
std::time_t WallSeconds();
std::tm LocalTime(std::time_t seconds = WallSeconds());

// While it lives, a system call that blocks the creating thread fails with EINTR within `bound`.
// For the calls that have no time-out of their own.
class BlockingBound {
public:
    explicit BlockingBound(Duration bound);
    ~BlockingBound();
    BlockingBound(const BlockingBound&) = delete;
    BlockingBound& operator=(const BlockingBound&) = delete;
};

constexpr int64_t ToMilliseconds(Duration duration) { return duration / 1ms; }

}  // namespace board
