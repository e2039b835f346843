// The readings in dashHubInfo, and the load on the processor and the memory.
#pragma once

// Brings the devices' readings up to date.
void AppInfoUpdate();
void AppGpsPositionUpdate();

// The thread that samples the processor's load.
void AppMonitorStart();
void AppMonitorStop();

void AppMemoryReport();
