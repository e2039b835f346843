#pragma once

#include <functional>

#include "sim/board_dir.h"
#include "sim/console.h"
#include "sim/hardware/hardware.h"
#include "sim/sandbox.h"
#include "sim/window.h"

namespace sim {

// Thrown out of a wait when the user closes the window or interrupts dashsim.
struct Quit {};

// The hardware, the sandbox with the programs, and the loop that joins them. One thread.
class Simulator final : private Machine {
public:
    explicit Simulator(const Options& options);
    ~Simulator() override;

    // Before the first command is carried out.
    void Start();

    const Commands& commands() const { return m_hardware.board().commands; }
    Console& console() { return m_console; }
    bool HasWindow() const { return m_window != nullptr; }
    // SDL's reason, when there is a display and yet no window.
    const std::string& WhyNoWindow() const { return m_whyNoWindow; }

    // Runs the board until `fd` is readable; for ever with -1.
    void RunUntilReadable(int fd);

private:
    void Boot() override;
    void Halt() override;
    void Freeze() override;
    void Thaw() override;
    board::Instant Uptime() override { return State().clock.Now(); }
    void MountCard(bool readOnly) override;
    void UnmountCard() override;
    void Wait(Duration duration) override;
    void Log(const std::string& line) override { m_console.AddLine("[board] " + line); }
    void Answer(const std::string& line) override { m_console.AddAnswer("[board] " + line); }

    void AddCommands();
    void Expect(Duration within, const std::string& text);
    void Seen(Duration within, const std::string& text);
    void AwaitConsole(Duration within, const std::function<bool()>& printed);
    void Kill(const std::string& name, const std::string& signal);

    void Listen();
    void NewSandbox();

    // Serves whatever comes first, or nothing by the deadline. True when `fd` is readable.
    bool Step(Moment deadline, int fd = -1);
    void ServeProgram(size_t index);

    Moment Now() const;
    SharedState& State() const { return m_hardware.board().state; }

    const Options m_options;
    const Setup m_setup;
    BoardDir m_dir;
    Console m_console;

    const std::chrono::nanoseconds m_hostStart = board::sim::HostNow();
    Duration m_skipped{};
    board::Instant m_uptimeAtFreeze;
    Moment m_frozenAt{};

    Hardware m_hardware;
    board::Fd m_listener;
    std::vector<board::Fd> m_programs;
    std::unique_ptr<Sandbox> m_sandbox;

    std::unique_ptr<Window> m_window;
    std::string m_whyNoWindow;
    std::chrono::nanoseconds m_nextRedraw{};
};

}  // namespace sim
