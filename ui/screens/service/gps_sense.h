#pragma once

#include "ui/core/application.h"
#include "ui/core/draw.h"
#include "ui/screens/service/camera_cycle.h"

// Takes the live view's place while GPS reception is being tested: the fix, the satellites' signals, and a button for a
// cold start.
class CGPSSense final : public CApplicationBase {
public:
    CGPSSense() : CApplicationBase(GUI_APP_ID_GPS_SENSE, "GPSSense App", "BB_DEBUG_GPSSENSE") {}

    void Reload() override;

private:
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override;

    void StepCameras();
    void ColdStart();
    void ShowButton(bool pressed);
    void ShowPanel() const;

    // For the satellites' line and numbers, which do not fit in the small font.
    const GuiFont m_narrowFont{11};
    CameraCycle m_cycle;
    bool m_pressed = false;
};
