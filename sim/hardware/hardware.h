/*
 * Owns all parts of the simulated board and ties them together; a caller reaches one device
 * through Find, by its type.
 */
#pragma once

#include "sim/hardware/power.h"

namespace sim {

// The whole board but for its processor. One thread at a time.
class Hardware {
public:
    Hardware(Setup setup, Machine& machine, std::function<Moment()> now);

    const Board& board() const { return m_board; }

    template <class T>
    T& Find() const {
        for (const auto& model : m_models)
            if (auto* found = dynamic_cast<T*>(model.get()))
                return *found;
        throw Failure("the board has no such model");
    }

    const board::Fd& StateFile() const { return m_stateFile; }

private:
    // Members are destroyed from the bottom up, so the models go before the bus, commands and
    // timeline they refer to.
    board::Fd m_stateFile;
    board::sim::StateMapping m_state;
    Timeline m_timeline;
    Bus m_bus;
    Commands m_commands;
    Board m_board;
    Power::Models m_models;
    Power m_power;
};

}  // namespace sim
