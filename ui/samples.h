// The start modes that show windows with sample values, and no screen.
#pragma once

#include "ui/core/start_mode.h"

void ShowSamples(GuiStartMode mode);
