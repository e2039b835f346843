#include "controller/drv/CWifi.h"

namespace {

constexpr int kPowerLine = 366;
constexpr int kOverCurrentLine = 0;  // low at a fault

}  // namespace

CWifi::CWifi(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_WIFI"), m_powerLine(kPowerLine) {
    SetPower(true);
    Create();
}

void CWifi::SetPower(bool on) {
    if (on && m_powered)
        return DrvDebug(kLogInfo, ">>>>> WIFI POWER is already ON <<<<<\n");
    if (!m_powerLine.MakeOutput(on))
        return DrvDebug(kLogInfo, "<<<<< WIFI POWER bbGpioInit(%d) returns NULL! >>>>>\n", kPowerLine);
    m_powered = on;
    DrvDebug(kLogInfo, "<<<<< WIFI POWER %s >>>>>\n", on ? "ON" : "OFF");
}

void CWifi::Run() {
    const board::Gpio line(kOverCurrentLine);
    line.MakeInput();
    DrvDebug(kLogInfo, "wifi over current:%d, power:%d\n", line.Get().value_or(true), IsPowerOn());
    DrvDebug(kLogInfo, "start Thread\n");

    while (WaitEnabled() && SleepWhileRun(1s)) {
        if (IsEnable() && !line.Get().value_or(true)) {
            DrvDebug.Event(25, "[EVENT] WIFI Over Current");
            SetPower(false);
        }
    }
}
