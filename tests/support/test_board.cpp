#include "tests/support/test_board.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/os/file.h"
#include "sim/hardware/models/card.h"

namespace {

// The scheduler's counts for every other thread; nothing when one of them is awake.
std::optional<std::string> SleepersNow() {
    std::string counts;
    const std::vector<std::string> threads = ListFolder("/proc/self/task").value();
    for (const std::string& thread : threads) {
        if (std::stoi(thread) == gettid())
            continue;
        const std::string status = ReadFile("/proc/self/task/" + thread + "/status").value_or("");
        if (status.find("State:\tS") == std::string::npos)
            return std::nullopt;
        counts += thread + status.substr(status.find("voluntary_ctxt_switches"));
    }
    return counts;
}

// Two equal looks in a row: nobody ran in between, so nobody is about to.
void WaitUntilOthersBlock() {
    for (std::optional<std::string> before;;) {
        const auto now = SleepersNow();
        if (now && now == before)
            return;
        if (!now)
            std::this_thread::sleep_for(20us);
        before = now;
    }
}

}  // namespace

TestBoard::TestBoard(std::filesystem::path gpsLog)
    : m_hardware({m_dir.path(), std::move(gpsLog)}, *this, [this] { return Now().time_since_epoch(); }) {
    State().clock.wallAtBoot = m_hardware.board().timeline.TimeOfDay().time_since_epoch();
    m_hardware.Find<sim::Card>().MountIfPossible();
    m_hardware.board().power.Connect();
    m_log.clear();
    board::sim::UseLink(this);
}

TestBoard::~TestBoard() { board::sim::UseLink(nullptr); }

void TestBoard::Advance(board::Duration duration) { PollAndMoveTime({}, Now() + duration); }

void TestBoard::Do(const std::string& command) {
    WaitUntilOthersBlock();
    With([&](sim::Hardware& hardware) { hardware.board().commands.Parse(command)(); });
    WaitUntilOthersBlock();
}

std::vector<std::string> TestBoard::Log() {
    return With([this](sim::Hardware&) { return m_log; });
}

// Called from inside Do().
void TestBoard::Wait(board::Duration duration) {
    m_hardwareMutex.unlock();
    Advance(duration);
    m_hardwareMutex.lock();
}

board::sim::Reply TestBoard::Call(const board::sim::Request& request) {
    return With([&](sim::Hardware& hardware) { return hardware.board().bus.Serve(request); });
}

int TestBoard::Poll(std::span<pollfd> descriptors, board::Instant deadline) {
    return std::this_thread::get_id() == m_owner ? PollAndMoveTime(descriptors, deadline)
                                                 : PollUntilWoken(descriptors, deadline);
}

int TestBoard::PollAndMoveTime(std::span<pollfd> descriptors, board::Instant deadline) {
    for (;;) {
        WaitUntilOthersBlock();
        const int ready = poll(descriptors.data(), descriptors.size(), 0);
        if (ready != 0 || Now() >= deadline)
            return ready;
        MoveToNextDeadline(deadline);
    }
}

void TestBoard::MoveToNextDeadline(board::Instant limit) {
    const std::scoped_lock guard(m_hardwareMutex, m_waitersMutex);
    sim::Timeline& timeline = m_hardware.board().timeline;
    board::Instant next = std::min(limit, board::Instant(timeline.NextDue()));
    for (const Waiter& waiter : m_waiters)
        next = std::min(next, waiter.deadline);
    if (next == board::kNever)
        return;

    m_now = std::max(next, Now());
    timeline.RunDue();
    for (const Waiter& waiter : m_waiters)
        if (waiter.deadline <= next)
            eventfd_write(waiter.wakeUp, 1);
}

int TestBoard::PollUntilWoken(std::span<pollfd> descriptors, board::Instant deadline) {
    const board::Fd wakeUp(eventfd(0, EFD_CLOEXEC));
    std::unique_lock lock(m_waitersMutex);
    const auto waiter = m_waiters.insert(m_waiters.end(), {deadline, wakeUp.get()});
    const int timeout = Now() >= deadline ? 0 : -1;
    lock.unlock();

    std::vector<pollfd> all(descriptors.begin(), descriptors.end());
    all.push_back({wakeUp.get(), POLLIN, 0});
    TEMP_FAILURE_RETRY(poll(all.data(), all.size(), timeout));
    std::copy_n(all.begin(), descriptors.size(), descriptors.begin());

    lock.lock();
    m_waiters.erase(waiter);
    return static_cast<int>(std::ranges::count_if(descriptors, &pollfd::revents));
}
