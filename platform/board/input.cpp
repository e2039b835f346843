#include "platform/board/input.h"

#include <linux/input.h>

namespace board {

std::vector<InputEvent> ReadInputEvents(const Fd& device) {
    input_event batch[64];
    const size_t bytes = std::max<ptrdiff_t>(device.Read(std::as_writable_bytes(std::span(batch))), 0);

    std::vector<InputEvent> events;
    for (const input_event& event : std::span(batch, bytes / sizeof(input_event)))
        events.push_back({event.type, event.code, event.value});
    return events;
}

}  // namespace board
