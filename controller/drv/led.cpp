#include "controller/drv/led.h"

#include "platform/board/node.h"

Led::Led(const Logger& log, int index, Wiring wiring) : m_log(log), m_index(index) {
    if (*wiring.node && board::NodeExists(wiring.node)) {
        m_node = wiring.node;
    } else if (wiring.line != kNotConnected && !m_line.emplace(wiring.line).MakeOutput(false)) {
        m_log(kLogError, "LED%d gpio(%d) open error.\n", index, wiring.line);
        m_line.reset();
    }
    m_log(kLogInfo, "LED%d type is %d(%s)\n", index, !m_node.empty(), wiring.node);
}

void Led::Switch(bool on) const {
    if (m_line)
        m_line->Set(on);
    else if (!m_node.empty() && !board::WriteNode(m_node, on ? "1" : "0"))
        m_log(kLogError, "LED%d onoff(%d) error.\n", m_index, on);
}

void Led::SetDimmingMode(int mode) const {
    m_log(kLogInfo, "LEDDimmingMode: index: %d, mode: %d\n", m_index, mode);
    if (!m_node.empty() && !board::WriteNode(m_node, std::to_string(mode)))
        m_log(kLogError, "LED%d Dimming Mode(%d) error.\n", m_index, mode);
}
