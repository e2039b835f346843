#pragma once

#include "platform/board/gpio.h"
#include "platform/os/driver_base.h"

// The line that holds the board's power, and the auxiliary line. It works in its caller's thread, which may be any.
class CPowerCtrl final : public CDriverBase {
public:
    CPowerCtrl(int id, const char* name);

    // Also lowers the auxiliary line.
    void TurnOn();

    // The board loses its power.
    void TurnOff();

    void AuxOn() { m_auxLine.Set(true); }
    void AuxOff() { m_auxLine.Set(false); }

private:
    const board::Gpio m_holdLine, m_auxLine;
};
