// The Ethernet port, which only the production line plugs in. The calls leave errno set when they fail.
#pragma once

#include "platform/board/fd.h"

namespace board {

// Brings the interface up with a dotted IPv4 address.
bool SetNetworkAddress(const std::string& interface, const std::string& address);

// Each write to the socket is one UDP datagram.
struct StreamTarget {
    Fd socket;
    std::string address;

    static std::optional<StreamTarget> Connect(const std::string& address, int port);
};

// To the neighbour on `interface` that has the hardware address `mac`; when none is known, to all of them.
// In dashsim, to loopback.
std::optional<StreamTarget> OpenStreamTarget(const std::string& interface, const std::string& mac, int port);

}  // namespace board
