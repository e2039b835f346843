#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The GPS receiver on its serial port. While powered it plays the log of --gps, over and over: each second the lines up
// to the next RMC sentence. Without a log there is no receiver.
class GpsReceiver : public Model {
public:
    explicit GpsReceiver(const Board& board);

    void OnPowerOff() override { SetPowered(false); }
    void OnSuspend() override { m_nextFix.Stop(); }
    void OnResume() override { SetPowered(m_powered); }

private:
    void SetPowered(bool powered);
    void SendFix();
    void Obey(const std::string& command);

    const Board& m_board;
    EventSource m_port;
    std::vector<std::string> m_lines;
    size_t m_nextLine = 0;
    bool m_powered = false, m_plugged = true;
    Timer m_nextFix;
};

}  // namespace sim
