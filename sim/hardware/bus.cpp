/*
 * Answers the programs' requests by looking the target up in the tables that the models filled:
 * nodes by path, commands by name, chips by bus and address. Failures go back as errno values in
 * the Reply. Line levels live in the shared state, while the bus itself keeps which lines are
 * inputs and which the programs have claimed as outputs. EventSource stands apart: it passes
 * records between a device and the sockets of those who opened it.
 */
#include "sim/hardware/bus.h"

#include <sys/socket.h>

#include <cerrno>

#include "common/text.h"

namespace sim {

using board::sim::Verb;

void Bus::AddStorageNode(const std::string& path, std::string text) {
    // Shared, so that the reader sees what the writer stored: each lambda has its own copy of the
    // pointer, not of the text.
    const auto stored = std::make_shared<std::string>(std::move(text));
    AddNode(path, {.read = [=] { return *stored + "\n"; },
                   .write =
                       [=](const std::string& written) {
                           *stored = written;
                           return true;
                       }});
}

void Bus::DriveInput(int line, bool high) {
    m_inputs.set(line);
    m_state.gpio[line] = high;
}

Reply Bus::Serve(const Request& request) {
    if (request.verb == Verb::Transfer)
        return Transfer(request);
    if (request.verb != Verb::Command)
        return ServeNode(request);

    const Words arguments = board::sim::SplitWords(request.data);
    if (request.target == "gpio")
        return Gpio(arguments);
    const auto command = m_commands.find(request.target);
    return command == m_commands.end() ? Reply{ENOENT} : command->second(arguments);
}

Reply Bus::ServeNode(const Request& request) {
    const auto found = m_nodes.find(request.target);
    if (found == m_nodes.end() || !found->second.exists())
        return {ENOENT};

    const Node& node = found->second;
    switch (request.verb) {
    case Verb::Read: return node.read ? Reply{.data = node.read()} : Reply{EACCES};
    case Verb::Write: return {!node.write ? EACCES : node.write(std::string(Trim(request.data))) ? 0 : EINVAL};
    case Verb::Open: return node.open ? Reply{.fd = node.open()} : Reply{ENODEV};
    default: return {};
    }
}

// The first byte is the chip's address, the second the number of bytes to read, and the rest is
// written: 80, 2, 0 writes one 0 to chip 80 and reads two bytes.
Reply Bus::Transfer(const Request& request) {
    const std::vector<uint8_t> bytes(request.data.begin(), request.data.end());
    const auto bus = m_chips.find(request.target);
    if (bus == m_chips.end() || bytes.size() < 2)
        return {ENOENT};

    const auto chip = bus->second.find(bytes[0]);
    std::vector<uint8_t> read(bytes[1]);
    if (chip == bus->second.end() || !chip->second(std::span(bytes).subspan(2), read))
        return {ENXIO};
    return {.data = {read.begin(), read.end()}};
}

Reply Bus::Gpio(const Words& arguments) {
    const int line = ParseInt(arguments.at(0)).value_or(-1);
    const std::string& how = arguments.at(1);
    if (how == "in")
        return {line >= 0 && line < board::sim::kGpioLines && m_inputs[line] ? 0 : EINVAL};

    const auto output = m_outputs.find(line);
    if (output == m_outputs.end())
        return {EINVAL};
    // `high` and `low` claim the line as well as set it. `1` and other words only set the level,
    // and get EPERM until the line is claimed.
    if (how == "high" || how == "low")
        m_driven.set(line);
    if (!m_driven[line])
        return {EPERM};
    output->second(m_state.gpio[line] = how == "high" || how == "1");
    return {};
}

board::Fd EventSource::Open() {
    int ends[2];
    // Sequenced packets keep each record whole, and non-blocking ends keep a slow program from
    // stalling Send.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
        return {};
    m_readers.emplace_back(ends[0]);
    return board::Fd(ends[1]);
}

void EventSource::Send(Bytes record) {
    std::erase_if(m_readers, [&](const board::Fd& reader) {
        // A full queue gives EAGAIN and costs the reader this record; any other error, such as a
        // closed end, drops the reader.
        return send(reader.get(), record.data(), record.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN;
    });
}

std::vector<std::string> EventSource::TakeWritten() {
    std::vector<std::string> written;
    std::byte record[256];
    for (const board::Fd& reader : m_readers)
        for (ptrdiff_t size; (size = reader.Read(record)) > 0;)
            written.emplace_back(reinterpret_cast<const char*>(record), size);
    return written;
}

}  // namespace sim
