/*
 * Sets lines by commands to the simulated hardware but reads their levels straight from shared
 * memory, so Get() costs no request.
 */
#include "platform/board/gpio.h"

#include "platform/board/sim/link.h"

namespace board {
namespace {

bool Configure(int line, const char* how) {
    return static_cast<bool>(sim::Command("gpio", {std::to_string(line), how}));
}

}  // namespace

Gpio::Gpio(int line) : m_line(line) {}

bool Gpio::MakeInput() const { return Configure(m_line, "in"); }
bool Gpio::MakeOutput(bool high) const { return Configure(m_line, high ? "high" : "low"); }
bool Gpio::Set(bool high) const { return Configure(m_line, high ? "1" : "0"); }

std::optional<bool> Gpio::Get() const {
    if (m_line < 0 || m_line >= sim::kGpioLines)
        return std::nullopt;
    return sim::State().gpio[m_line];
}

}  // namespace board
