#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The rear camera's cable, and the chip that powers it and receives its picture. It is powered until told otherwise.
class RearReceiver : public Model {
public:
    explicit RearReceiver(const Board& board);

    void OnPowerOff() override { m_camera.powered = true; }

private:
    board::sim::RearCameraState& m_camera;
};

}  // namespace sim
