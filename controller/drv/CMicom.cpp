#include "controller/drv/CMicom.h"

#include "common/text.h"
#include "controller/drv/micom_upgrade.h"
#include "controller/msg/app_msg.h"
#include "platform/os/clock.h"

namespace {

constexpr char kCommandThread[] = "Command thread", kUpgradeThread[] = "Upgrade thread";
constexpr size_t kQueueLength = 20;
constexpr board::Duration kPeriod = 100ms, kReplyTime = 20s;

// A frame takes 8 ms on the wire; one that takes longer than this has lost a byte.
constexpr board::Duration kFrameTime = 100ms;

// What the registers other than the inputs mean, and the values for them, are the firmware's business.
enum Register : uint8_t { kIdentityRegister = 0, kControlRegister = 2, kInputRegister = 3, kTimeoutRegister = 9 };
constexpr uint8_t kControlValue = 1, kTimeoutValue = 60;

enum InputBit { kDcIn = 1, kAccOn = 2, kResetRequested = 4, kKeyDown = 8, kUp = 16 };

}  // namespace

CMicom::CMicom(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_MICOM") {
    Send(MICOM_CMD_REG_READ, kInputRegister);
    Send(MICOM_CMD_VERSION);
    Send(MICOM_CMD_REG_READ, kIdentityRegister);
    Send(MICOM_CMD_REG_WRITE, kControlRegister, kControlValue);
    Send(MICOM_CMD_REG_WRITE, kTimeoutRegister, kTimeoutValue);
    SetThreadLabel(kCommandThread, kLogInfo);
    Create();
}

void CMicom::Send(uint8_t cmd) {
    if (cmd > MICOM_CMD_NOTIFY)
        return DrvDebug(kLogError, "[SEND ERROR!!!] command error - %d\n", cmd);
    Send(cmd, 0, 0);
}

void CMicom::Send(uint8_t cmd, uint8_t reg, uint8_t data) {
    if (cmd > MICOM_CMD_NOTIFY)
        return DrvDebug(kLogError, "[SEND ERROR!!!] command error - %d, %x, %x\n", cmd, reg, data);
    const MicomFrame command{.cmd = cmd, .reg = reg, .data = data};
    m_queue.With([&](Queue& queue) {
        if (queue.entries.size() == kQueueLength) {
            DrvDebug(kLogError, "[PUSH ERROR!!!] QUEUE FULL(%zu) delete cmd - %s\n", kQueueLength,
                     queue.entries.front().command.CommandText().c_str());
            queue.entries.pop_front();
        }
        queue.entries.push_back({command, ++queue.tickets});
        DrvDebug(kLogTrace, "[PUSH] %zu - %s\n", queue.entries.size(), command.CommandText().c_str());
    });
}

int CMicom::GetQueueCount() const {
    return m_queue.With([](const Queue& queue) { return static_cast<int>(queue.entries.size()); });
}

void CMicom::MicomUpgrade(const std::string& path) {
    m_firmwarePath.Store(path);
    DrvDebug(kLogInfo, "MicomUpgrade - %s\n", path.c_str());
}

void CMicom::Switch(bool enable) {
    if (ThreadLabel() != kCommandThread || !IsRunning())
        return DrvDebug(kLogError, "%s %s error - already destroy\n", kCommandThread, enable ? "enable" : "disable");
    if (enable)
        CThreadDriver::Enable();
    else
        CThreadDriver::Disable();
}

int CMicom::Traced(const char* getter, int value) const {
    DrvDebug(kLogTrace, "%s - %d\n", getter, value);
    return value;
}

void CMicom::Run() {
    if (RunCommands()) {
        // The same worker goes on with the other job.
        DrvDebug(kLogInfo, "[UPGRADE] start\n");
        SetThreadLabel(kUpgradeThread, kLogInfo);
        DrvDebug(kLogInfo, "%s - create ok : pid - %d, tid - %ld\n", ThreadLabel(), 0, ThreadHandle());
        const bool complete = RunMicomUpgrade(DrvDebug, m_firmwarePath.Load(), StopEvent(), IsEnable());
        m_inputs.Store({});
        if (complete) {
            DrvDebug.Framed(kLogInfo, '-', 19, "[UPGRADE] Complete.");
            AppUiCommand(APP_MSG_ID_UI_MICOM_UPGRADE_DONE);
        }
        DrvDebug(kLogInfo, "end Upgrade Thread\n");
    }
    RequestStop();
}

bool CMicom::RunCommands() {
    const SerialLink link(kMicomPort, kMicomBaud, board::Parity::None, StopEvent());
    if (!link) {
        DrvDebug(kLogError, "device open failed. (%s)\n", kMicomPort);
        return false;
    }
    DrvDebug(kLogInfo, "start Command Thread - %d\n", IsEnable());
    while (SleepWhileRun(kPeriod) && WaitEnabled()) {
        if (GetQueueCount() == 0)
            Send(MICOM_CMD_REG_READ, kInputRegister);
        const Queued next = QueuePeek();
        const auto reply = Exchange(link, next.command);
        if (!reply)
            continue;
        QueueDelete(next);
        Handle(*reply);
        if (reply->cmd == MICOM_CMD_UPGRADE_RESET)
            return true;
    }
    DrvDebug(kLogInfo, "end Command Thread\n");
    return false;
}

CMicom::Queued CMicom::QueuePeek() {
    return m_queue.With([this](const Queue& queue) {
        const Queued& head = queue.entries.front();
        DrvDebug(kLogTrace, "[POP] %zu - %s\n", queue.entries.size(), head.command.CommandText().c_str());
        return head;
    });
}

// By its ticket: an overflow may have dropped it meanwhile.
void CMicom::QueueDelete(const Queued& answered) {
    m_queue.With([&](Queue& queue) {
        if (std::erase_if(queue.entries, [&](const Queued& entry) { return entry.ticket == answered.ticket; }))
            DrvDebug(kLogTrace, "[DELETE] %zu - %s\n", queue.entries.size(), answered.command.CommandText().c_str());
    });
}

std::optional<MicomFrame> CMicom::Exchange(const SerialLink& link, const MicomFrame& command) {
    m_uniqueID = m_uniqueID % UINT8_MAX + 1;
    const MicomFrame sent = BuildFrame(m_uniqueID, command);
    DrvDebug(kLogDebug, "[SERIAL] - %s\n", sent.Text().c_str());
    if (!link.Send({reinterpret_cast<const char*>(&sent), sizeof sent})) {
        DrvDebug(kLogError, "[SEND ERROR] length - -1/%zu %s\n", sizeof sent, sent.Text().c_str());
        return std::nullopt;
    }
    DrvDebug(kLogDetail, "[SEND] %s\n", sent.Text().c_str());

    const long sentAt = static_cast<long>(Clock_GetSystemElapseSEC());
    for (const board::Instant deadline = board::Now() + kReplyTime; board::Now() < deadline;) {
        std::string bytes = link.Receive(1, deadline);
        if (!IsRunning())
            return std::nullopt;
        if (!bytes.empty())
            bytes += link.Receive(sizeof(MicomFrame) - 1, board::Now() + kFrameTime);
        const auto reply = RecordFrom<MicomFrame>(std::as_bytes(std::span(bytes)));
        if (!reply)
            continue;
        if (reply->IsNotice())
            DrvDebug(kLogInfo, "[DEBUG] - %s\n", reply->NoticeText().c_str());
        else if (const std::string fault = CheckReply(*reply, sent); !fault.empty()) {
            DrvDebug(kLogError, "[RES ERROR] %s\n", fault.c_str());
            DrvDebug(kLogDebug, "[CMD] - %s\n", reply->Text().c_str());
        } else {
            return reply;
        }
    }
    DrvDebug(kLogError, "[TIMEOUT] %s - %ld/%ld\n", sent.Text().c_str(), static_cast<long>(Clock_GetSystemElapseSEC()),
             sentAt);
    return std::nullopt;
}

void CMicom::Handle(const MicomFrame& reply) {
    DrvDebug(kLogDebug, "[CMD] - %s\n", reply.Text().c_str());
    switch (reply.cmd) {
    case MICOM_CMD_VERSION:
        m_version.Store(Format("%d.%d%d", reply.payload[0], reply.payload[1], reply.payload[2]));
        return DrvDebug(kLogInfo, "[VERSION] - %s\n", GetVersion().c_str());
    case MICOM_CMD_REG_READ:
        if (reply.reg == kInputRegister)
            return StoreInputs(reply);
        return DrvDebug(kLogInfo, "[REG READ] - addr:%x, data:%x\n", reply.reg, reply.data);
    case MICOM_CMD_REG_WRITE: return DrvDebug(kLogInfo, "[REG WRITE] - addr:%x, data:%x\n", reply.reg, reply.data);
    default: return DrvDebug(kLogInfo, "[CMD SEND] %s\n", MicomCommandName(reply.cmd));
    }
}

void CMicom::StoreInputs(const MicomFrame& reply) {
    const auto has = [&](InputBit bit) { return (reply.data & bit) != 0; };
    m_inputs.Store({.key = has(kKeyDown), .acc = has(kAccOn), .dc = has(kDcIn), .temperature = reply.payload[0]});
    DrvDebug(kLogDebug,
             "[REG READ] input status(0x%02x) - DC:%s, ACC:%s, RESET:%s, KEY:%s, UP:%s, Temp:%d, Rrd2:0x%02x, "
             "Rrd3:0x%02x\n",
             reply.data, has(kDcIn) ? "IN" : "OUT", has(kAccOn) ? "IN" : "OUT", has(kResetRequested) ? "RESET" : "NONE",
             has(kKeyDown) ? "DOWN" : "UP", has(kUp) ? "UP" : "NONE", reply.payload[0], reply.payload[1],
             reply.payload[2]);
}
