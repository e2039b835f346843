#pragma once

#include <deque>

#include "controller/drv/micom_frame.h"
#include "controller/drv/serial_link.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"

// The link to a power microcontroller, for boards that have one. While enabled, its thread sends the queued commands
// one at a time, and otherwise asks for the inputs. Any thread may call it.
class CMicom final : public CThreadDriver {
public:
    CMicom(int id, const char* name);
    ~CMicom() override { Destroy(); }

    // A command is repeated until it is answered. A full queue loses its oldest.
    void Send(uint8_t cmd);
    void Send(uint8_t cmd, uint8_t reg, uint8_t data = 0);
    int GetQueueCount() const;

    bool GetMicomKey() const { return Traced(__func__, m_inputs.Load().key); }
    bool GetMicomACC() const { return Traced(__func__, m_inputs.Load().acc); }
    bool GetMicomDC() const { return Traced(__func__, m_inputs.Load().dc); }
    int GetMicomTemperature() const { return Traced(__func__, m_inputs.Load().temperature); }
    std::string GetVersion() const { return m_version.Load(); }

    // Only the command thread is switched; the upgrade runs whatever the flag.
    void Enable() override { Switch(true); }
    void Disable() override { Switch(false); }

    // Names the file that is written when MICOM_CMD_UPGRADE_RESET has been answered. That is the link's last command;
    // success posts APP_MSG_ID_UI_MICOM_UPGRADE_DONE.
    void MicomUpgrade(const std::string& path);

private:
    struct Inputs {
        bool key = false, acc = true, dc = true;
        int temperature = 0;
    };
    struct Queued {
        MicomFrame command;
        uint64_t ticket;  // tells it from an equal command
    };
    struct Queue {
        std::deque<Queued> entries;
        uint64_t tickets = 0;
    };

    void Run() override;
    void LogStart() const override {}
    void Switch(bool enable);

    // Until the driver is destroyed, or (true) the microcontroller has gone into its boot loader.
    bool RunCommands();
    Queued QueuePeek();
    void QueueDelete(const Queued& answered);
    std::optional<MicomFrame> Exchange(const SerialLink& link, const MicomFrame& command);
    void Handle(const MicomFrame& reply);
    void StoreInputs(const MicomFrame& reply);
    int Traced(const char* getter, int value) const;

    Guarded<Queue> m_queue;
    Guarded<Inputs> m_inputs;
    Guarded<std::string> m_version{"0.00"}, m_firmwarePath;
    uint8_t m_uniqueID = 0;  // the worker's
};
