// The UI thread's work: a screen's request becomes a message to the controller, the player or the recorder.
#pragma once

#include "platform/os/system_queue.h"

// `programDir` is where dashreview is.
void GuiForwardRequest(const SystemMessage& request, const std::string& programDir);
