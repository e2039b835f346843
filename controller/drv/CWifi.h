#pragma once

#include "platform/board/gpio.h"
#include "platform/os/driver_base.h"

// Powers a Wi-Fi module. While enabled, its thread cuts the power at an over-current, and nothing but SetPower()
// brings it back. Any thread may call it.
class CWifi final : public CThreadDriver {
public:
    CWifi(int id, const char* name);
    ~CWifi() override { Destroy(); }

    void SetPower(bool on);
    bool IsPowerOn() const { return m_powered; }

private:
    void Run() override;
    void LogStart() const override {}

    const board::Gpio m_powerLine;
    std::atomic<bool> m_powered = false;
};
