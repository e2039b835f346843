// The threads that take a program's messages off its queues. Their owner starts and stops them.
#pragma once

#include "platform/os/ipc_queue.h"
#include "platform/os/system_queue.h"
#include "platform/os/worker.h"

// Hands each message of one type on the shared queue to a handler. Messages with an impossible size are dropped.
class IpcPump {
public:
    ~IpcPump() { Stop(); }

    // `prologue` runs on the thread before the first message.
    bool Start(const char* name, IpcType type, std::function<void(const IPCMessage&)> handle,
               std::function<void()> prologue = {});

    // Waits for the running handler, and no longer.
    void Stop();
    long Handle() { return m_worker.Handle(); }

private:
    IpcType m_type{};
    Worker m_worker;
};

// The same for one type on the program's own queue.
class SystemPump {
public:
    ~SystemPump() { Stop(); }

    bool Start(const char* name, int32_t type, std::function<void(const SystemMessage&)> handle);

    // Any thread, also the handler.
    void RequestStop();
    void Stop();
    long Handle() { return m_worker.Handle(); }

private:
    int32_t m_type = 0;
    Worker m_worker;
};
