#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The display with its layers, and the registers of the power chip that light it.
class Panel : public Model {
public:
    explicit Panel(const Board& board);

    // What one would see, row by row.
    std::vector<board::Pixel> Look() const;

    bool IsLit() const;
    int Backlight() const { return m_backlight; }

    void OnPowerOff() override;

private:
    bool WriteRegister(const std::string& text);

    const Board& m_board;
    board::Fd m_stateFile;
    bool m_powered = true;
    int m_backlight = 0;
};

}  // namespace sim
