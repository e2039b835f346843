#pragma once

#include "platform/board/serial.h"
#include "platform/board/wait.h"

// A serial port whose waits end when `stop` is set. One thread at a time.
class SerialLink {
public:
    SerialLink(const char* path, int baud, board::Parity parity, const board::Event* stop);
    explicit operator bool() const { return static_cast<bool>(m_port); }

    bool Send(std::string_view bytes) const { return m_port.Write(bytes); }

    // `count` bytes; fewer when the deadline came first.
    std::string Receive(size_t count, board::Instant deadline) const;

    // What is there, or is the first to come by the deadline.
    std::string ReceiveSome(size_t most, board::Instant deadline) const;
    void DiscardInput() const { board::SerialDiscardInput(m_port); }

private:
    const board::Fd m_port;
    const board::Event* m_stop;
};
