/*
 * Drives the panel through two nodes: display commands go to one, power and backlight values to
 * the power chip's. An m_level of 0 doubles as the mark for off, so TurnOff() moves the level to
 * m_previousLevel and TurnOn() brings it back.
 */
#include "controller/drv/CLcd.h"

#include "platform/board/gpio.h"
#include "platform/board/node.h"

namespace {

constexpr char kCommandNode[] = "/sys/kernel/debug/dispdbg/command";
constexpr int kSleepIn = 0x10, kSleepOut = 0x11, kDisplayOff = 0x28, kDisplayOn = 0x29;

// A register of the power chip, then its value.
constexpr char kPmicNode[] = "/sys/class/axp/axp_reg";
constexpr char kPanelPowerOn[] = "90ff", kPanelPowerOff[] = "90f7";
constexpr char kBacklightDim[] = "9516", kBacklightNormal[] = "9518", kBacklightBright[] = "951c";

constexpr int kLevelDim = 1, kLevelBright = 3, kLevelAtStart = 50, kLevelMax = 100;
constexpr int kResetLine = 198;

// Any level without a case is normal, the starting level of 50 included.
const char* BacklightOf(int level) {
    switch (level) {
    case kLevelDim: return kBacklightDim;
    case kLevelBright: return kBacklightBright;
    default: return kBacklightNormal;
    }
}

}  // namespace

CLcd::CLcd(int id, const char* name) : CDriverBase(id, name, "BB_DEBUG_LCD") {
    DrvDebug(kLogInfo, "Max Brightness - %d\n", kLevelMax);
    SetBrightness(kLevelAtStart);
    SetCommand(kSleepOut);
    SetCommand(kDisplayOn);
}

// The node gets the number in decimal, the log in hexadecimal: kSleepOut is written as "17" and
// logged as 11. The pause also follows a failed write, and is left out only if the node does not
// exist.
void CLcd::SetCommand(int command) {
    if (board::WriteNode(kCommandNode, std::to_string(command)))
        DrvDebug(kLogInfo, "SetCommand - %x\n", command);
    else if (board::NodeExists(kCommandNode))
        DrvDebug(kLogError, "SetCommand error - %x\n", command);
    else
        return DrvDebug(kLogError, "SetCommand %s can't open\n", kCommandNode);
    board::Sleep(10ms);
}

void CLcd::SetBrightness(int level) {
    m_level = level;
    board::WriteNode(kPmicNode, BacklightOf(level));
    board::Sleep(100ms);
}

void CLcd::TurnOn(bool force) {
    if (!force && !IsOff())
        return DrvDebug(kLogError, "Already Turn On.(Curr:%d, Prev:%d)\n", GetBrightness(), m_previousLevel);
    DrvDebug(kLogInfo, "Turn On\n");
    SetCommand(kSleepOut);
    SetCommand(kDisplayOn);
    // When forced while on, the current level stays, as m_previousLevel is still 0 before the
    // first TurnOff().
    SetBrightness(IsOff() ? m_previousLevel : GetBrightness());
    // With the pauses of the calls above, this makes 10 + 10 + 100 + 200 = 320 ms.
    board::Sleep(200ms);
    board::WriteNode(kPmicNode, kPanelPowerOn);
}

void CLcd::TurnOff() {
    if (IsOff())
        return DrvDebug(kLogError, "Already Turn Off.(Curr:0, Prev:%d)\n", m_previousLevel);
    DrvDebug(kLogInfo, "Turn Off\n");
    m_previousLevel = m_level.exchange(0);
    board::WriteNode(kPmicNode, kPanelPowerOff);
    SetCommand(kDisplayOff);
    SetCommand(kSleepIn);
}

void CLcd::Reset() {
    DrvDebug(kLogInfo, "Reset\n");
    board::Gpio(kResetLine).MakeOutput(false);
}
