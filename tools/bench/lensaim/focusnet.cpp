#include "tools/bench/lensaim/focusnet.h"

#include <arpa/inet.h>

#include "platform/os/trace.h"

#define FOCUS_TRACE(...) ZRL_TRACE(kLensaimModule, kTraceProgress, __VA_ARGS__)

namespace bench {
namespace {

constexpr board::Duration kConnectTime = 1s, kRetryPause = 1s, kSilence = 1s;
constexpr size_t kLargestBlock = 511, kLinesOfBlock = 4;
constexpr std::string_view kKeepAlive = "KeepAlive";

bool focusnet_send_data(const board::Fd& socket, std::string_view data) {
    const ssize_t sent = TEMP_FAILURE_RETRY(send(socket.get(), data.data(), data.size(), MSG_NOSIGNAL));
    if (sent <= 0)
        FOCUS_TRACE(sent == 0 ? "ERROR: socket diconnected" : "ERROR: ctrl receive data error.");
    return sent > 0;
}

std::vector<std::string> CommandsIn(std::string_view block) {
    std::vector<std::string> commands;
    while (!block.empty() && commands.size() < kLinesOfBlock) {
        const std::string_view line = block.substr(0, block.find_first_of("\r\n"));
        if (!line.empty()) {
            commands.emplace_back(line);
            FOCUS_TRACE("cmdarg (%s)", commands.back().c_str());
        }
        block.remove_prefix(std::max<size_t>(line.size(), 1));
    }
    return commands;
}

}  // namespace

bool FocusNet::focusnet_start(std::string address, int port) {
    m_address = std::move(address);
    m_port = port;
    constexpr char kName[] = "focusnet";
    if (m_worker.Start(kName, [this] { focusnet_proc(); }))
        return true;
    ZRL_TRACE(kLensaimModule, kTraceError, "focusnet_proc thread create failed name(%s)", kName);
    return false;
}

void FocusNet::focusnet_proc() {
    CropWindow window;
    while (m_worker.IsRunning()) {
        FOCUS_TRACE("Trying to connect to server(%s : %d)", m_address.c_str(), m_port);
        board::Fd socket = focusnet_connect_start();
        while (!socket && m_worker.SleepFor(kRetryPause))
            socket = focusnet_connect_start();
        if (!socket)
            return;
        FOCUS_TRACE("Connected. waiting for incoming data. sockfd(%d)", socket.get());
        Serve(socket, window);
    }
}

board::Fd FocusNet::focusnet_connect_start() const {
    board::Fd socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket) {
        FOCUS_TRACE("Failed to obtain Socket Descriptor.");
        return {};
    }
    if (const int error = Connect(socket)) {
        FOCUS_TRACE("connect error %s:%d. errno(%d)", m_address.c_str(), m_port, error);
        return {};
    }
    return socket;
}

// An errno, or 0.
int FocusNet::Connect(const board::Fd& socket) const {
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(m_port)};
    if (m_port <= 0 || m_port > UINT16_MAX || inet_pton(AF_INET, m_address.c_str(), &server.sin_addr) != 1)
        return EINVAL;
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)
        return errno;

    pollfd waits[] = {{socket.get(), POLLIN | POLLOUT}, {m_worker.StopEvent()->fd(), POLLIN}};
    board::Poll(waits, board::Now() + kConnectTime);
    if (waits[0].revents == 0)
        return ETIMEDOUT;
    int pending = 0;
    socklen_t size = sizeof pending;
    return getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &pending, &size) == 0 ? pending : errno;
}

void FocusNet::Serve(const board::Fd& socket, CropWindow& window) const {
    while (m_worker.IsRunning()) {
        const auto block = focusnet_receive_data(socket);
        if (!block)
            return FOCUS_TRACE("connection close");
        const auto commands = CommandsIn(*block);
        if (!focusnet_send_data(socket, kKeepAlive))
            return ZRL_TRACE(kLensaimModule, kTraceError,
                             block->empty() ? "focusnet_send_data error2 " : "focusnet_send_data error");
        for (const std::string& command : commands) {
            FOCUS_TRACE("Received cmd: %s", command.c_str());
            window.Obey(command);
        }
    }
}

std::optional<std::string> FocusNet::focusnet_receive_data(const board::Fd& socket) const {
    if (!board::WaitReadable(socket.get(), board::Now() + kSilence, m_worker.StopEvent()))
        return "";
    char block[kLargestBlock];
    const ptrdiff_t size = socket.Read(std::as_writable_bytes(std::span(block)));
    if (size > 0)
        return std::string(block, size);
    FOCUS_TRACE(size == 0 ? "ERROR: socket diconnected" : "ERROR: ctrl receive data error.");
    return std::nullopt;
}

}  // namespace bench
