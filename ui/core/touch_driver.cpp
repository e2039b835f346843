/*
 * Turns the samples of the touch panel into IPC messages. Run() reads them on the driver's thread,
 * Accepts() drops those that come while the driver is disabled or waiting, and Follow() converts
 * the coordinates and leads the rest through the states idle, pressed and long press reported. In
 * gesture mode the press is held back until the release shows whether it was a flick. Other
 * threads steer the wait and the mode through atomics, while the state and the press data belong
 * to the thread alone.
 */
#include "ui/core/touch_driver.h"

#include "common/text.h"
#include "platform/os/clock.h"
#include "platform/os/ipc_queue.h"

namespace {

constexpr board::Duration kLongestWait = 5s, kLongPress = 10s;

// The housing presses on the film's rim.
constexpr int kRim = 15;
constexpr GuiRect kInsideRim{kRim, kRim, kPanelWidth - 2 * kRim + 1, kPanelHeight - 2 * kRim + 1};

// All but a tenth on each side.
constexpr GuiRect kLongPressArea{kPanelWidth / 10, kPanelHeight / 10, kPanelWidth * 8 / 10 + 1,
                                 kPanelHeight * 8 / 10 + 1};

void Send(IpcId id, const auto&... payload) { IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHVIEW, id, payload...)); }

// As the panel stamps its samples: seconds and microseconds.
std::string SampleTime(board::Instant when) {
    // The remainder below one second is padded to six digits: 12 seconds and 34 microseconds give
    // "12.000034".
    const board::Duration since = when.time_since_epoch();
    return Format("%lld.%06lld", static_cast<long long>(since / 1s), static_cast<long long>((since % 1s).count()));
}

}  // namespace

// Create() is reached only when the panel is open and configured, which is why Run() uses m_panel
// unchecked. After any error the object exists but reads nothing.
CTouch::CTouch(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_TOUCH") {
    const char* device = std::getenv("TSLIB_TSDEVICE");
    if (!device) {
        DrvDebug(kLogError, "device error.\n");
        return;
    }
    m_panel = board::TouchPanel::Open(device);
    DrvDebug(kLogInfo, "%s device open.\n", device);
    if (!m_panel)
        DrvDebug(kLogError, "ts_open error\n");
    else if (!m_panel->Configure())
        DrvDebug(kLogError, "ts_config error \n");
    else
        Create();
}

void CTouch::Enable() {
    // Cleared before the driver is enabled, so that an old wait cannot swallow the first samples.
    m_waitStart = board::kNever;
    CThreadDriver::Enable();
}

void CTouch::Disable() {
    m_waitStart = board::kNever;
    CThreadDriver::Disable();
}

// m_waitStart holds the moment the wait began, and kNever stands for no wait.
void CTouch::SetTouchWait(bool wait) {
    const board::Instant now = board::Now();
    m_waitStart = wait ? now : board::kNever;
    DrvDebug(kLogInfo, "touch wait:%d,timeout:%ssec\n", wait, SecondsText(now.time_since_epoch()).c_str());
}

void CTouch::Run() {
    // Samples are read even while the driver is disabled, and dropped in Accepts(). Left unread,
    // they would turn up as touches once it is enabled.
    while (board::WaitReadable(m_panel->fd(), board::kNever, StopEvent()))
        while (const auto sample = m_panel->Read())
            if (Accepts(*sample))
                Follow(*sample);
}

bool CTouch::Accepts(const board::TouchSample& sample) {
    const board::Instant now = board::Now();
    const auto drop = [&](const char* why, const std::string& detail = "") {
        DrvDebug(kLogDebug, "Touch %s!!! : %s: %6d %6d %6d%s\n", why, SampleTime(now).c_str(), sample.x, sample.y,
                 sample.pressure, detail.c_str());
        return false;
    };
    if (!IsEnable())
        return drop("Disable");
    // Loaded once: another thread may clear the wait between the two tests, and kNever must not
    // get into the subtraction.
    const board::Instant waitStart = m_waitStart;
    if (waitStart == board::kNever)
        return true;
    if (now - waitStart <= kLongestWait)
        return drop("Wait", Format(" (waitTimeout:%ssec)", SecondsText(now - waitStart).c_str()));
    DrvDebug.Framed(kLogError, '+', 33, BOLD_RED " Touch Wait Timeout. wait clear. " PLAIN);
    // The wait has outlasted its limit, so it ends here and this sample already counts.
    m_waitStart = board::kNever;
    return true;
}

void CTouch::Follow(const board::TouchSample& sample) {
    // The panel's axes lie a quarter turn from the screen's: its y becomes x, and its x is counted
    // back from the far side. If kTouchWidth were 480, the sample (100, 200) would become (200,
    // 380).
    const GuiPoint at{sample.y, board::kTouchWidth - sample.x};
    DrvDebug(kLogTrace, "origianl x:%d, original y:%d. change x:%d, change y:%d\n", sample.x, sample.y, at.x, at.y);
    // Only the start of a touch is tested. A finger that is already down may slide onto the rim.
    if (m_state == State::Idle && !GuiRectContains(kInsideRim, at.x, at.y))
        return DrvDebug(kLogInfo, "Touched LCD Edge. Skip(%d x %d) \n", at.x, at.y);
    // While idle, m_downTime does not belong to a current touch, hence the 0.
    const long long downSeconds = m_state == State::Idle ? 0 : m_downTime.time_since_epoch() / 1s;
    DrvDebug(kLogDebug, "CTouch tslib(status:%d) : %s: %6d %6d %6d(Down:%lld)\n", static_cast<int>(m_state),
             SampleTime(board::Now()).c_str(), at.x, at.y, sample.pressure, downSeconds);

    const bool down = sample.pressure > 0;
    // A sample without pressure in the idle state matches no branch and is ignored.
    if (m_state == State::Idle && down) {
        Press(at);
    } else if (m_state == State::Pressed) {
        down ? Hold(at, sample.pressure) : Release(at);
    } else if (m_state == State::LongPressReported && !down) {
        // Once the long press is reported, nothing is sent until the finger lifts. Unlike
        // Release(), this starts no wait.
        DrvDebug(kLogInfo, BOLD_RED "Touch Up(Wait Clear) x:%d, y:%d, interval:%d" PLAIN "\n", at.x, at.y, HoldTime());
        Send(IPC_MSG_ID_DASHVIEW_MOUSE_UP, TouchPoint{at.x, at.y, HoldTime()});
        m_state = State::Idle;
    }
}

void CTouch::Press(GuiPoint at) {
    m_state = State::Pressed;
    m_downAt = at;
    m_downTime = m_centredSince = board::Now();
    if (m_gestureMode)
        return DrvDebug(kLogInfo, "Touch Gesture Down x:%d, y:%d\n", at.x, at.y);
    DrvDebug(kLogInfo, BOLD_RED "Touch Down x:%d, y:%d" PLAIN "\n", at.x, at.y);
    Send(IPC_MSG_ID_DASHVIEW_MOUSE_DOWN, TouchPoint{at.x, at.y});
}

// m_centredSince is the last time the finger was seen outside the middle area, or else the time of
// the press. Down at 0 s, outside at 3 s and central from then on, the long press is due at 13 s.
// The change of state keeps it from being sent again.
void CTouch::Hold(GuiPoint at, int pressure) {
    if (!GuiRectContains(kLongPressArea, at.x, at.y)) {
        DrvDebug(kLogDebug, "touch out ==> samp x:%d, samp y:%d. samp pressure:%d\n", at.x, at.y, pressure);
        m_centredSince = board::Now();
    } else if (board::Now() - m_centredSince >= kLongPress) {
        DrvDebug(kLogInfo, BOLD_RED "Touch down - Long touch. Enter calibration function." PLAIN "\n");
        Send(IPC_MSG_ID_DASHVIEW_RE_CALIBRATION);
        m_state = State::LongPressReported;
    }
}

void CTouch::Release(GuiPoint at) {
    m_state = State::Idle;
    // Set before anything is sent. A receiver that answers with Enable() thus clears this wait;
    // set later, it could come after the answer and block the panel.
    SetTouchWait(true);
    if (m_gestureMode) {
        ReleaseGesture(at);
    } else {
        DrvDebug(kLogInfo, BOLD_RED "Touch Up x:%d, y:%d, interval:%d" PLAIN "\n", at.x, at.y, HoldTime());
        Send(IPC_MSG_ID_DASHVIEW_MOUSE_UP, TouchPoint{at.x, at.y, HoldTime()});
    }

    // A finger that keeps quite still may have caused no samples in between.
    if (board::Now() - m_centredSince >= kLongPress) {
        // Follows the release message here, whereas Hold() reports the long press before the
        // release.
        DrvDebug(kLogInfo, BOLD_RED "Touch up - Long touch. Enter calibration function." PLAIN "\n");
        Send(IPC_MSG_ID_DASHVIEW_RE_CALIBRATION);
    }
}

void CTouch::ReleaseGesture(GuiPoint at) {
    DrvDebug(kLogInfo, BOLD_RED "Touch Gesture Up x:%d, y:%d" PLAIN "\n", at.x, at.y);
    TouchGesture stroke{.downX = m_downAt.x, .downY = m_downAt.y, .upX = at.x, .upY = at.y};
    stroke.direction = GetFlickDirection(stroke);
    // A flick takes the place of the press and the release. Without one, both go out now, at the
    // point of the release, and the hold time still counts from the real press.
    if (stroke.direction != FLICK_NONE)
        return Send(IPC_MSG_ID_DASHVIEW_GESTURE, stroke);
    Send(IPC_MSG_ID_DASHVIEW_MOUSE_DOWN, TouchPoint{at.x, at.y});
    Send(IPC_MSG_ID_DASHVIEW_MOUSE_UP, TouchPoint{at.x, at.y, HoldTime()});
}

int32_t CTouch::HoldTime() const { return static_cast<int32_t>(board::ToMilliseconds(board::Now() - m_downTime)); }
