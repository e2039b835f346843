#include "sim/hardware/models/gps_receiver.h"

#include <fstream>

#include "common/text.h"

namespace sim {
namespace {

// More than this does not fit into a second on the wire.
constexpr int kLinesPerSecond = 40;

// A u-blox command begins with two bytes of sync, its class and its id.
constexpr std::string_view kResetCommand = "\xb5\x62\x06\x04", kNmeaConfigCommand = "\xb5\x62\x06\x17";

}  // namespace

GpsReceiver::GpsReceiver(const Board& board) : m_board(board), m_nextFix(board.timeline, [this] { SendFix(); }) {
    std::ifstream log(board.setup.gpsLog);
    for (std::string line; std::getline(log, line);)
        if (!Trim(line).empty() && !line.starts_with('#'))
            m_lines.push_back(std::string(Trim(line)) + "\r\n");

    board.bus.AddNode("/dev/ttyS4", {.open = [this] { return m_port.Open(); }});
    board.bus.AddNode("/sys/devices/platform/qz_gpspwr/mode", {.write = [this](const std::string& text) {
                          SetPowered(text == "1");
                          return text == "0" || text == "1";
                      }});
    board.commands.Add("gps in|out", [this](const Arguments& a) { m_plugged = a[0] == "in"; });
}

void GpsReceiver::SetPowered(bool powered) {
    m_powered = powered;
    if (!powered || m_lines.empty())
        m_nextFix.Stop();
    else if (!m_nextFix.IsRunning())
        m_nextFix.Start(1s);
}

// One line a read, as the kernel's line mode gives them.
void GpsReceiver::SendFix() {
    m_nextFix.Start(1s);
    if (!m_plugged)
        return;
    for (const std::string& command : m_port.TakeWritten())
        Obey(command);
    for (int sent = 0; sent < kLinesPerSecond; ++sent) {
        const std::string& line = m_lines[m_nextLine];
        m_nextLine = (m_nextLine + 1) % m_lines.size();
        m_port.Send(std::as_bytes(std::span(line)));
        if (line.find("RMC,") != std::string::npos)
            break;
    }
}

void GpsReceiver::Obey(const std::string& command) {
    if (command.starts_with(kNmeaConfigCommand))
        m_board.machine.Log("gps: configured");
    if (command.starts_with(kResetCommand)) {
        m_board.machine.Log("gps: cold start");
        m_nextLine = 0;
    }
}

}  // namespace sim
