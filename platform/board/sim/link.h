// The simulated back end's way to its hardware.
#pragma once

#include "platform/board/sim/protocol.h"
#include "platform/board/sim/shared_state.h"

namespace board::sim {

// To dashsim, or to hardware that a unit test keeps in its own process. Any thread.
class Link {
public:
    virtual ~Link() = default;

    virtual Reply Call(const Request& request) = 0;
    virtual SharedState& State() = 0;
    virtual Instant Now() = 0;
    virtual int Poll(std::span<pollfd> descriptors, Instant deadline) = 0;
};

// dashsim's, unless a test has put its own in place. Outside dashsim the program ends.
Link& CurrentLink();
void UseLink(Link* link);

// These leave the reply's error in errno.
Reply Call(Verb verb, const std::string& target, std::string_view data = {});
Reply Command(const std::string& name, const Words& arguments = {});

inline SharedState& State() { return CurrentLink().State(); }

}  // namespace board::sim
