/*
 * Turns a scripted key press into input events on two device nodes: four keys share one as scan
 * values, and REC has the other, plus a line. The key command presses, waits, releases and waits
 * again, while a timer armed by the press reports a long hold. m_pressed decides which node a
 * report goes to, so it is set before the first report and cleared after the last.
 */
#include "sim/hardware/models/keys.h"

#include <linux/input.h>

#include "sim/hardware/power.h"

namespace sim {
namespace {

const std::map<std::string, int> kLadderReadings = {
    {"ch", 480}, {"mode", 930}, {"menu", 1346}, {"evt", 1692}, {"rec", 0}};
constexpr int kLadderReleased = 4095;
constexpr int kRecCode = 32, kRecPressed = 0, kRecReleased = 1;
constexpr int kRecLine = 356;  // low while pressed
constexpr int kHeldLong = 8191;

constexpr Duration kLongAfter = 1s;
constexpr Duration kShortPress = 100ms, kLongPress = 1500ms, kBetweenPresses = 100ms;

// During sleep the controller times the press itself, and wants it longer.
constexpr Duration kLongPressInSleep = 4s;

}  // namespace

Keys::Keys(const Board& board) : m_board(board), m_long(board.timeline, [this] { Report(kHeldLong, kHeldLong); }) {
    board.bus.AddNode("/dev/input/event3", {.open = [this] { return m_ladder.Open(); }});
    board.bus.AddNode("/dev/input/event4", {.open = [this] { return m_rec.Open(); }});
    board.bus.DriveInput(kRecLine, true);
    board.commands.Add("key ch|mode|menu|rec|evt [long]", [this](const Arguments& a) {
        // Chosen before the press, since REC wakes the board and IsSuspended would then be false.
        const Duration longPress = m_board.power.IsSuspended() ? kLongPressInSleep : kLongPress;
        Press(a[0]);
        m_board.machine.Wait(a.size() > 1 ? longPress : kShortPress);
        Release();
        m_board.machine.Wait(kBetweenPresses);
    });
}

void Keys::Press(const std::string& name) {
    // A key still down is let go first, so that its release goes to its own node.
    Release();
    m_pressed = name;
    m_board.bus.DriveInput(kRecLine, !IsRecPressed());
    Report(kLadderReadings.at(name), kRecPressed);
    m_long.Start(kLongAfter);
    if (IsRecPressed())
        m_board.power.Interrupt("eventkey");
}

void Keys::Release() {
    if (m_pressed.empty())
        return;
    m_long.Stop();
    Report(kLadderReleased, kRecReleased);
    // Only after the report: cleared earlier, the release of REC would go to the ladder.
    m_pressed.clear();
    m_board.bus.DriveInput(kRecLine, true);
}

void Keys::Report(int ladderValue, int recValue) {
    // All zero is EV_SYN with SYN_REPORT.
    const input_event endOfReport{};
    if (IsRecPressed())
        m_rec.Send(BytesOf(std::array{input_event{.type = EV_KEY, .code = kRecCode, .value = recValue}, endOfReport}));
    else
        m_ladder.Send(
            BytesOf(std::array{input_event{.type = EV_MSC, .code = MSC_SCAN, .value = ladderValue}, endOfReport}));
}

}  // namespace sim
