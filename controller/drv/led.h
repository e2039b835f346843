#pragma once

#include "platform/board/gpio.h"
#include "platform/os/log.h"

// One LED, behind a node of the kernel's if it has one and otherwise on a GPIO line. Any thread.
class Led {
public:
    static constexpr int kNotConnected = 0;
    struct Wiring {
        int line = kNotConnected;
        const char* node = "";
    };

    Led(const Logger& log, int index, Wiring wiring);

    void Switch(bool on) const;

    // Only a node can dim.
    void SetDimmingMode(int mode) const;

private:
    const Logger& m_log;
    int m_index;
    std::string m_node;
    std::optional<board::Gpio> m_line;
};
