// For the service pages that can give way to the cameras' pictures.
#pragma once

#include "platform/os/log.h"

// Stores the layout and asks the controller for it. `screen` and its log announce that.
void RequestPipType(int type, const char* screen, const Logger& log);

// A page of figures, and the camera layouts that taps step through until the front camera alone brings it back.
class CameraCycle {
public:
    // The figures, from the stored layout on.
    void Reset();

    bool ShowsFigures() const { return m_figures; }
    int pipType() const { return m_pipType; }

    // True when the figures have come back, and are to be drawn.
    bool Step(const char* screen, const Logger& log);

private:
    int NextPipType() const;

    int m_rearCount = 0;
    int m_pipType = 0;
    bool m_figures = false;
};
