#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The production line's network port. An address is only told on the console.
class Ethernet : public Model {
public:
    explicit Ethernet(const Board& board) {
        // INTERFACE [ADDRESS]
        board.bus.AddCommand("ifconfig", [&board](const Words& words) {
            if (words.empty() || (words[0] != "eth0" && words[0] != "lo"))
                return Reply{ENODEV};
            if (words.size() > 1)
                board.machine.Log(words[0] + " is up as " + words[1]);
            return Reply{};
        });
    }
};

}  // namespace sim
