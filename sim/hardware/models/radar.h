#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The option sensor. While it is powered, somebody near the vehicle raises its line and wakes the board.
class Radar : public Model {
public:
    explicit Radar(const Board& board);

    void OnPowerOff() override { m_powered = false; }

private:
    const Board& m_board;
    bool m_powered = false;
    int m_selectedLine = 0;
    Moment m_nearUntil{};
};

}  // namespace sim
