/*
 * Keeps in the shared state whether the rear camera is plugged in and powered, and derives the
 * receiver's status from it. The rear command moves the cable and a node switches the power, each
 * without touching the other.
 */
#include "sim/hardware/models/rear_receiver.h"

#include "common/text.h"

namespace sim {
namespace {

constexpr int kPowerLine = 239;
constexpr int kStatusNoCamera = 0, kStatusFullHd = 7;

}  // namespace

RearReceiver::RearReceiver(const Board& board) : m_camera(board.state.rear) {
    m_camera.connected = m_camera.powered = true;

    const std::string receiver = "/sys/devices/platform/n3/";
    board.bus.AddOutput(kPowerLine);
    // Worked out at each read, so a change of cable or power shows at once.
    board.bus.AddNode(receiver + "status",
                      {[this] { return Format("%x\n", m_camera.GivesPicture() ? kStatusFullHd : kStatusNoCamera); }});
    board.bus.AddNode(receiver + "sensor_power_en", {.write = [this](const std::string& text) {
                          // Text other than "1" switches the power off, even when the write is
                          // then refused.
                          m_camera.powered = text == "1";
                          return text == "0" || text == "1";
                      }});
    board.bus.AddNode(receiver + "state",
                      {.read = [] { return "ready\n"; },
                       .write = [](const std::string& text) { return text == "sleep" || text == "wakeup"; }});
    board.commands.Add("rear in|out", [this](const Arguments& a) { m_camera.connected = a[0] == "in"; });
}

}  // namespace sim
