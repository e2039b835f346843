// A message on the queue that all programs share.
#pragma once

#include "common/ipc_ids.h"
#include "common/record.h"

inline constexpr int kIpcQueueKey = 12341234;
inline constexpr size_t kIpcPayloadMax = 810;

struct IPCMessage {
    int32_t type = 0;  // IpcType
    int32_t id = 0;    // IpcId
    int32_t size = 0;  // of the payload, as its sender claims
    std::byte data[kIpcPayloadMax]{};
    std::byte padding[2]{};

    // A payload beyond kIpcPayloadMax is cut.
    static IPCMessage Make(int32_t type, int32_t id, Bytes payload = {}) {
        IPCMessage message{.type = type, .id = id};
        message.size = static_cast<int32_t>(std::min(payload.size(), kIpcPayloadMax));
        std::copy_n(payload.begin(), message.size, message.data);
        return message;
    }

    template <Record T>
    static IPCMessage Make(int32_t type, int32_t id, const T& payload) {
        static_assert(sizeof(T) <= kIpcPayloadMax);
        return Make(type, id, BytesOf(payload));
    }

    bool HasValidSize() const { return size >= 0 && static_cast<size_t>(size) <= kIpcPayloadMax; }

    // Empty when the size is not valid.
    Bytes Payload() const { return {data, HasValidSize() ? static_cast<size_t>(size) : 0}; }

    // Nothing when the payload is shorter than a T.
    template <Record T>
    std::optional<T> As() const {
        return RecordFrom<T>(Payload());
    }

    // The payload's `index`th 32-bit word; 0 when it has none.
    int32_t Word(size_t index = 0) const {
        const Bytes payload = Payload();
        return RecordFrom<int32_t>(payload.subspan(std::min(index * sizeof(int32_t), payload.size()))).value_or(0);
    }

    std::string Text() const { return TextFrom(Payload()); }
};
RECORD_SIZE(IPCMessage, 824);
RECORD_OFFSET(IPCMessage, data, 12);

// The payload of the messages that carry two numbers.
struct WordPair {
    int32_t first = 0;
    int32_t second = 0;
};
RECORD_SIZE(WordPair, 8);
