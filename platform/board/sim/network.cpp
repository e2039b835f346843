/*
 * Sets up interfaces by command, while streams really run over the host's loopback.
 */
#include "platform/board/network.h"

#include "platform/board/sim/link.h"

namespace board {

bool SetNetworkAddress(const std::string& interface, const std::string& address) {
    return static_cast<bool>(sim::Command("ifconfig", {interface, address}));
}

// The stream's address is ignored: if the interface is known, the target is the same port on
// 127.0.0.1.
std::optional<StreamTarget> OpenStreamTarget(const std::string& interface, const std::string&, int port) {
    return sim::Command("ifconfig", {interface}) ? StreamTarget::Connect("127.0.0.1", port) : std::nullopt;
}

}  // namespace board
