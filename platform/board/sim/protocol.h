// How a program talks to the simulated hardware: one request, one reply, over a socket of its own for each thread.
#pragma once

#include <vector>

#include "platform/board/fd.h"

namespace board::sim {

inline constexpr char kBusSocket[] = "/run/board/bus";

enum class Verb : uint8_t {
    Exists,    // target: a node or a device
    Read,      // target: a node
    Write,     // target: a node; data: the text
    Open,      // target: a device; the reply carries its descriptor
    Transfer,  // target: an I2C bus; data: the address, the number of bytes to read, the bytes to write
    Command,   // target: its name; data: its arguments, joined with JoinWords()
};

// Targets that have no path on the real board.
inline constexpr char kStateDevice[] = "state";
inline constexpr char kUeventDevice[] = "uevents";
inline constexpr char kBoot0Device[] = "boot0";
inline constexpr char kUBootDevice[] = "uboot";

struct Request {
    Verb verb;
    std::string target;
    std::string data;
};

struct Reply {
    int error = 0;  // as errno
    std::string data;
    Fd fd;

    explicit operator bool() const { return error == 0; }
};

using Words = std::vector<std::string>;
std::string JoinWords(const Words& words);
Words SplitWords(std::string_view joined);

// The caller's side; the error is EPIPE when the other side has gone.
Reply Exchange(const Fd& socket, const Request& request);

// The hardware's side.
std::optional<Request> ReceiveRequest(const Fd& socket);
bool SendReply(const Fd& socket, const Reply& reply);

}  // namespace board::sim
