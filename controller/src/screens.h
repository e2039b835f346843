// dashview's playback and settings screens, during which nothing is recorded.
#pragma once

#include "controller/src/context.h"

// Makes dashview leave them, and gives it the time to.
void AppExitPlayAndSetting(board::Duration delay = 1s);

// Starts again in the current mode.
void AppResumeRecording();

// Something has changed while nothing is recorded. Leaving those screens starts a recording that takes account of it;
// otherwise a pending stop is made to.
void AppRetargetPendingStop(const char* what, StopType type);

// The answer to a popup that leaves nothing else to do.
void AppResetWithNotice(PowerSubtype cause = RESET_PLAIN);
