// What the screensaver draws.
#pragma once

#include <ctime>
#include <optional>
#include <random>
#include <string>

#include "platform/os/log.h"

// A twelve-hour clock over the date.
class ClockFace {
public:
    // Draws and shows what has changed since the last time.
    void Draw(std::time_t now);

    // Something else has been drawn over it.
    void Invalidate() { m_shown.reset(); }

private:
    std::optional<std::time_t> m_shown;
};

class Wallpapers {
public:
    void Restart();
    int last() const { return m_last; }

    // The path of one at random, never the last one again; nothing when none was found.
    std::optional<std::string> Next(const Logger& log);

private:
    int m_last = 1;
    std::minstd_rand m_random;
};
