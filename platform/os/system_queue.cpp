#include "platform/os/system_queue.h"

#include <deque>
#include <map>

#include "platform/board/wait.h"
#include "platform/os/log.h"

namespace {

constexpr size_t kWaitingMax = 4096;

struct Mailbox {
    std::deque<SystemMessage> messages;
    bool interrupted = false;
    board::Condition changed;

    std::optional<SystemMessage> Take() {
        if (messages.empty())
            return std::nullopt;
        SystemMessage message = std::move(messages.front());
        messages.pop_front();
        return message;
    }
};

struct Queue {
    std::mutex mutex;
    std::string name;
    bool open = false;
    std::map<int32_t, Mailbox> mailboxes;
};

Queue& g_queue = *new Queue;  // never destroyed: threads may outlive main()

}  // namespace

void SystemMessageInit(std::string_view name) {
    const std::lock_guard guard(g_queue.mutex);
    g_queue.name = name;
    g_queue.open = true;
}

void SystemMessageRemove() {
    {
        const std::lock_guard guard(g_queue.mutex);
        g_queue.open = false;
    }
    SystemMessageClear();
}

bool SystemMessageSend(SystemMessage message) {
    const std::lock_guard guard(g_queue.mutex);
    if (!g_queue.open)
        return false;
    Mailbox& mailbox = g_queue.mailboxes[message.type];
    if (mailbox.messages.size() >= kWaitingMax) {
        Print("[%s] queue is full. type:%d, id:%d\n", g_queue.name.c_str(), message.type, message.id);
        return false;
    }
    mailbox.messages.push_back(std::move(message));
    mailbox.changed.NotifyAll();
    return true;
}

std::optional<SystemMessage> SystemMessageReceive(int32_t type) {
    const std::lock_guard guard(g_queue.mutex);
    return g_queue.mailboxes[type].Take();
}

std::optional<SystemMessage> SystemMessageReceiveBlocked(int32_t type, board::Duration bound) {
    std::unique_lock lock(g_queue.mutex);
    Mailbox& mailbox = g_queue.mailboxes[type];
    mailbox.changed.WaitFor(lock, bound,
                            [&] { return !mailbox.messages.empty() || std::exchange(mailbox.interrupted, false); });
    return mailbox.Take();
}

void SystemMessageInterrupt(int32_t type) {
    const std::lock_guard guard(g_queue.mutex);
    Mailbox& mailbox = g_queue.mailboxes[type];
    mailbox.interrupted = true;
    mailbox.changed.NotifyAll();
}

void SystemMessageClear(int32_t type) {
    const std::lock_guard guard(g_queue.mutex);
    for (auto& [mailboxType, mailbox] : g_queue.mailboxes)
        if (type == 0 || type == mailboxType)
            mailbox.messages.clear();
}
