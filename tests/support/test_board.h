#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "platform/board/sim/link.h"
#include "sim/hardware/hardware.h"
#include "tests/support/temp_dir.h"

// dashsim's hardware inside the test's process, with a clock that only the test moves. Make it before, and so destroy
// it after, whatever uses the board.
//
// Time passes in Advance(), and when the test's own thread sleeps or waits. It passes from one deadline to the next,
// and at each all other threads run until they block again, so a test sees the same on every run.
class TestBoard final : private board::sim::Link, private sim::Machine {
public:
    explicit TestBoard(std::filesystem::path gpsLog = {});
    ~TestBoard() override;

    void Advance(board::Duration duration);

    // A scenario command, such as "volts 11.2".
    void Do(const std::string& command);

    // Calls `use(hardware)` while no driver does, and returns what it does.
    auto With(auto use) {
        const std::lock_guard guard(m_hardwareMutex);
        return use(m_hardware);
    }

    // What dashsim would print after "[board] ", such as "power off: the watchdog ran out".
    std::vector<std::string> Log();

private:
    struct Waiter {
        board::Instant deadline;
        int wakeUp;
    };

    board::sim::Reply Call(const board::sim::Request& request) override;
    board::sim::SharedState& State() override { return m_hardware.board().state; }
    board::Instant Now() override { return m_now; }
    int Poll(std::span<pollfd> descriptors, board::Instant deadline) override;

    void Boot() override {}
    void Halt() override {}
    void Freeze() override {}
    void Thaw() override {}
    board::Instant Uptime() override { return m_now; }
    void MountCard(bool) override {}
    void UnmountCard() override {}
    void Wait(board::Duration duration) override;
    void Log(const std::string& line) override { m_log.push_back(line); }

    int PollAndMoveTime(std::span<pollfd> descriptors, board::Instant deadline);
    int PollUntilWoken(std::span<pollfd> descriptors, board::Instant deadline);
    void MoveToNextDeadline(board::Instant limit);

    const std::thread::id m_owner = std::this_thread::get_id();
    TempDir m_dir;
    std::atomic<board::Instant> m_now{};

    std::mutex m_waitersMutex;
    std::list<Waiter> m_waiters;

    std::mutex m_hardwareMutex;
    std::vector<std::string> m_log;
    sim::Hardware m_hardware;
};
