#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The supply, the ignition, the power line, the watchdog and suspend: whether the board is on.
class Power {
public:
    using Models = std::vector<std::unique_ptr<Model>>;
    Power(const Board& board, const Models& models);

    bool IsOn() const { return m_state != State::Off; }
    bool IsSuspended() const { return m_state == State::Suspended; }
    bool IsIgnitionOn() const { return m_ignition; }

    // Counts in /proc/interrupts, and wakes the board.
    void Interrupt(const std::string& name);

    // What `boot` and `cut` do.
    void Connect();
    void Disconnect();

private:
    enum class State { Off, Running, Suspended };

    void AddInputs();
    void AddWatchdog();
    void AddSuspend();

    bool HasSupply() const;
    void SetVolts(double volts);
    void SetIgnition(bool on);
    void FeedWatchdog();

    void TurnOn();
    void TurnOff(const std::string& why, bool bootAgain);
    void Suspend();
    void Resume(const std::string& why);
    void Tell(void (Model::*event)());

    const Board& m_board;
    const Models& m_models;
    State m_state = State::Off;
    bool m_connected = false;
    double m_volts = 12.6;
    bool m_ignition = true;

    Duration m_watchdogInterval{};
    Duration m_wakeUpAfter{};
    std::map<std::string, int> m_interrupts;

    Timer m_capacitor, m_watchdog, m_forcedWatchdog, m_wakeUp;
};

}  // namespace sim
