/*
 * Connects a program to its simulated hardware, by socket for requests and by mapped memory for
 * shared state. Call() and State() go through CurrentLink(), which prefers a link set by UseLink()
 * and otherwise creates the dashsim link on first use. Each thread has its own connection, so
 * requests need no lock and replies cannot be mixed up.
 */
#include "platform/board/sim/link.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/board/backend.h"

namespace board::sim {
namespace {

// _exit() skips the destructors and exit handlers, which might call the hardware again. It also
// skips flushing, hence the fflush() by hand.
[[noreturn]] void EndWithoutBoard() {
    std::fflush(stdout);
    std::fprintf(stderr, "%s needs the board: run it inside dashsim (see scripts/run).\n",
                 program_invocation_short_name);
    _exit(1);
}

// SOCK_SEQPACKET keeps message boundaries, so one receive yields one whole packet. A failed
// socket() ends here too, as connect() then fails on the bad descriptor.
Fd Connect() {
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(kBusSocket, address.sun_path);
    Fd bus(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (TEMP_FAILURE_RETRY(connect(bus.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address)) != 0)
        EndWithoutBoard();
    return bus;
}

// A thread's connection. Destructors of static objects run after it has gone, and connect for each request.
thread_local bool t_connectionGone = false;
struct Connection {
    Fd bus = Connect();
    ~Connection() { t_connectionGone = true; }
};

class DashsimLink final : public Link {
public:
    // This request can run before m_state exists because Call() does not use it. The mapping
    // outlives the descriptor, which closes with the temporary reply.
    DashsimLink() : m_state(MapState(Call({Verb::Open, kStateDevice}).fd)) {
        if (!m_state)
            EndWithoutBoard();
    }

    Reply Call(const Request& request) override {
        // The flag is a plain bool without a destructor, so it can still be read when the thread's
        // connection is gone.
        if (t_connectionGone)
            return Exchange(Connect(), request);
        thread_local Connection connection;
        return Exchange(connection.bus, request);
    }
    SharedState& State() override { return *m_state; }
    Instant Now() override { return m_state->clock.Now(); }
    int Poll(std::span<pollfd> descriptors, Instant deadline) override {
        return backend::PollSteady(descriptors, deadline);
    }

private:
    StateMapping m_state;
};

std::atomic<Link*> g_testLink = nullptr;

}  // namespace

Link& CurrentLink() {
    // Checked on every call and before the static below, so a test with its own link does not
    // contact dashsim.
    if (Link* link = g_testLink)
        return *link;
    static auto& dashsim = *new DashsimLink;  // never destroyed: threads may outlive main()
    return dashsim;
}

// Does not take ownership: the link must outlive its use. Null brings dashsim's back.
void UseLink(Link* link) { g_testLink = link; }

Reply Call(Verb verb, const std::string& target, std::string_view data) {
    Reply reply = CurrentLink().Call({verb, target, std::string(data)});
    // Set on success too, to 0, so a caller must read an earlier errno before calling.
    errno = reply.error;
    return reply;
}

Reply Command(const std::string& name, const Words& arguments) {
    return Call(Verb::Command, name, JoinWords(arguments));
}

}  // namespace board::sim
