// The frame around the application: start-up, the runs and the sleeps between them, and the end.
#pragma once

void AppStartUp();

// Ends with the board's power, its restart, or a fatal signal.
[[noreturn]] void AppRunUntilPowerOff();
