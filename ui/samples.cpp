#include "ui/samples.h"

void ShowSamples(GuiStartMode) {}
