/*
 * Drives the simulated board. Commands, scenarios and waits all come down to Step(), which sleeps
 * in ppoll() until a descriptor or timer needs attention, then drains the console, serves the
 * programs' bus requests, accepts new connections, fires due timers and redraws the window.
 * Boot(), Halt(), Freeze(), Thaw() and the card methods turn changes of the hardware into orders
 * for the sandbox and corrections to the clock in State(). Start() has to come before any command
 * that uses the sandbox.
 */
#include "sim/simulator.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>
#include <iostream>

#include "common/text.h"
#include "platform/board/sim/unsynced.h"
#include "sim/hardware/models/card.h"
#include "sim/init/init.h"

namespace sim {
namespace {

using board::sim::HostNow;
using std::chrono::nanoseconds;

constexpr nanoseconds kRedrawPeriod = 33ms;

// Bounds how late an interrupt from the terminal is noticed.
constexpr nanoseconds kLongestStep = 200ms;

volatile std::sig_atomic_t g_interrupted = false;

// Takes a number or a name: "9", "SIGTERM" and "term" give 9, 15 and 15.
int SignalNumber(std::string name) {
    if (const auto number = ParseInt(name))
        return *number;
    if (name.starts_with("SIG"))
        name.erase(0, 3);
    for (int signal = 1; signal < NSIG; ++signal)
        if (const char* known = sigabbrev_np(signal); known && EqualsIgnoreCase(name, known))
            return signal;
    throw Failure("unknown signal " + name);
}

}  // namespace

Simulator::Simulator(const Options& options)
    : m_options(options),
      m_setup{options.dir, options.gps},
      m_dir(m_setup),
      m_console(options.dir / "console.log", options.scenario.empty() ? &std::cout : nullptr),
      m_hardware(m_setup, *this, [this] { return Now(); }) {
    State().clock.speed = options.speed;
    State().pictureWidth = options.pictureWidth;
    State().pictureHeight = options.pictureHeight;
    AddCommands();
}

Simulator::~Simulator() {
    // The programs end first, so that none of them prints or writes to the card after the steps
    // below.
    m_sandbox.reset();
    m_console.Drain();
    board::sim::LoseUnsynced(m_setup.Journals(), m_setup.Card());
}

void Simulator::Start() {
    if (!m_options.headless && m_options.scenario.empty())
        m_window = Window::Open(m_hardware, m_whyNoWindow);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { g_interrupted = true; });
    // NewSandbox() accepts from the listener, and mounting the card needs a sandbox, so these
    // three keep their order.
    Listen();
    NewSandbox();
    m_hardware.Find<Card>().MountIfPossible();
}

void Simulator::AddCommands() {
    Commands& commands = m_hardware.board().commands;
    commands.Add("wait <n>", [this](const Arguments& a) { Wait(a.Seconds(0)); });
    commands.Add("expect <n> <text>", [this](const Arguments& a) { Expect(a.Seconds(0), a[1]); });
    commands.Add("seen <n> <text>", [this](const Arguments& a) { Seen(a.Seconds(0), a[1]); });
    commands.Add("shot <word>", [this](const Arguments& a) { SavePanel(m_hardware, a[0]); });
    commands.Add("start <word>...", [this](const Arguments& a) { m_sandbox->Order(init::kStart, a); });
    commands.Add("run <word>...", [this](const Arguments& a) {
        const Reply started = m_sandbox->Order(init::kRun, a);
        if (!started)
            throw Failure("cannot start " + a[0]);
        // Process 1 closes the pipe when the program ends, and a hang-up counts as readable. It
        // prints the exit status before that, so the Drain() below finds it.
        RunUntilReadable(started.fd.get());
        m_console.Drain();
    });
    commands.Add("kill <word> [<word>]", [this](const Arguments& a) { Kill(a[0], a.size() > 1 ? a[1] : "TERM"); });
    commands.Add("set <n> <n>", [this](const Arguments& a) {
        if (m_hardware.board().power.IsOn())
            throw Failure("settings are stored while the board is off");
        StoreSetting(static_cast<int>(a.Number(0)), static_cast<int>(a.Number(1)));
    });
}

void Simulator::Expect(Duration within, const std::string& text) {
    AwaitConsole(within, [&] { return m_console.Match(text); });
}

void Simulator::Seen(Duration within, const std::string& text) {
    AwaitConsole(within, [&] { return m_console.Printed(text); });
}

void Simulator::AwaitConsole(Duration within, const std::function<bool()>& printed) {
    const Moment deadline = Now() + within;
    // The text is looked for before the time is checked, so output that came with the last step
    // still counts.
    for (m_console.Drain(); !printed(); Step(deadline))
        if (Now() >= deadline)
            throw Failure("the console did not print that in time");
}

void Simulator::Kill(const std::string& name, const std::string& signal) {
    if (!m_sandbox->Order(init::kSignal, {name, std::to_string(SignalNumber(signal))}))
        Answer("no program named " + name);
}

void Simulator::Listen() {
    // Through the directory's descriptor, because its path may be too long for an address.
    const board::Fd run = board::Fd::Open(m_setup.Private() / "run", O_PATH | O_DIRECTORY);
    const std::string path = Format("/proc/self/fd/%d/bus", run.get());
    // A socket file left from an earlier run would make bind() fail.
    std::filesystem::remove(path);

    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(path, address.sun_path);
    m_listener = board::Fd(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (bind(m_listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener.get(), SOMAXCONN) != 0)
        throw Failure("cannot make a socket in " + m_setup.Private().string());
}

void Simulator::NewSandbox() {
    // Returns only when the old programs are dead, so the connections dropped below are the last
    // they made.
    m_sandbox.reset();

    // What the dead programs had still asked for must not reach the hardware.
    m_programs.clear();
    while (board::Fd(accept(m_listener.get(), nullptr, nullptr))) {
    }

    auto& clock = State().clock;
    clock.hostOrigin = HostNow().count();
    clock.wallAtBoot = m_hardware.board().timeline.TimeOfDay().time_since_epoch();
    clock.suspended = false;
    m_sandbox = std::make_unique<Sandbox>(m_options, m_setup, m_console.Input(), m_console.AnswerInput());
}

void Simulator::Boot() {
    // The uptime begins now, unless a program that was started on the bench is counting on it.
    if (m_programs.empty()) {
        State().clock.wallAtBoot = m_hardware.board().timeline.TimeOfDay().time_since_epoch();
        State().clock.hostOrigin = HostNow().count();
    }
    m_console.MarkPowerOn();
    m_sandbox->Order(init::kStart, {"/etc/init.d/S01app", "start"});
}

// Replacing the sandbox kills every program in it, as a power cut would, and leaves a fresh one
// for programs started while the board is off.
void Simulator::Halt() { NewSandbox(); }

void Simulator::Freeze() {
    State().clock.suspended = true;
    m_sandbox->Order(init::kFreeze);
    m_uptimeAtFreeze = Uptime();
    m_frozenAt = Now();
}

void Simulator::Thaw() {
    auto& clock = State().clock;
    // Takes the frozen time out of the uptime by moving its origin: 10 s of uptime at speed 2 are
    // 5 s of the host's clock.
    clock.hostOrigin += std::chrono::floor<nanoseconds>((Uptime() - m_uptimeAtFreeze) / m_options.speed).count();
    // Now() includes the time that Step() skipped, so an hour slept through in an instant still
    // moves the wall clock by an hour.
    clock.wallAtBoot = clock.wallAtBoot.load() + (Now() - m_frozenAt);
    clock.suspended = false;
    m_sandbox->Order(init::kThaw);
}

void Simulator::MountCard(bool readOnly) {
    if (const Reply reply = m_sandbox->Order(readOnly ? init::kMountReadOnly : init::kMount); !reply)
        throw Failure(std::string("cannot mount the card in the sandbox: ") + std::strerror(reply.error));
}

void Simulator::UnmountCard() { m_sandbox->Order(init::kUnmount); }

// With speed 2, 3 s of the host's time and 10 s skipped make 16 s.
Moment Simulator::Now() const {
    return std::chrono::floor<Duration>((HostNow() - m_hostStart) * m_options.speed) + m_skipped;
}

void Simulator::Wait(Duration duration) {
    for (const Moment deadline = Now() + duration; Now() < deadline;)
        Step(deadline);
}

void Simulator::RunUntilReadable(int fd) {
    while (!Step(Moment::max(), fd)) {
    }
}

// One pass of the event loop; true when fd has an event. It may return well before the deadline,
// so the callers loop.
bool Simulator::Step(Moment deadline, int fd) {
    Timeline& timeline = m_hardware.board().timeline;
    // A skip below ends at this moment, not beyond a due timer: with 60 s to wait and a timer due
    // in 20 s, it skips 20 s and the timer fires in this pass.
    const Moment next = std::min(deadline, timeline.NextDue());

    // Nothing happens on a suspended board, so a scenario need not sit through it.
    if (State().clock.suspended && deadline != Moment::max() && !m_options.scenario.empty())
        m_skipped += std::max(next - Now(), Duration{});

    // The limit of an hour keeps a deadline of Moment::max() from overflowing in nanoseconds, even
    // at the lowest speed.
    const Duration left = std::clamp<Duration>(next - Now(), 0s, 1h);
    // Rounded up, so that a fraction does not become a zero timeout and a busy loop. 100 ms at
    // speed 4 sleeps at most 25 ms; both caps stay under a second, as tv_nsec requires.
    const nanoseconds span =
        std::min(std::chrono::ceil<nanoseconds>(left / m_options.speed), m_window ? kRedrawPeriod : kLongestStep);
    const timespec timeout{0, span.count()};

    // Positions in the list below, so both must change together; the programs follow from
    // kFirstProgram in the order of m_programs.
    enum { kWanted, kConsole, kAnswers, kListener, kFirstProgram };
    std::vector<pollfd> ready = {
        {fd, POLLIN, 0}, {m_console.fd(), POLLIN, 0}, {m_console.answerFd(), POLLIN, 0}, {m_listener.get(), POLLIN, 0}};
    for (const board::Fd& program : m_programs)
        ready.push_back({program.get(), POLLIN, 0});
    ppoll(ready.data(), ready.size(), &timeout, nullptr);

    if (ready[kConsole].revents || ready[kAnswers].revents)
        m_console.Drain();

    // A request can switch the board off, which empties the list.
    for (size_t index = 0; index < m_programs.size(); ++index)
        if (ready[kFirstProgram + index].revents)
            ServeProgram(index);
    // ServeProgram() only empties a slot, since erasing it inside the loop would shift the indexes
    // away from those in ready. New programs join after the loop, as they were not polled.
    std::erase_if(m_programs, [](const board::Fd& program) { return !program; });
    if (ready[kListener].revents)
        while (board::Fd program{accept4(m_listener.get(), nullptr, nullptr, SOCK_CLOEXEC)})
            m_programs.push_back(std::move(program));
    timeline.RunDue();

    if (m_window && HostNow() >= m_nextRedraw) {
        m_nextRedraw = HostNow() + kRedrawPeriod;
        if (!m_window->Update())
            throw Quit{};
    }
    if (g_interrupted)
        throw Quit{};
    return ready[kWanted].revents != 0;
}

void Simulator::ServeProgram(size_t index) {
    const auto request = board::sim::ReceiveRequest(m_programs[index]);
    if (!request) {
        m_programs[index] = {};
        return;
    }
    const Reply reply = m_hardware.board().bus.Serve(*request);
    // Serving may have switched the board off and cleared the list; then nobody is left to answer.
    if (index < m_programs.size())
        board::sim::SendReply(m_programs[index], reply);
}

}  // namespace sim
