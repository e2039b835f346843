#include "platform/board/gpio.h"

#include "common/text.h"
#include "platform/board/node.h"

namespace board {
namespace {

std::string NodeOf(int line, const char* attribute) { return Format("/sys/class/gpio/gpio%d/%s", line, attribute); }

}  // namespace

Gpio::Gpio(int line) : m_line(line) {
    if (!NodeExists(NodeOf(line, "value")))
        WriteNode("/sys/class/gpio/export", std::to_string(line));
}

bool Gpio::MakeInput() const { return WriteNode(NodeOf(m_line, "direction"), "in"); }

// Direction and level in one write, so that the line never glitches.
bool Gpio::MakeOutput(bool high) const { return WriteNode(NodeOf(m_line, "direction"), high ? "high" : "low"); }

bool Gpio::Set(bool high) const { return WriteNode(NodeOf(m_line, "value"), high ? "1" : "0"); }

std::optional<bool> Gpio::Get() const {
    const auto text = ReadNode(NodeOf(m_line, "value"));
    return text ? std::optional(text->starts_with('1')) : std::nullopt;
}

}  // namespace board
