/*
 * Exchanges bytes over a serial port, with a deadline and a stop event that both end a wait;
 * Receive() collects its count by calling ReceiveSome() until one call brings nothing.
 */
#include "controller/drv/serial_link.h"

SerialLink::SerialLink(const char* path, int baud, board::Parity parity, const board::Event* stop)
    : m_port(board::OpenSerial(path, baud, parity)), m_stop(stop) {
    DiscardInput();
}

std::string SerialLink::Receive(size_t count, board::Instant deadline) const {
    std::string bytes;
    while (bytes.size() < count) {
        const std::string more = ReceiveSome(count - bytes.size(), deadline);
        if (more.empty())
            break;
        bytes += more;
    }
    return bytes;
}

std::string SerialLink::ReceiveSome(size_t most, board::Instant deadline) const {
    if (!board::WaitReadable(m_port.get(), deadline, m_stop))
        return "";
    std::string bytes(most, '\0');
    bytes.resize(std::max<ptrdiff_t>(m_port.Read(std::as_writable_bytes(std::span(bytes))), 0));
    // Waiting here keeps a caller that loops on empty answers from spinning.
    if (bytes.empty())
        m_stop->WaitUntil(deadline);  // a broken port is always readable
    return bytes;
}
