#pragma once

#include <atomic>

#include "controller/drv/driver_host.h"
#include "platform/board/gpio.h"
#include "platform/os/log.h"

// The radar that can be plugged in to watch a parked vehicle. One thread polls it; any thread may call the rest.
class OptionSensor {
public:
    OptionSensor(const Logger& log, DriverHost& host);

    // 0, 1 or 2.
    void SelectSensitivity(int level) const;
    void Enable(bool on);

    // The factory's check: each detection tries the next sensitivity and shows it. The sensor then stays on.
    void SetPopup(bool popup);

    bool IsEnabled() const { return m_enabled; }
    int Reading() const { return m_optionSensorData; }
    void Poll();

private:
    void Switch(bool on);
    void ShowCheck(int reading);

    const Logger& m_log;
    DriverHost& m_host;
    const board::Gpio m_selectLines[3], m_powerLine;
    std::atomic<bool> m_enabled = false, m_popup = false;
    std::atomic<int> m_optionSensorData = 0;

    // The polling thread's.
    bool m_reported = false;
    int m_checkedLevel = 0;
};
