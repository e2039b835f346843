#include "platform/os/pump.h"

namespace {

// Only there to end a blocking receive.
constexpr int32_t kWakeUpId = -1;

}  // namespace

bool IpcPump::Start(const char* name, IpcType type, std::function<void(const IPCMessage&)> handle,
                    std::function<void()> prologue) {
    m_type = type;
    return m_worker.Start(name, [this, handle = std::move(handle), prologue = std::move(prologue)] {
        if (prologue)
            prologue();
        while (m_worker.IsRunning())
            if (const auto message = IPCMessageReceiveBlocked(m_type))
                if (message->id != kWakeUpId && message->HasValidSize())
                    handle(*message);
    });
}

void IpcPump::Stop() {
    if (m_worker.IsRunning()) {
        m_worker.RequestStop();
        IPCMessageSend(IPCMessage::Make(m_type, kWakeUpId));
    }
    m_worker.Stop();
}

bool SystemPump::Start(const char* name, int32_t type, std::function<void(const SystemMessage&)> handle) {
    m_type = type;
    return m_worker.Start(name, [this, handle = std::move(handle)] {
        while (m_worker.IsRunning())
            if (const auto message = SystemMessageReceiveBlocked(m_type, 1h))
                handle(*message);
    });
}

void SystemPump::RequestStop() {
    if (!m_worker.IsRunning())
        return;
    m_worker.RequestStop();
    SystemMessageInterrupt(m_type);
}

void SystemPump::Stop() {
    RequestStop();
    m_worker.Stop();
}
