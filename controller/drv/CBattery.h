#pragma once

#include <array>

#include "controller/drv/driver_host.h"
#include "controller/drv/supply.h"
#include "platform/board/gpio.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"
#include "platform/settings/preferences.h"

class CGsensor;
class CRearCam;

// Watches the vehicle's supply and its ignition (ACC) on a thread of its own; any thread may call it.
// Posts APP_MSG_ID_UI_BATTERY_ACC_IN, _ACC_OUT, _DC_OUT and _LOW_VOLTAGE.
class CBattery final : public CThreadDriver {
public:
    CBattery(int id, const char* name, const DriverHost& host);
    ~CBattery() override { Destroy(); }

    // These are created later. Destroy() this driver before deleting them.
    void SetGsensor(CGsensor* gsensor) { m_gsensor = gsensor; }
    void SetRearCam(CRearCam* rearCam) { m_rearCam = rearCam; }

    // After an ignition or DC event nothing more is reported until the next Enable().
    void Enable() override;
    void AccCheckStop();

    // The ignition and the voltage type have been decided.
    bool IsReady() const { return m_ready; }

    // Debounced.
    bool GetAcc() const { return m_acc; }
    void SetAcc(bool on) { m_acc = on; }

    // As last read.
    bool GetAccInput() const { return m_accInput; }
    bool GetDc() const { return m_dcIn; }

    // These read the hardware now.
    bool CheckAcc() const;
    bool CheckDc();
    int GetAdcVoltage() const { return ReadIgnitionMillivolts(); }

    // Millivolts, above which the ignition input counts.
    int GetAccCheckVoltage() const { return m_accCheckVoltage; }
    void SetAccCheckVoltage(int millivolts) { m_accCheckVoltage = millivolts; }

    // Volts; 0 for the first moments.
    float GetVoltage() const { return m_voltage; }

    // 12 or 24.
    int GetVoltageType() const { return m_voltageType; }
    std::string GetAdcText() const { return m_adcText.Load(); }

    // Takes the limit from the settings.
    void SetLowVoltageLimit();
    float GetLowVoltageLimit() const { return m_lowVoltageLimit; }
    void SetLowVoltageEvent(bool enable);

    // Parked, no dip in the supply is sat out.
    void SetParkMode(bool park) { m_parkMode = park; }

    // While the monitor is off, the voltage keeps its value.
    void BatteryMonitorEnable();
    void BatteryMonitorDisable();

private:
    struct Watch;  // what the worker keeps from tick to tick

    void Run() override;
    void DecideSystem(Watch& watch);
    void ChargeSupercap(Watch& watch);
    void Rearm(Watch& watch);
    void Tick(Watch& watch);
    void Sample(Watch& watch);
    void WatchLowVoltage(Watch& watch);
    void OnDcPresent(Watch& watch);
    void OnDcMissing(Watch& watch);
    void WatchAcc(Watch& watch);

    int ReadSupplyAdc();
    int CorrectedMillivolts(int adc) const;
    std::optional<SupplySample> ReadBattery();

    // Whether the supply is present.
    bool CheckDcOut(bool park, bool acc);

    const DriverHost& m_host;
    const board::Gpio m_accLine;
    std::atomic<CGsensor*> m_gsensor = nullptr;
    std::atomic<CRearCam*> m_rearCam = nullptr;

    std::atomic<bool> m_ready = false, m_rearm = false, m_accCheck = false;
    std::atomic<bool> m_acc = true, m_accInput = false, m_dcIn = true;
    std::atomic<bool> m_monitor = true, m_lowVoltageEvent = false, m_parkMode = false;
    std::atomic<int> m_voltageType = kVoltageType12;
    std::atomic<int> m_accCheckVoltage = 4000;
    std::atomic<float> m_voltage = 0, m_lowVoltageLimit = 0;
    Guarded<std::string> m_adcText;
    Guarded<DcWindow> m_dcWindow;
};
