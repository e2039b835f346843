// dashview from its start to its end.
#pragma once

#include "ui/core/start_mode.h"

// What the core, which knows no screen, is given from above.
struct GuiScreens {
    // Fills the screen table, on the main thread.
    void (*createApps)();

    // For the start modes that make no screen active, on the IPC thread.
    void (*showSamples)(GuiStartMode mode);
};

int GuiMain(int argc, char** argv, const GuiScreens& screens);
