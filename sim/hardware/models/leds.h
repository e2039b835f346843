/*
 * Keeps the levels last driven on two output lines and gives them as text to the leds command, so
 * "on off" means that only the first line is high. A power-off sets both to off.
 */
#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The two LEDs on the front.
class Leds : public Model {
public:
    explicit Leds(const Board& board) {
        board.bus.AddOutput(kFirstLine, [this](bool high) { m_first = high; });
        board.bus.AddOutput(kSecondLine, [this](bool high) { m_second = high; });
        board.commands.Add("leds", [this, &board](const Arguments&) { board.machine.Answer("leds: " + Look()); });
    }

    // Such as "on off".
    std::string Look() const { return std::string(m_first ? "on" : "off") + (m_second ? " on" : " off"); }

    void OnPowerOff() override { m_first = m_second = false; }

private:
    static constexpr int kFirstLine = 354, kSecondLine = 355;

    bool m_first = false, m_second = false;
};

}  // namespace sim
