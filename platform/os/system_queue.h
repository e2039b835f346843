// The queue on which a program's threads hand work to each other. Any thread.
#pragma once

#include "platform/board/clock.h"
#include "platform/os/memory.h"

struct SystemMessage {
    int32_t type = 0;  // which thread it is for
    int32_t id = 0;
    int32_t param = 0;
    int32_t size = 0;  // a second parameter, or the length of `data`
    MemBlock data;

    // Nothing when the block is absent or shorter than a T.
    template <Record T>
    std::optional<T> As() const {
        return RecordFrom<T>(data);
    }
    std::string Text() const { return TextFrom(data); }
};

void SystemMessageInit(std::string_view name);

// Drops what waits and refuses what comes, until the next SystemMessageInit().
void SystemMessageRemove();

// Never waits. Fails when thousands of messages of the type are waiting already.
bool SystemMessageSend(SystemMessage message);

std::optional<SystemMessage> SystemMessageReceive(int32_t type);

// Nothing when no message came within `bound`, or SystemMessageInterrupt() did.
std::optional<SystemMessage> SystemMessageReceiveBlocked(int32_t type, board::Duration bound = 1s);

// Makes the running or the next blocking receive of the type return.
void SystemMessageInterrupt(int32_t type);

// Drops the waiting messages of one type, or of all.
void SystemMessageClear(int32_t type = 0);
