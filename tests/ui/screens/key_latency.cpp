// key_latency KEY...: sends dashview each key's release, and prints how long the panel took to change above the
// information line, whose clock changes by itself.
#include <algorithm>

#include "platform/board/sim/link.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/log.h"

int main(int argc, char** argv) {
    constexpr int kWatchedRows = 220;
    if (!IPCMessageInit("key_latency"))
        return 1;
    const std::span<const board::Pixel> panel(board::sim::State().interface.pixels, kPanelWidth * kWatchedRows);

    for (const char* word : std::span(argv, argc).subspan(1)) {
        const std::vector before(panel.begin(), panel.end());
        const auto key = static_cast<int32_t>(std::strtol(word, nullptr, 0));
        const board::Instant sent = board::Now();
        IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHVIEW, IPC_MSG_ID_DASHVIEW_KEY_UP, key));
        while (std::ranges::equal(before, panel) && board::Now() < sent + 2s)
            board::Sleep(200us);
        Print("key %s answered in %.2f ms\n", word,
              std::chrono::duration<double, std::milli>(board::Now() - sent).count());
        board::Sleep(200ms);
    }
}
