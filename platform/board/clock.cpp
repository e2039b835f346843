#include "platform/board/clock.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/board/backend.h"

namespace board {
namespace {

timespec ToTimespec(std::chrono::nanoseconds span) {
    return {static_cast<std::time_t>(span / 1s), static_cast<long>((span % 1s).count())};
}

// A kernel timer whose signal goes to one thread and does nothing but interrupt it.
class ThreadAlarm {
public:
    ThreadAlarm() {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigaction(SIGRTMIN, &action, nullptr);

        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = SIGRTMIN;
        event._sigev_un._tid = gettid();
        m_valid = timer_create(CLOCK_MONOTONIC, &event, &m_timer) == 0;
    }
    ~ThreadAlarm() {
        if (m_valid)
            timer_delete(m_timer);
    }

    // It repeats, in case the first signal comes before the thread blocks. A period of 0 stops it.
    void Repeat(std::chrono::nanoseconds period) {
        const itimerspec times{ToTimespec(period), ToTimespec(period)};
        if (m_valid)
            timer_settime(m_timer, 0, &times, nullptr);
    }

private:
    timer_t m_timer{};
    bool m_valid = false;
};

ThreadAlarm& OwnAlarm() {
    thread_local ThreadAlarm alarm;
    return alarm;
}

}  // namespace

void Sleep(Duration duration) { SleepUntil(Now() + duration); }
void SleepUntil(Instant deadline) { Poll({}, deadline); }

std::time_t WallSeconds() { return static_cast<std::time_t>(WallNow().time_since_epoch() / 1s); }

std::tm LocalTime(std::time_t seconds) {
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

BlockingBound::BlockingBound(Duration bound) { OwnAlarm().Repeat(backend::KernelSpan(bound)); }
BlockingBound::~BlockingBound() { OwnAlarm().Repeat(0ns); }

int backend::PollSteady(std::span<pollfd> descriptors, Instant deadline) {
    for (;;) {
        const Duration left = std::clamp<Duration>(deadline - Now(), 0us, 24h);
        const timespec timeout = ToTimespec(KernelSpan(left));
        const int ready = ppoll(descriptors.data(), descriptors.size(), &timeout, nullptr);
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return ready;
        if (Now() >= deadline)
            return 0;
    }
}

}  // namespace board
