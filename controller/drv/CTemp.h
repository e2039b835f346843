#pragma once

#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"
#include "platform/settings/preferences.h"

// Keeps the processor's temperature, and protects the camera from heat, on a thread of its own; any thread may call it.
// Posts APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE and _DISABLE, APP_MSG_ID_UI_TEMP_POWER_OFF and _ON.
class CTemp final : public CThreadDriver {
public:
    CTemp(int id, const char* name);
    ~CTemp() override { Destroy(); }

    bool IsReady() const { return m_ready; }

    // °C, over the last ten seconds.
    int GetTemperature() const { return m_temperature; }

    // The panel has been reported too hot.
    bool GetLcdOffState() const { return m_lcdOffState; }

    // Whether heat may switch the camera off.
    void SetHighTempEvent(bool enable);
    void SetTemperatureLimit(const TemperatureLimits& limits);

    // For the first nine minutes of a drive nothing is reported: the cabin is still cooling down.
    void SetRecordMode(RecordMode mode);

private:
    enum Step { TEMP_STEP_NORMAL = 0, TEMP_STEP_LCD_OFF = 1, TEMP_STEP_HOT = 3, TEMP_STEP_POWER_OFF = 4 };

    // For how many milliseconds each condition has held. At most one of them does.
    struct Timers {
        int power = 0, lcdOff = 0, lcdOn = 0;
    };

    void Run() override;
    bool IsDriveDelayed();
    void Protect();
    bool HasLasted(int Timers::*timer, int limit);
    void ReportLcdOff();
    void ReportStep(int width, const char* next, int32_t message);

    std::atomic<bool> m_ready = false, m_lcdOffState = false, m_highTempEvent = false, m_resetStep = false;
    std::atomic<int> m_temperature = 0;
    Guarded<TemperatureLimits> m_limits;
    Guarded<std::optional<board::Instant>> m_driveWaitEnd;

    // The worker's.
    Step m_step = TEMP_STEP_NORMAL;
    Timers m_timers;
};
