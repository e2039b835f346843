#pragma once

#include <mutex>

#include "common/modes.h"
#include "platform/board/gpio.h"
#include "platform/os/driver_base.h"

// Powers the rear cameras' receiver and watches input 0, the one that is wired, on a thread of its own; any thread may
// call it. Posts APP_MSG_ID_UI_REAR_IN, _OUT or _DIFFERENT, and is then disabled until the controller enables it again.
class CRearCam final : public CThreadDriver {
public:
    static constexpr int kNoResolution = -1;

    CRearCam(int id, const char* name);
    ~CRearCam() override { Destroy(); }

    // Also switches the power off.
    void Destroy() override;

    void SetPower(bool on);
    bool IsPowerOn() const;

    // A second after the next power-on, a camera that was plugged or pulled meanwhile is reported.
    void Recheck();

    // The receiver has answered. Without a camera that takes five seconds.
    bool IsReady() const;

    // Inputs count from 0 and below kRearInputs; another is refused.
    bool GetRearStatus(int input) const;     // as decided
    bool GetRearSignal(int input) const;     // as last read
    int GetRearResolution(int input) const;  // the picture's width, as decided

private:
    struct Camera {
        bool connected = false;
        int resolution = kNoResolution;

        bool operator==(const Camera&) const = default;
    };
    struct Reading {
        Camera camera;
        int code;
    };

    void Run() override;
    void Pass(board::Duration elapsed);
    bool IsBooting(board::Duration elapsed);
    bool BecomeReady();
    void CheckAfterPowerOn();
    void Monitor();
    void ReportDecision();
    Reading ReadHdStatus();
    bool IsWired(int input) const;

    const board::Gpio m_powerLine;

    mutable std::mutex m_mutex;  // for all that follows
    bool m_powered = false, m_ready = false, m_signal = false;
    bool m_checkWanted = false;
    int m_resolution = kNoResolution;
    Camera m_decision, m_reported;
    board::Duration m_bootWait{}, m_powerOnWait{};
};
