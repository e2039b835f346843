#pragma once

#include "platform/board/touch.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"
#include "ui/core/draw.h"
#include "ui/core/touch_gestures.h"

// Reads the touch panel on a thread of its own, and sends dashview presses, releases, flicks and the long press that
// asks for a new calibration. This model is worked with its keys, so dashview does not create one.
//
// After a release it waits: it drops what comes until it is enabled again, or for five seconds. Any thread.
class CTouch final : public CThreadDriver {
public:
    CTouch(int id, const char* name);
    ~CTouch() override { Destroy(); }

    void Enable() override;
    void Disable() override;

    void SetTouchWait(bool wait);
    bool IsTouchWait() const { return m_waitStart.load() != board::kNever; }

    // In gesture mode nothing is sent before the release, and a finger that has moved makes a flick.
    void SetGestureMode(bool on) { m_gestureMode = on; }

    void SetFishEyeView(FishEyeMode mode, int view) { m_fishEye.Store({mode, view}); }
    auto GestureToFishEyeMove(const TouchGesture& flick) const {
        return ::GestureToFishEyeMove(flick, m_fishEye.Load());
    }
    auto TapToFishEyeView(const TouchGesture& tap) const { return ::TapToFishEyeView(tap, m_fishEye.Load()); }

private:
    enum class State { Idle, Pressed, LongPressReported };

    void Run() override;
    bool Accepts(const board::TouchSample& sample);
    void Follow(const board::TouchSample& sample);
    void Press(GuiPoint at);
    void Hold(GuiPoint at, int pressure);
    void Release(GuiPoint at);
    void ReleaseGesture(GuiPoint at);
    int32_t HoldTime() const;

    std::unique_ptr<board::TouchPanel> m_panel;
    std::atomic<board::Instant> m_waitStart = board::kNever;
    std::atomic<bool> m_gestureMode = false;
    Guarded<FishEyeViewState> m_fishEye;

    // The thread's own.
    State m_state = State::Idle;
    GuiPoint m_downAt;
    board::Instant m_downTime;
    board::Instant m_centredSince;
};
