#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The world before the cameras. They draw it themselves, from the shared state.
class Scenery : public Model {
public:
    explicit Scenery(const Board& board);

    void OnIgnition() override;
    void OnPowerOff() override;

private:
    void AddTrafficCommands();
    board::sim::View& ViewOf(const std::string& side) const;

    const Board& m_board;
    board::sim::Scene& m_scene;
};

}  // namespace sim
