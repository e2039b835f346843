#pragma once

#include <array>

#include "sim/hardware/model.h"

namespace sim {

// The accelerometer, at the level of its registers. Any of seven chips can be fitted; the factory fits the MC3416P.
class Accelerometer : public Model {
public:
    struct Chip;
    using Vector = std::array<double, 3>;  // g, on the camera's axes; z is up
    using Registers = std::map<int, uint8_t>;

    explicit Accelerometer(const Board& board);

    int Register(int address) const { return m_registers.at(address); }

    void OnPowerOff() override { Reset(); }

private:
    void Fit(const std::string& name);
    void Reset();
    bool Transfer(std::span<const uint8_t> write, std::span<uint8_t> read);
    bool Write(int address, uint8_t value);
    void Measure();
    void Jolt(Vector jolt);

    const Board& m_board;
    const Chip* m_chip = nullptr;
    Registers m_registers;
    Vector m_tilt{}, m_jolt{};
    Moment m_joltBegan{};
    int m_joltSamples = 0;
};

}  // namespace sim
