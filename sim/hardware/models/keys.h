#pragma once

#include "sim/hardware/model.h"

namespace sim {

// Four keys on a resistor ladder, and REC on a line of its own, which can wake the board.
class Keys : public Model {
public:
    explicit Keys(const Board& board);

    // "ch", "mode", "menu", "evt" or "rec".
    void Press(const std::string& name);
    void Release();

    bool IsRecPressed() const { return m_pressed == "rec"; }

private:
    void Report(int ladderValue, int recValue);

    const Board& m_board;
    EventSource m_ladder, m_rec;
    std::string m_pressed;
    Timer m_long;
};

}  // namespace sim
