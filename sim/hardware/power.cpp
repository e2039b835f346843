/*
 * Moves the board between off, running and suspended. Supply and ignition start it; a lost supply,
 * a watchdog, a dropped hold line, a reboot or a cut turns it off, and an interrupt or the wake-up
 * timer ends its sleep. These changes go through TurnOn, TurnOff, Suspend and Resume, which steer
 * the machine and tell the models, in an order that matters. The nodes and commands only set
 * values or call these methods.
 */
#include "sim/hardware/power.h"

#include "common/text.h"

namespace sim {
namespace {

constexpr int kIgnitionLine = 228;  // low when on
constexpr int kPowerHoldLine = 363;
constexpr int kAuxPowerLine = 227;

constexpr double kLowestSupply = 6.0;
constexpr Duration kCapacitorTime = 15s;

// The supply's divider is not linear, and sits behind a drop that the driver takes off again.
int SupplyReading(double volts) {
    // 12 V is 12700 mV here, which gives (12700 - 9000) * 14 + 108000 = 159800 and a reading of
    // 1598. The 0.999 rounds a fraction up.
    const double millivolts = volts * 1000 + 700;
    const double reading = millivolts <= 9000    ? (millivolts - 6000) * 15 + 63000
                           : millivolts <= 15000 ? (millivolts - 9000) * 14 + 108000
                                                 : (millivolts - 15000) * 13.5 + 191500;
    return std::clamp(static_cast<int>(reading / 100 + 0.999), 1, 4095);
}

// 12 V gives (12000 - 4800) * 0.15 + 630 = 1710.
int IgnitionReading(double volts) { return std::clamp(static_cast<int>((volts * 1000 - 4800) * 0.15 + 630), 0, 4095); }

// Text that is not a number is refused, and `take` is not called.
Node NumberInput(std::function<void(int)> take) {
    return {.write = [take](const std::string& text) {
        const auto number = ParseInt(text);
        if (number)
            take(*number);
        return number.has_value();
    }};
}

}  // namespace

Power::Power(const Board& board, const Models& models)
    : m_board(board),
      m_models(models),
      m_capacitor(board.timeline, [this] { TurnOff("the supply is gone", false); }),
      m_watchdog(board.timeline, [this] { TurnOff("the watchdog ran out", true); }),
      m_forcedWatchdog(board.timeline, [this] { TurnOff("the watchdog was forced", true); }),
      m_wakeUp(board.timeline, [this] { Resume("timer"); }) {
    AddInputs();
    AddWatchdog();
    AddSuspend();

    board.bus.AddOutput(kAuxPowerLine);
    board.bus.AddOutput(kPowerHoldLine, [this](bool high) {
        // With the forced watchdog running, the drop is part of a restart and the board boots
        // again. This is read before TurnOff stops that timer.
        if (!high)
            TurnOff("the power line dropped", m_forcedWatchdog.IsRunning());
    });
    board.bus.AddCommand("reboot", [this](const Words&) {
        TurnOff("reboot", true);
        return Reply{};
    });
    board.commands.Add("boot", [this](const Arguments&) { Connect(); });
    board.commands.Add("cut", [this](const Arguments&) { Disconnect(); });
}

void Power::AddInputs() {
    const std::string adc = "/sys/devices/platform/gpadc_iio/";
    Bus& bus = m_board.bus;
    bus.AddNode(adc + "gp0data", {[this] { return Format("%d\n", m_ignition ? IgnitionReading(m_volts) : 0); }});
    bus.AddNode(adc + "gp1data", {[this] { return Format("%d\n", SupplyReading(m_volts)); }});
    bus.DriveInput(kIgnitionLine, !m_ignition);
    m_board.commands.Add("acc on|off", [this](const Arguments& a) { SetIgnition(a[0] == "on"); });
    m_board.commands.Add("volts <n>", [this](const Arguments& a) { SetVolts(a.Number(0)); });
}

void Power::AddWatchdog() {
    const std::string watchdog = "/sys/devices/platform/pmic-watchdog/";
    Bus& bus = m_board.bus;
    // Takes effect with the next refresh or enable; a timer that is running keeps its old end.
    bus.AddNode(watchdog + "interval", NumberInput([this](int seconds) { m_watchdogInterval = seconds * 1s; }));
    bus.AddNode(watchdog + "refresh", NumberInput([this](int) { FeedWatchdog(); }));
    bus.AddNode(watchdog + "force",
                NumberInput([this](int milliseconds) { m_forcedWatchdog.Start(milliseconds * 1ms); }));
    // Enabling starts the watchdog only if an interval was written before. 0 forgets the interval,
    // so a later refresh does not start it either.
    bus.AddNode(watchdog + "enable", NumberInput([this](int on) {
                    if (!on)
                        m_watchdogInterval = 0s;
                    FeedWatchdog();
                }));
    bus.AddStorageNode(watchdog + "status");
}

void Power::AddSuspend() {
    Bus& bus = m_board.bus;
    // Each name given to Interrupt needs an entry here, as it is looked up with at(), which throws
    // for an unknown one.
    for (const char* name : {"rtcint", "gsensor", "acc", "sdc0 cd", "radar", "eventkey"})
        m_interrupts[name] = 0;
    bus.AddNode("/proc/interrupts", {[this] {
                    std::string table = "           CPU0\n";
                    for (int irq = 100; const auto& [name, count] : m_interrupts)
                        table += Format("%3d: %10d  sunxi_pio_edge  %s\n", irq++, count, name.c_str());
                    return table;
                }});
    bus.AddNode("/sys/power/state", {.write = [this](const std::string& text) {
                    if (text == "mem")
                        Suspend();
                    return text == "mem";
                }});
    // Only kept for Suspend to use; it holds for later sleeps too, until it is changed or the
    // board goes off.
    bus.AddNode("/sys/power/sunxi_debug/time_to_wakeup_ms",
                NumberInput([this](int milliseconds) { m_wakeUpAfter = milliseconds * 1ms; }));
    bus.AddStorageNode("/sys/power/sunxi_debug/dram_crc_paras");
    bus.AddStorageNode("/sys/devices/platform/soc/pmu0/pmu_ws");
    bus.AddStorageNode("/sys/devices/platform/soc/gpiokey/disable_irq_wake");
}

bool Power::HasSupply() const { return m_connected && m_volts >= kLowestSupply; }

void Power::Connect() {
    m_connected = true;
    TurnOn();
}

void Power::Disconnect() {
    m_connected = false;
    TurnOff("cut", false);
}

void Power::SetVolts(double volts) {
    const bool hadSupply = HasSupply();
    m_volts = volts;
    // Only crossing 6 V matters: from 12 to 9 V nothing happens. Below it the capacitor carries
    // the board for 15 s, and a supply that returns in that time leaves it running.
    if (HasSupply() == hadSupply)
        return;
    if (HasSupply())
        m_capacitor.Stop();
    else if (IsOn())
        m_capacitor.Start(kCapacitorTime);
    // Starts a board that went off for want of supply. If it is on, or the supply has just gone,
    // TurnOn does nothing.
    if (m_ignition)
        TurnOn();
}

void Power::SetIgnition(bool on) {
    // Without a change there is no interrupt and no call to the models.
    if (std::exchange(m_ignition, on) == on)
        return;
    // Before the interrupt, so that a board woken by it already reads the new level.
    m_board.bus.DriveInput(kIgnitionLine, !on);
    Tell(&Model::OnIgnition);
    Interrupt("acc");
    if (on)
        TurnOn();
}

void Power::FeedWatchdog() {
    if (m_watchdogInterval > 0s)
        m_watchdog.Start(m_watchdogInterval);
    else
        m_watchdog.Stop();
}

void Power::Interrupt(const std::string& name) {
    // Counted in each state, though only a sleeping board is woken.
    ++m_interrupts.at(name);
    Resume(name);
}

void Power::TurnOn() {
    if (IsOn() || !HasSupply())
        return;
    m_state = State::Running;
    m_board.machine.Log("power on");
    // The models hear of it before the machine boots, so they are ready for the first program.
    Tell(&Model::OnPowerOn);
    m_board.machine.Boot();
}

void Power::TurnOff(const std::string& why, bool bootAgain) {
    // First, so that the programs are stopped before the outputs are released and the models
    // reset.
    m_board.machine.Halt();
    m_board.machine.Log("power off: " + why);
    m_state = State::Off;
    // Settings of the old run; a leftover interval would let a refresh start the watchdog in the
    // next one.
    m_watchdogInterval = m_wakeUpAfter = 0s;
    for (Timer* timer : {&m_capacitor, &m_watchdog, &m_forcedWatchdog, &m_wakeUp})
        timer->Stop();
    m_board.bus.ReleaseOutputs();
    Tell(&Model::OnPowerOff);
    // Last, when all is reset. TurnOn checks the supply itself, so a restart without one leaves
    // the board off.
    if (bootAgain)
        TurnOn();
}

void Power::Suspend() {
    if (m_state != State::Running)
        return;
    m_state = State::Suspended;
    // The interval is kept, so Resume can start the watchdog again with its full time. The
    // capacitor and the forced watchdog run on during sleep.
    m_watchdog.Stop();
    if (m_wakeUpAfter > 0s)
        m_wakeUp.Start(m_wakeUpAfter);
    m_board.machine.Freeze();
    m_board.machine.Log("suspend");
    Tell(&Model::OnSuspend);
}

void Power::Resume(const std::string& why) {
    // Makes a second cause of waking, or one while the board is off, do nothing here.
    if (!IsSuspended())
        return;
    m_state = State::Running;
    m_wakeUp.Stop();
    FeedWatchdog();
    Tell(&Model::OnResume);
    m_board.machine.Log("resume: " + why);
    // Last, so that the programs go on only when the models have resumed and the watchdog has been
    // fed.
    m_board.machine.Thaw();
}

void Power::Tell(void (Model::*event)()) {
    for (const auto& model : m_models)
        (*model.*event)();
}

}  // namespace sim
