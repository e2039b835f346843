#include "sim/hardware/models/scenery.h"

#include "sim/hardware/power.h"

namespace sim {

Scenery::Scenery(const Board& board) : m_board(board), m_scene(board.state.scene) {
    m_scene.driving = board.power.IsIgnitionOn();
    board.commands.Add("motion front|rear", [this](const Arguments& a) {
        ViewOf(a[0]).passerByGone = m_board.machine.Uptime() + board::sim::kPasserByTime;
    });
    board.commands.Add("camera front|rear good|stalled",
                       [this](const Arguments& a) { ViewOf(a[0]).stalled = a[1] == "stalled"; });
}

board::sim::View& Scenery::ViewOf(const std::string& side) const {
    return m_scene.views[side == "front" ? board::sim::kFrontCamera : board::sim::kRearCamera];
}

void Scenery::OnIgnition() { m_scene.driving = m_board.power.IsIgnitionOn(); }

// The uptime starts again.
void Scenery::OnPowerOff() {
    for (board::sim::View& view : m_scene.views)
        view.passerByGone = board::Instant();
}

}  // namespace sim
