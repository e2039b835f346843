#pragma once

#include "platform/board/gpio.h"
#include "platform/os/driver_base.h"

// Powers a Wi-Fi module. While enabled, its thread cuts the power at an over-current, and nothing but SetPower()
// brings it back. Any thread may call it.
class CWifi final : public CThreadDriver {
public:
    // The over-current line is low at a fault.
    static constexpr int kOverCurrentLine = 0;
    CWifi(int id, const char* name, int overCurrentLine = kOverCurrentLine);
    ~CWifi() override { Destroy(); }

    void SetPower(bool on);
    bool IsPowerOn() const { return m_powered; }

private:
    void Run() override;
    void LogStart() const override {}

    const board::Gpio m_powerLine;
    const int m_overCurrentLine;
    std::atomic<bool> m_powered = false;
};
