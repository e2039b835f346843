/*
 * Gives the temperature last set by the temp command, or 25 degrees before that, in whole
 * thousandths of a degree: 36.6 is read as 36600.
 */
#pragma once

#include "common/text.h"
#include "sim/hardware/model.h"

namespace sim {

// The processor's temperature sensor.
class Thermal : public Model {
public:
    explicit Thermal(const Board& board) {
        board.bus.AddNode("/sys/devices/virtual/thermal/thermal_zone0/temp",
                          {[this] { return Format("%.0f\n", m_celsius * 1000); }});
        board.commands.Add("temp <n>", [this](const Arguments& a) { m_celsius = a.Number(0); });
    }

private:
    double m_celsius = 25;
};

}  // namespace sim
