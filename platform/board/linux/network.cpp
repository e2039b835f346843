#include "platform/board/network.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>

#include <sstream>

#include "common/text.h"
#include "platform/board/child.h"
#include "platform/board/node.h"

namespace board {
namespace {

std::optional<std::string> NeighbourAddress(const std::string& interface, const std::string& mac) {
    for (const std::string& line : SplitLines(ReadNode("/proc/net/arp").value_or(""))) {
        std::string address, type, flags, hardware, mask, device;
        std::istringstream(line) >> address >> type >> flags >> hardware >> mask >> device;
        if (device == interface && EqualsIgnoreCase(hardware, mac))
            return address;
    }
    return std::nullopt;
}

std::optional<std::string> BroadcastAddress(const std::string& interface) {
    const Fd probe(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq request{};
    interface.copy(request.ifr_name, sizeof request.ifr_name - 1);
    if (ioctl(probe.get(), SIOCGIFBRDADDR, &request) != 0)
        return std::nullopt;
    sockaddr_in address;
    std::memcpy(&address, &request.ifr_broadaddr, sizeof address);
    return inet_ntoa(address.sin_addr);
}

}  // namespace

bool SetNetworkAddress(const std::string& interface, const std::string& address) {
    return Run({"ifconfig", interface, address, "up"}) == 0;
}

std::optional<StreamTarget> OpenStreamTarget(const std::string& interface, const std::string& mac, int port) {
    auto address = NeighbourAddress(interface, mac);
    if (!address)
        address = BroadcastAddress(interface);
    return address ? StreamTarget::Connect(*address, port) : std::nullopt;
}

}  // namespace board
