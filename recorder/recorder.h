// The recorder as a whole. Main thread.
#pragma once

#include "recorder/options.h"

// Makes the first start that the options ask for, and starts the threads. False when a live view finds no card.
bool RecordInit(const RecordOptions& options);

// Ends the threads, closes the files and lets go of the engine.
void RecordDestroy();
