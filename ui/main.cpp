// dashview: what the panel shows.
#include "ui/core/gui.h"
#include "ui/samples.h"
#include "ui/screen_table.h"

int main(int argc, char** argv) { return GuiMain(argc, argv, {GuiCreateApps, ShowSamples}); }
