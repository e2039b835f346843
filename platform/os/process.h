// The other programs of the camera. To run one and wait for it, see board::Run().
#pragma once

#include "platform/board/child.h"
#include "platform/board/clock.h"

// The pid of a process of that name, or -1.
int AppIsRunning(std::string_view name);

// Asks the process to end, makes it do so after half a second, and returns when it has gone.
// `pid` is what AppIsRunning() gave; nothing is killed when it is negative or no longer has that name.
void KillApp(std::string_view name, int pid);

// Starts a program and leaves it running.
bool LaunchApp(const board::Arguments& arguments);

// Starts a program and waits for it, but no longer than `limit`: one that takes longer is killed. Its status as
// board::Run() gives it.
int RunApp(const board::Arguments& arguments, board::Duration limit);

// The words with blanks between them, for log lines.
std::string CommandText(const board::Arguments& arguments);
