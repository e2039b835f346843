/*
 * Runs the LED pattern of the selected mode and polls the option sensor from one worker. Callers
 * store their wishes in atomics or in the sensor and set m_changed, which wakes the worker. The
 * pattern, the step and both deadlines are touched by the worker alone and need no lock.
 */
#include "controller/drv/CLed.h"

namespace {

// The position is the LED's index. Only 5 and 7 have a line, and they are kFirstLed and
// kSecondLed.
constexpr Led::Wiring kWiring[] = {{}, {}, {}, {}, {}, {.line = 354}, {}, {.line = 355}};
constexpr board::Duration kPollPeriod = 1050ms;

}  // namespace

CLed::CLed(int id, const char* name, DriverHost& host)
    : CThreadDriver(id, name, "BB_DEBUG_LED"), m_optionSensor(DrvDebug, host) {
    for (int index = 0; const Led::Wiring& wiring : kWiring)
        m_leds.emplace_back(DrvDebug, index++, wiring);
    // Comes after m_leds is filled, as the worker and FindLed() use the vector without a lock.
    Create();
}

void CLed::Enable() {
    CThreadDriver::Enable();
    m_changed.Set();
}

void CLed::SetStatusMode(LedStatusMode mode) {
    m_statusMode = mode;
    // Set after the mode, so a worker that sees the flag also reads the new mode.
    m_modeSelected = true;
    m_changed.Set();
    DrvDebug(kLogInfo, "SetStatusMode - %d\n", mode);
}

// In these four, the assignment inside the log call's arguments is what stores the value.
void CLed::SetSecurityMode(int mode) { DrvDebug(kLogInfo, "SetSecurityMode - %d\n", m_securityMode = mode); }
void CLed::SetGpsStatus(int status) { DrvDebug(kLogInfo, "SetGpsStatus - %d\n", m_gpsStatus = status); }
void CLed::SetWifiStatus(int status) { DrvDebug(kLogInfo, "SetWifiStatus - %d\n", m_wifiStatus = status); }
void CLed::SetMicStatus(int status) { DrvDebug(kLogInfo, "SetMicStatus - %d\n", m_micStatus = status); }

const Led* CLed::FindLed(int index) const {
    return index >= 0 && index < std::ssize(m_leds) ? &m_leds[index] : nullptr;
}

void CLed::LedOnOff(int index, bool on) const {
    if (const Led* led = FindLed(index))
        led->Switch(on);
}

void CLed::LEDDimmingMode(int index, int mode) const {
    if (const Led* led = FindLed(index))
        led->SetDimmingMode(mode);
}

void CLed::DimmingPreset(int preset) const {
    constexpr int kLowestMode = 7, kHighestMode = 10, kUsualMode = 5;
    LEDDimmingMode(0, preset == 0 ? kLowestMode : preset == UINT8_MAX ? kHighestMode : kUsualMode);
}

void CLed::OptionSensorEnable(bool on) {
    m_optionSensor.Enable(on);
    m_changed.Set();
}

void CLed::SetOptionSensorPopup(bool popup) {
    m_optionSensor.SetPopup(popup);
    m_changed.Set();
}

// Sleeps until the next step, the next poll or a change: a steady LED costs no wake-ups.
void CLed::Run() {
    while (IsRunning()) {
        // Cleared before the state is read: a change that arrives later leaves the event set, and
        // the wait below returns at once.
        m_changed.Clear();
        PollOptionSensor();
        const bool enabled = IsEnable();
        if (enabled)
            StepPattern();
        // While disabled, the step's deadline is left out. It would soon be past and keep the loop
        // from sleeping.
        board::WaitReadable(m_changed.fd(), std::min(m_nextPoll, enabled ? m_nextStep : board::kNever), StopEvent());
    }
    for (const Led& led : m_leds)
        led.Switch(false);
}

// After the last step it goes on at repeatFrom: four steps with repeatFrom 2 run 0, 1, 2, 3, 2, 3.
void CLed::StepPattern() {
    if (m_modeSelected.exchange(false)) {
        m_pattern = LedPatternOf(m_statusMode);
        m_step = 0;
    } else if (board::Now() < m_nextStep) {
        return;
    } else if (++m_step == m_pattern.steps.size()) {
        m_step = m_pattern.repeatFrom;
    }

    // Stays so for an empty or one-step pattern, which then rests until a mode is selected.
    m_nextStep = board::kNever;
    if (m_pattern.steps.empty())
        return;
    const LedStep& step = m_pattern.steps[m_step];
    LedOnOff(kFirstLed, step.first);
    LedOnOff(kSecondLed, step.second);
    if (m_pattern.steps.size() > 1)
        m_nextStep = board::Now() + step.length;
}

void CLed::PollOptionSensor() {
    if (!m_optionSensor.IsEnabled()) {
        m_nextPoll = board::kNever;
    } else if (m_nextPoll == board::kNever) {
        // The first pass after enabling only sets the deadline, so the first reading comes 1050 ms
        // later.
        m_nextPoll = board::Now() + kPollPeriod;
    } else if (board::Now() >= m_nextPoll) {
        m_optionSensor.Poll();
        m_nextPoll = board::Now() + kPollPeriod;
    }
}
