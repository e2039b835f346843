#include "platform/os/ipc_queue.h"

#include <sys/msg.h>
#include <sys/sem.h>

#include <atomic>
#include <cerrno>

#include "platform/board/system.h"

namespace {

// The kernel's `long` type is as wide as a pointer, and the text after it is the same everywhere.
struct KernelMessage {
    long type;
    std::byte text[sizeof(IPCMessage) - sizeof(IPCMessage::type)];
};

struct Receiver {
    std::string_view name;
    IpcType type;
};
constexpr Receiver kReceivers[] = {{"DashHub", IPC_MSG_TYPE_DASHHUB},
                                   {"DashView", IPC_MSG_TYPE_DASHVIEW},
                                   {"DashReview", IPC_MSG_TYPE_DASHREVIEW},
                                   {"DashCapture", IPC_MSG_TYPE_DASHCAPTURE}};
constexpr int kNobody = -1;

std::atomic<int> g_queue = -1;

// A semaphore for each receiver, raised while it is present. The kernel lowers it when the program dies.
std::atomic<int> g_presence = -1;
std::atomic<int> g_ownReceiver = kNobody;

void ChangePresence(int receiver, short change) {
    sembuf operation{static_cast<unsigned short>(receiver), change, SEM_UNDO | IPC_NOWAIT};
    if (receiver != kNobody)
        semop(g_presence, &operation, 1);
}

bool IsPresent(int32_t type) {
    const Receiver* receiver = std::ranges::find(kReceivers, type, &Receiver::type);
    return receiver != std::end(kReceivers) && semctl(g_presence, static_cast<int>(receiver - kReceivers), GETVAL) > 0;
}

std::optional<IPCMessage> Take(int32_t type, int flags) {
    KernelMessage raw{};
    if (msgrcv(g_queue, &raw, sizeof raw.text, type, flags | MSG_NOERROR) < 0)
        return std::nullopt;
    IPCMessage message{.type = static_cast<int32_t>(raw.type)};
    std::ranges::copy(raw.text, reinterpret_cast<std::byte*>(&message) + sizeof message.type);
    return message;
}

bool DropOneForAbsentProgram() {
    return std::ranges::any_of(
        IpcTypeNames(), [](const IpcName& type) { return !IsPresent(type.value) && Take(type.value, IPC_NOWAIT); });
}

}  // namespace

bool IPCMessageInit(std::string_view name) {
    board::Require();
    IPCMessageRemove();
    g_queue = msgget(kIpcQueueKey, IPC_CREAT | 0600);
    g_presence = semget(kIpcQueueKey, std::size(kReceivers), IPC_CREAT | 0600);
    if (const Receiver* own = std::ranges::find(kReceivers, name, &Receiver::name); own != std::end(kReceivers))
        ChangePresence(g_ownReceiver = static_cast<int>(own - kReceivers), +1);
    return g_queue >= 0;
}

void IPCMessageRemove() { ChangePresence(g_ownReceiver.exchange(kNobody), -1); }

int IPCMessageQueueId() { return g_queue; }

bool IPCMessageOffer(const IPCMessage& message) {
    KernelMessage raw{.type = message.type};
    std::ranges::copy(BytesOf(message).subspan(sizeof message.type), raw.text);
    return msgsnd(g_queue, &raw, sizeof raw.text, IPC_NOWAIT) == 0;
}

bool IPCMessageSend(const IPCMessage& message) {
    // A receiver that is only behind catches up within the first attempts; one that hangs loses its oldest messages.
    constexpr int kPatientAttempts = 3;
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (IPCMessageOffer(message))
            return true;
        if (errno != EAGAIN)
            return false;
        if (DropOneForAbsentProgram())
            continue;
        if (attempt < kPatientAttempts)
            board::Sleep(1ms);
        else
            Take(0, IPC_NOWAIT);
    }
    return false;
}

std::optional<IPCMessage> IPCMessageReceive(int32_t type) { return Take(type, IPC_NOWAIT); }

std::optional<IPCMessage> IPCMessageReceiveBlocked(int32_t type, board::Duration bound) {
    std::optional<IPCMessage> message;
    bool queueGone;
    {
        const board::BlockingBound interruption(bound);
        message = Take(type, 0);
        queueGone = !message && errno != EINTR;
    }
    if (queueGone)
        board::Sleep(bound);  // or the caller's loop would spin
    return message;
}

void IPCMessageClear(int32_t type) {
    while (Take(type, IPC_NOWAIT)) {
    }
}
