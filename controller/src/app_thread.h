// The application: the one place where the camera's modes are decided. It runs on the main thread.
#pragma once

#include "controller/src/power_command.h"
#include "platform/board/clock.h"

// Handles messages until one of them ends the run.
AppPowerCommand AppRun();

// From another thread: stops the main thread for good between two messages, which hands over its state.
// Gives up waiting for that after `patience`.
void AppHalt(board::Duration patience);

// On the main thread, wherever it may be stopped.
void AppHaltIfAsked();
