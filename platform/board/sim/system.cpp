/*
 * Turns system services into named commands to the simulated hardware. The functions that return
 * plain text pass on the reply's data without its error, so a caller cannot tell a failure from an
 * empty answer.
 */
#include "platform/board/system.h"

#include "platform/board/sim/link.h"

namespace board {

// Fetching the link is the whole check: without a board or a test's link, the program ends here.
void Require() { sim::CurrentLink(); }

void Reboot() { sim::Command("reboot"); }

std::string HostName() { return sim::Command("hostname").data; }

std::string KernelLog() { return sim::Command("dmesg").data; }

std::string ChipIdText() { return sim::Command("devmem").data; }

// Unlike the plain texts, a failed lookup is nullopt, which keeps it apart from an empty value.
std::optional<std::string> GetBootVariable(const std::string& name) {
    const sim::Reply reply = sim::Command("fw_printenv", {name});
    return reply ? std::optional(reply.data) : std::nullopt;
}

std::string ListBootVariables() { return sim::Command("fw_printenv").data; }

bool SetBootVariable(const std::string& name, const std::string& value) {
    return static_cast<bool>(sim::Command("fw_setenv", {name, value}));
}

}  // namespace board
