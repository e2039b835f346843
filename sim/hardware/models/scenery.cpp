/*
 * Lets a scenario direct what the cameras see: the commands write into the shared scene, and
 * nothing is drawn here. A passing event is stored as the uptime at which it ends, so no timer is
 * needed to end it. Other settings, such as the light or a stalled camera, hold until the next
 * command.
 */
#include "sim/hardware/models/scenery.h"

#include "sim/hardware/power.h"

namespace sim {

using board::sim::Light;
using board::sim::Traffic;

Scenery::Scenery(const Board& board) : m_board(board), m_scene(board.state.scene) {
    m_scene.driving = board.power.IsIgnitionOn();
    board.commands.Add("motion front|rear", [this](const Arguments& a) {
        // Given again before the end, the command sets a new end counted from now; the times don't
        // add up.
        ViewOf(a[0]).passerByGone = m_board.machine.Uptime() + board::sim::kPasserByTime;
    });
    board.commands.Add("camera front|rear good|stalled",
                       [this](const Arguments& a) { ViewOf(a[0]).stalled = a[1] == "stalled"; });
    AddTrafficCommands();
}

void Scenery::AddTrafficCommands() {
    m_board.commands.Add("drift left|right", [this](const Arguments& a) {
        m_scene.driftsLeft = a[0] == "left";
        m_scene.driftOver = m_board.machine.Uptime() + board::sim::kManoeuvreTime;
    });
    m_board.commands.Add("close in front|rear", [this](const Arguments& a) {
        ViewOf(a[1]).closingInOver = m_board.machine.Uptime() + board::sim::kManoeuvreTime;
    });
    m_board.commands.Add("traffic stops|flows", [this](const Arguments& a) {
        m_scene.traffic = a[0] == "stops" ? Traffic::Stopped : Traffic::Flowing;
    });
    m_board.commands.Add("pull away", [this](const Arguments&) {
        // The start of the manoeuvre, unlike the other moments here, which are ends.
        m_scene.pulledAway = m_board.machine.Uptime();
        m_scene.traffic = Traffic::PullingAway;
    });
    m_board.commands.Add("light red|green|none", [this](const Arguments& a) {
        m_scene.light = a[0] == "red" ? Light::Red : a[0] == "green" ? Light::Green : Light::None;
    });
}

// Anything but "front" means the rear; the command patterns let only these two through.
board::sim::View& Scenery::ViewOf(const std::string& side) const {
    return m_scene.views[side == "front" ? board::sim::kFrontCamera : board::sim::kRearCamera];
}

void Scenery::OnIgnition() { m_scene.driving = m_board.power.IsIgnitionOn(); }

// The uptime starts again.
void Scenery::OnPowerOff() {
    // A moment of the old uptime could lie ahead in the new one, and the event would go on after
    // the restart.
    for (board::sim::View& view : m_scene.views)
        view.passerByGone = view.closingInOver = board::Instant();
    m_scene.driftOver = m_scene.pulledAway = board::Instant();
}

}  // namespace sim
