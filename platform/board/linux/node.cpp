#include "platform/board/node.h"

#include <fcntl.h>
#include <glob.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace board {
namespace {

std::string FirstMatch(const std::string& pattern) {
    if (pattern.find('*') == std::string::npos)
        return pattern;
    glob_t matches{};
    const std::string path = glob(pattern.c_str(), 0, nullptr, &matches) == 0 ? matches.gl_pathv[0] : pattern;
    globfree(&matches);
    return path;
}

}  // namespace

bool NodeExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadNode(const std::string& path) {
    const Fd node = Fd::Open(FirstMatch(path), O_RDONLY);
    return node ? node.ReadToEnd() : std::nullopt;
}

bool WriteNode(const std::string& path, std::string_view text) {
    const Fd node = Fd::Open(path, O_WRONLY | O_SYNC);
    return node && node.Write(text);
}

Fd OpenDevice(const std::string& path) { return Fd::Open(path, O_RDWR | O_NOCTTY | O_NONBLOCK); }

Fd OpenUevents() {
    constexpr uint32_t kGroups = 0x11;
    const sockaddr_nl address{.nl_family = AF_NETLINK, .nl_groups = kGroups};
    Fd events(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT));
    if (!events || bind(events.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    return events;
}

}  // namespace board
