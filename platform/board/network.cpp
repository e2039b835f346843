#include "platform/board/network.h"

#include <arpa/inet.h>

namespace board {

std::optional<StreamTarget> StreamTarget::Connect(const std::string& address, int port) {
    constexpr int kOn = 1;
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address.c_str())}};
    Fd udp(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!udp || setsockopt(udp.get(), SOL_SOCKET, SO_BROADCAST, &kOn, sizeof kOn) != 0 ||
        connect(udp.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
        return std::nullopt;
    return StreamTarget{std::move(udp), address};
}

}  // namespace board
