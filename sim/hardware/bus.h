// Everything that a program can address on the board. What no model has put here does not exist.
#pragma once

#include <bitset>
#include <functional>
#include <map>

#include "platform/board/sim/protocol.h"
#include "platform/board/sim/shared_state.h"

namespace sim {

using board::sim::Reply;
using board::sim::Request;
using board::sim::SharedState;
using board::sim::Words;

// A member that is left empty refuses its operation.
struct Node {
    std::function<std::string()> read;
    std::function<bool(const std::string& text)> write;  // the text comes without blanks around it
    std::function<board::Fd()> open;
    std::function<bool()> exists = [] { return true; };
};

// Takes the bytes written and fills those to be read. False is a transfer that was not acknowledged.
using I2cChip = std::function<bool(std::span<const uint8_t> write, std::span<uint8_t> read)>;

class Bus {
public:
    explicit Bus(SharedState& state) : m_state(state) {}

    // Each of these replaces what was there.
    void AddNode(const std::string& path, Node node) { m_nodes[path] = std::move(node); }
    void AddCommand(const std::string& name, std::function<Reply(const Words&)> run) {
        m_commands[name] = std::move(run);
    }
    void AddChip(const std::string& bus, int address, I2cChip chip) { m_chips[bus][address] = std::move(chip); }
    void RemoveChip(const std::string& bus, int address) { m_chips[bus].erase(address); }

    // A node that takes any text and gives it back.
    void AddStorageNode(const std::string& path, std::string text = "");

    // A line that the programs drive; `changed` hears every level that they set.
    void AddOutput(
        int line, std::function<void(bool high)> changed = [](bool) {}) {
        m_outputs[line] = std::move(changed);
    }

    // A line that the hardware drives.
    void DriveInput(int line, bool high);
    bool Level(int line) const { return m_state.gpio[line]; }

    // As after power-on: no line is an output.
    void ReleaseOutputs() { m_driven.reset(); }

    Reply Serve(const Request& request);

private:
    Reply ServeNode(const Request& request);
    Reply Transfer(const Request& request);
    Reply Gpio(const Words& arguments);

    SharedState& m_state;
    std::map<std::string, Node> m_nodes;
    std::map<std::string, std::function<Reply(const Words&)>> m_commands;
    std::map<std::string, std::map<int, I2cChip>> m_chips;
    std::map<int, std::function<void(bool)>> m_outputs;
    std::bitset<board::sim::kGpioLines> m_inputs, m_driven;
};

// A device that hands records to whoever has it open, such as an input device.
class EventSource {
public:
    board::Fd Open();

    // In one piece. A reader that has fallen far behind misses it.
    void Send(Bytes record);

    // What has been written to the device since the last call, write by write.
    std::vector<std::string> TakeWritten();

private:
    std::vector<board::Fd> m_readers;
};

}  // namespace sim
