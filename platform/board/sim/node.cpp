#include "platform/board/node.h"

#include <thread>

#include "platform/board/sim/link.h"

namespace board {

using sim::Verb;

bool NodeExists(const std::string& path) { return static_cast<bool>(sim::Call(Verb::Exists, path)); }

std::optional<std::string> ReadNode(const std::string& path) {
    sim::Reply reply = sim::Call(Verb::Read, path);
    return reply ? std::optional(std::move(reply.data)) : std::nullopt;
}

bool WriteNode(const std::string& path, std::string_view text) {
    const sim::Reply reply = sim::Call(Verb::Write, path, text);
    // When the write suspends the board, the signal that freezes this thread can come a moment after the reply.
    while (sim::State().clock.suspended && path == "/sys/power/state")
        std::this_thread::sleep_for(1ms);
    return static_cast<bool>(reply);
}

Fd OpenDevice(const std::string& path) { return sim::Call(Verb::Open, path).fd; }

Fd OpenUevents() { return OpenDevice(sim::kUeventDevice); }

}  // namespace board
