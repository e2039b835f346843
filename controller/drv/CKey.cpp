/*
 * Turns raw events of two input devices into key messages. The worker in Run() polls both devices
 * and the stop event, ReadDevice() takes the waiting events under m_inputMutex, and Handle() looks
 * each one up in kInputs and moves the state between released, short and long. Enable() holds the
 * same mutex while it empties the devices, so old input is never taken for new. An event that does
 * not fit the current state is logged and dropped.
 */
#include "controller/drv/CKey.h"

#include <linux/input-event-codes.h>

#include "controller/msg/app_msg.h"
#include "platform/board/gpio.h"
#include "platform/board/node.h"

namespace {

constexpr const char* kDevices[] = {"/dev/input/event3", "/dev/input/event4"};
constexpr int kEventKeyLine = 356;  // low while pressed
constexpr board::Duration kPauseAfterError = 100ms;

enum KeyEventKind { EEVENT_KEY_DOWN, EEVENT_KEY_UP, EEVENT_KEY_LONG };
// Indexed by KeyEventKind, so both lists must keep the same order.
constexpr const char* kKindNames[] = {"EEVENT_KEY_DOWN", "EEVENT_KEY_UP", "EEVENT_KEY_LONG"};

// Four keys share a resistor ladder, whose events carry the converter's reading. REC has a device of its own.
struct Source {
    int type, code;
};
constexpr Source kLadder{EV_MSC, MSC_SCAN}, kRec{EV_KEY, KEY_D};
// Lies above the ladder's highest reading in the table, 4095, so it cannot be taken for a key or a
// release.
constexpr int kHeldLong = 8191;

// Both bounds are inclusive. The gaps between ranges match no row: a ladder reading of 700,
// between 616 and 794, is no key.
struct KeyInputMap {
    Source source;
    int lowest, highest;
    KeyEventKind kind;
    int32_t key;
    const char* name;
};
constexpr KeyInputMap kInputs[] = {
    {kLadder, 3584, 4095, EEVENT_KEY_UP, KEY_VALUE_NONE, "KEY_VALUE_UP_1"},
    {kRec, 1, 1, EEVENT_KEY_UP, KEY_VALUE_NONE, "KEY_VALUE_UP_2"},
    {kLadder, kHeldLong, kHeldLong, EEVENT_KEY_LONG, KEY_VALUE_NONE, "KEY_VALUE_LONG"},
    {kRec, kHeldLong, kHeldLong, EEVENT_KEY_LONG, KEY_VALUE_NONE, "KEY_VALUE_LONG"},
    {kLadder, 344, 616, EEVENT_KEY_DOWN, KEY_VALUE_CH, "KEY_VALUE_CH"},
    {kLadder, 794, 1066, EEVENT_KEY_DOWN, KEY_VALUE_MODE, "KEY_VALUE_MODE"},
    {kLadder, 1210, 1482, EEVENT_KEY_DOWN, KEY_VALUE_MENU, "KEY_VALUE_MENU"},
    {kLadder, 1556, 1828, EEVENT_KEY_DOWN, KEY_VALUE_EVT, "KEY_VALUE_EVT"},
    {kRec, 0, 0, EEVENT_KEY_DOWN, KEY_VALUE_REC, "KEY_VALUE_REC"},
};

// No two ranges of one source overlap, so the order of the rows does not matter here. A new row
// has to keep that.
const KeyInputMap* Classify(const board::InputEvent& event) {
    for (const KeyInputMap& row : kInputs)
        if (row.source.type == event.type && row.source.code == event.code && event.value >= row.lowest &&
            event.value <= row.highest)
            return &row;
    return nullptr;
}

// For the log only. KEY_VALUE_NONE stands in several rows and prints as the first of them,
// KEY_VALUE_UP_1.
const char* KeyName(int32_t key) {
    const KeyInputMap* row = std::ranges::find(kInputs, key, &KeyInputMap::key);
    return row == std::end(kInputs) ? "KEY_VALUE_MAX" : row->name;
}

const char* StatusName(int32_t status) {
    switch (status) {
    case KEY_STATUS_SHORT: return "KEY_STATUS_SHORT";
    case KEY_STATUS_LONG: return "KEY_STATUS_LONG";
    default: return "KEY_STATUS_RELEASE";
    }
}

bool IsEndOfReport(const board::InputEvent& event) { return event.type == 0 && event.code == 0 && event.value == 0; }

}  // namespace

CKey::CKey(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_KEY") {
    int highest = -1;
    for (const char* path : kDevices) {
        const board::Fd& device = m_devices.emplace_back(board::OpenDevice(path));
        if (!device) {
            DrvDebug(kLogError, "Key device open failed!!(%s)\n", path);
            // One missing device is enough to leave the driver without a thread, because Create()
            // is not reached.
            return;
        }
        DrvDebug(kLogError, "created fd value(%d)\n", device.get());
        highest = std::max(highest, device.get());
    }
    DrvDebug(kLogError, "m_fdMax(%d)\n", highest);
    Create();
}

// The worker polls the raw descriptors of m_devices, so the base is destroyed first and the
// devices are let go after it.
void CKey::Destroy() {
    CThreadDriver::Destroy();
    const std::lock_guard guard(m_inputMutex);
    m_devices.clear();
}

void CKey::Enable() {
    // Held until the base is enabled. ReadDevice() tests IsEnable() under the same mutex, so it
    // cannot slip in between the emptying and the reset.
    const std::lock_guard guard(m_inputMutex);
    if (!IsRunning())
        return CThreadDriver::Enable();
    DrvDebug(kLogInfo, "thread enable(%d)\n", IsEnable());
    // Already enabled: a key may be down, and a reset would make its release look wrong.
    if (IsEnable())
        return;

    DrvDebug(kLogInfo, "============ CLEAR KEY BUFFER START ============\n");
    for (const board::Fd& device : m_devices)
        while (!board::ReadInputEvents(device).empty()) {
        }
    DrvDebug(kLogInfo, "============= CLEAR KEY BUFFER END =============\n");
    // Back to released. If a key was down all along, Handle() now rejects its long event and its
    // release, since neither has a press before it.
    m_keyValue = KEY_VALUE_MAX;
    m_keyStatus = KEY_STATUS_RELEASE;
    CThreadDriver::Enable();
}

void CKey::SetSkipKey(bool skip) {
    DrvDebug(kLogInfo, "SetSkipKey : m_skipKey(%d), onoff(%d)\n", m_skipKey.exchange(skip), skip);
}

// The line is active low, so the level is inverted. A failed read counts as high, which means not
// held.
bool CKey::IsEventKeyHeld() { return !board::Gpio(kEventKeyLine).Get().value_or(true); }

void CKey::Run() {
    std::vector<pollfd> ready;
    for (const board::Fd& device : m_devices)
        ready.push_back({device.get(), POLLIN, 0});
    // The stop event comes last, so that ready[i] belongs to m_devices[i]. It is what ends a
    // Poll() that has no time limit.
    ready.push_back({StopEvent()->fd(), POLLIN, 0});

    while (WaitEnabled()) {
        bool good = board::Poll(ready, board::kNever) >= 0;
        if (!good)
            DrvDebug(kLogError, "[ERROR] : select error!!\n");
        // Stops at the first device that fails. The others are still pending at the next Poll().
        for (size_t index = 0; good && index < m_devices.size(); ++index)
            good = !ready[index].revents || ReadDevice(m_devices[index]);
        if (!good)
            SleepWhileRun(kPauseAfterError);
    }
}

bool CKey::ReadDevice(const board::Fd& device) {
    const std::lock_guard guard(m_inputMutex);
    // The driver may have been disabled while Run() sat in Poll(). That is no failure, and the
    // events stay for Enable() to discard.
    if (!IsEnable())
        return true;
    const auto events = board::ReadInputEvents(device);
    if (events.empty())
        DrvDebug(kLogError, "[ERROR] : Can't read event!(0x%X)\n", device.get());
    for (const board::InputEvent& event : events)
        if (!IsEndOfReport(event))
            Handle(event);
    return !events.empty();
}

// For example, a ladder reading of 900 is a press and posts KEY_DOWN with SHORT and MODE. A
// following 8191 posts KEY_DOWN with LONG, and a final 4000 only returns the state to released.
void CKey::Handle(const board::InputEvent& event) {
    DrvDebug(kLogDebug, " type(%d), code(%d), value(%d)\n", event.type, event.code, event.value);
    const KeyInputMap* input = Classify(event);
    DrvDebug(kLogInfo, "eventKey(%s)\n", input ? kKindNames[input->kind] : "EEVENT_KEY_NONE");
    if (!input)
        return DrvDebug(kLogError, "[ERROR] : Wrong key input!\n");

    const int32_t before = m_keyStatus;
    const bool press = input->kind == EEVENT_KEY_DOWN;
    DrvDebug(kLogInfo, "m_keyStatus(%s), m_keyValue(%s), keyValue(%s)\n", StatusName(before), KeyName(m_keyValue),
             input->name);
    // A press is valid only from released, a long event or a release only from short or long. So a
    // second key pressed during the first is dropped.
    if (press != (before == KEY_STATUS_RELEASE))
        return DrvDebug(kLogError, "[ERROR] : Wrong key is inputed!\n");
    DrvDebug(kLogInfo, "prevKeyCode(%d), sEventKey.keyCode(%d)\n", m_prevKeyCode, event.code);
    // Keeps a ladder release from ending a press of REC, and the reverse. The ladder's keys share
    // one code and are not told apart here.
    if (!press && event.code != m_prevKeyCode)
        return DrvDebug(kLogError, "[ERROR] : It's different key code!\n");

    DrvDebug(kLogInfo, "%s\n", kKindNames[input->kind]);
    const bool release = input->kind == EEVENT_KEY_UP;
    // Stored before the returns below, so the state stays right for repeated long events and for
    // skipped keys.
    const int32_t status = m_keyStatus = press ? KEY_STATUS_SHORT : release ? KEY_STATUS_RELEASE : KEY_STATUS_LONG;
    if (before == KEY_STATUS_LONG)
        return DrvDebug(kLogInfo, release ? "IGNORE UP KEY AFTER LONG STATUS.\n" : "KEY LONG continue...\n");
    // Only a press sets the key: the long and release rows carry KEY_VALUE_NONE, and their
    // messages need the key that went down.
    if (press) {
        m_keyValue = input->key;
        m_prevKeyCode = event.code;
    }

    if (m_skipKey)
        return DrvDebug(kLogError, "[ERROR] : SetSkipKey is set. so skip this key.\n");
    const AppMsgId message = release ? APP_MSG_ID_UI_KEY_UP : APP_MSG_ID_UI_KEY_DOWN;
    DrvDebug(kLogVerbose, "msgId(%s), m_keyStatus(%s), m_keyValue(%s)\n", AppMsgName(message), StatusName(status),
             KeyName(m_keyValue));
    AppUiParamCommand(message, status | m_keyValue);
}
