#pragma once

#include "controller/drv/led.h"
#include "controller/drv/led_pattern.h"
#include "controller/drv/option_sensor.h"
#include "platform/os/driver_base.h"

// The two that this board has, for LedOnOff().
inline constexpr int kFirstLed = 5, kSecondLed = 7;

// Blinks the LEDs and polls the option sensor on a thread of its own; any thread may call it. While it is disabled the
// LEDs keep their state. Posts APP_MSG_ID_UI_OPTION_SENSOR_ACT when the sensor's reading has become 0.
class CLed final : public CThreadDriver {
public:
    CLed(int id, const char* name, DriverHost& host);
    ~CLed() override { Destroy(); }

    void Enable() override;

    // The mode's pattern starts from its beginning.
    void SetStatusMode(LedStatusMode mode);
    LedStatusMode GetStatusMode() const { return m_statusMode; }

    // This board has no LED for these: they are only kept.
    void SetSecurityMode(int mode);
    void SetGpsStatus(int status);
    void SetWifiStatus(int status);
    void SetMicStatus(int status);
    void SetParkMode(bool park) { m_parkMode = park; }
    int GetSecurityMode() const { return m_securityMode; }
    int GetGpsStatus() const { return m_gpsStatus; }
    int GetWifiStatus() const { return m_wifiStatus; }
    int GetMicStatus() const { return m_micStatus; }
    bool GetParkMode() const { return m_parkMode; }

    // At once, until the pattern's next step.
    void LedOnOff(int index, bool on) const;
    void LEDDimmingMode(int index, int mode) const;
    void DimmingPreset(int preset) const;

    void OptionSensorEnable(bool on);
    void SetOptionSensorPopup(bool popup);
    void SetOptionSensorValue(int level) { m_optionSensor.SelectSensitivity(level); }

    // Its last reading: above 0 while it detects something, -1 when it could not be read.
    int GetOptionSensorStatus() const { return m_optionSensor.Reading(); }

private:
    void Run() override;
    void StepPattern();
    void PollOptionSensor();
    const Led* FindLed(int index) const;

    std::vector<Led> m_leds;
    OptionSensor m_optionSensor;
    std::atomic<LedStatusMode> m_statusMode = LED_STATUS_INIT;
    std::atomic<int> m_securityMode = 1, m_gpsStatus = 0, m_wifiStatus = 0, m_micStatus = 0;
    std::atomic<bool> m_parkMode = false, m_modeSelected = true;
    board::Event m_changed;

    // The worker's.
    LedPattern m_pattern;
    size_t m_step = 0;
    board::Instant m_nextStep = board::kNever, m_nextPoll = board::kNever;
};
