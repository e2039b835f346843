// The control connection to the focusing station. It sends lines that move the crop window; we answer each block of
// them, and each silent second, with "KeepAlive".
#pragma once

#include "platform/os/worker.h"
#include "tools/bench/lensaim/crop_window.h"

namespace bench {

// Its thread connects, and connects again, from focusnet_start() to focusnet_stop().
class FocusNet {
public:
    bool focusnet_start(std::string address, int port);
    void focusnet_stop() { m_worker.Stop(); }

private:
    void focusnet_proc();
    board::Fd focusnet_connect_start() const;
    int Connect(const board::Fd& socket) const;
    void Serve(const board::Fd& socket, CropWindow& window) const;

    // Empty after a silent second; nothing when the connection has ended.
    std::optional<std::string> focusnet_receive_data(const board::Fd& socket) const;

    std::string m_address;
    int m_port = 0;
    Worker m_worker;
};

}  // namespace bench
