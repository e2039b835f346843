#pragma once

#include "platform/board/child.h"
#include "sim/hardware/model.h"
#include "sim/options.h"

namespace sim {

// The namespaces that the programs live in, from one power-on to the next power-off. When it goes, so do they.
class Sandbox {
public:
    // Throws Failure.
    // What a program that is run prints goes to `answers`, and what the others print to `console`.
    Sandbox(const Options& options, const Setup& setup, const board::Fd& console, const board::Fd& answers);
    ~Sandbox();

    // One of sim/init/init.h.
    Reply Order(const char* order, const Words& arguments = {}) const;

private:
    board::Fd m_init;
    pid_t m_bubblewrap = -1;
};

// Makes the board's /mnt/blackbox: a writable tree of links to what has been built.
void LinkFirmware(const Setup& setup);

void RequireBubblewrap();

}  // namespace sim
