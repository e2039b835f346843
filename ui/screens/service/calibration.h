#pragma once

#include "platform/os/guarded.h"
#include "platform/os/worker.h"
#include "ui/core/application.h"
#include "ui/screens/service/touch_fit.h"

// Asks for five touches until they are plausible, writes the pointercal file and goes back to where it was started.
//
// A thread of its own reads the panel. That thread neither draws nor changes the screen: it leaves its progress here
// and has the IPC thread look at it.
class CCalibration final : public CApplicationBase, public ReturningScreen {
public:
    CCalibration();

    void SetReturnAppId(GuiAppId app) override { m_returnApp = app; }
    void Reload() override;
    void Exit() override;

private:
    enum class Cross { Waiting, Pressed, Released };

    struct Progress {
        int point = 0;
        Cross cross = Cross::Waiting;
        bool retry = false;  // the last five touches were refused
        bool finished = false;
    };

    void onTimerEvent(GuiTimerId timer) override;
    void onUserEvent(const GuiUserEvent& event) override { LogIgnoredUserEvent(event); }

    void ShowProgress();
    void DrawCross(const Progress& progress) const;
    void Return();

    // The thread's. Those that wait give nothing when the screen has been left.
    void CalibrationThread(const char* device, const std::string& path, bool first);
    std::unique_ptr<board::TouchPanel> OpenPanel(const char* device) const;
    std::optional<TouchReadings> TakeReadings(board::TouchPanel& panel, bool retry);
    std::optional<std::vector<board::TouchSample>> TakePress(board::TouchPanel& panel, Progress progress);
    std::optional<board::TouchSample> NextSample(board::TouchPanel& panel) const;
    void Save(const TouchCalibration& calibration, const std::string& path) const;
    void Report(const Progress& progress);

    std::optional<GuiAppId> m_returnApp;
    Guarded<std::optional<Progress>> m_unseen;
    bool m_threadStarted = false;
    Worker m_thread;
};

// Each paints the draw surface, without updating the panel.
void GuiComDrawCalibrationBack(const char* remark = "");
void GuiComDrawCalibrationCross(GuiPoint at, bool touched);
