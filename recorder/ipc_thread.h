// The recorder's only receiver on the shared queue. It passes on what changes the recording, and serves the rest.
#pragma once

// Main thread.
void StartIpcThread();
void StopIpcThread();
