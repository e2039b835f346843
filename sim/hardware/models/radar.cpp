/*
 * Keeps the time until which somebody is near, set by the radar command to 5 s ahead unless it is
 * given another stay. The level is read in two steps through one node: a line's number is written,
 * then a read gives 1 or 0.
 */
#include "sim/hardware/models/radar.h"

#include "common/text.h"
#include "sim/hardware/power.h"

namespace sim {
namespace {

constexpr int kPowerLine = 357, kOutputLine = 358;
constexpr int kSensitivityLines[] = {361, 360, 359};
constexpr Duration kUsualStay = 5s;

}  // namespace

Radar::Radar(const Board& board) : m_board(board) {
    board.bus.AddOutput(kPowerLine, [this](bool high) { m_powered = high; });
    for (const int line : kSensitivityLines)
        board.bus.AddOutput(line);

    // Gives the level of the line whose number was last written to it.
    board.bus.AddNode("/sys/devices/platform/gpadc_iio/yfread",
                      {.read =
                           [this] {
                               // Power is looked at again with each read, so a visit that began
                               // without power is seen once the power line goes high, but raises
                               // no interrupt.
                               const bool detects = m_powered && m_board.timeline.Now() < m_nearUntil;
                               return Format("%d\n", m_selectedLine == kOutputLine && detects);
                           },
                       .write =
                           [this](const std::string& text) {
                               // A refused number is remembered too, and the next read then gives
                               // 0.
                               m_selectedLine = ParseInt(text).value_or(0);
                               return m_selectedLine == kOutputLine;
                           }});

    board.commands.Add("radar [<n>]", [this](const Arguments& a) {
        m_nearUntil = m_board.timeline.Now() + (a.empty() ? kUsualStay : a.Seconds(0));
        if (m_powered)
            m_board.power.Interrupt("radar");
    });
}

}  // namespace sim
