// post TYPE ID [WORD...]: sends one message with a payload of 32-bit words.
// post TYPE fuzz COUNT [ID...]: sends messages of any id but those given, and of any size and content.
#include <random>

#include "platform/os/ipc_queue.h"

namespace {

void Fuzz(int type, int count, const std::vector<int32_t>& spared) {
    std::mt19937 random(count);
    const auto pick = [&](const auto& values) { return values[random() % std::size(values)]; };
    constexpr int32_t kSizes[] = {0, 1, 4, 8, 24, 44, 66, 104, 108, 136, 272, 348, 380, 800, 810, 811, -1, INT32_MAX};
    constexpr int32_t kWords[] = {0, 0, 1, 1, 2, 3, 5, 6, 255, -1, 100000, INT32_MIN, INT32_MAX, 0x41414141};

    while (count > 0) {
        IPCMessage message{.type = type, .id = pick(IpcIdNames()).value, .size = pick(kSizes)};
        const bool forAnother = message.id / 1000 != type / 1000 && message.id < IPC_MSG_TYPE_CONNECT;
        if (std::ranges::count(spared, message.id) || (forAnother && random() % 20))
            continue;
        const bool noise = random() % 2;
        for (size_t at = 0; at + sizeof(int32_t) <= kIpcPayloadMax; at += sizeof(int32_t))
            std::ranges::copy(BytesOf(noise ? static_cast<int32_t>(random()) : pick(kWords)), message.data + at);
        IPCMessageSend(message);
        board::Sleep(5ms);
        --count;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !IPCMessageInit("post"))
        return 1;
    std::vector<int32_t> words;
    for (const char* word : std::span(argv, argc).subspan(3))
        words.push_back(static_cast<int32_t>(std::strtoll(word, nullptr, 0)));

    const int type = std::atoi(argv[1]);
    if (std::string_view(argv[2]) != "fuzz")
        return !IPCMessageSend(IPCMessage::Make(type, std::atoi(argv[2]), std::as_bytes(std::span(words))));
    Fuzz(type, words.at(0), words);
}
