// A program's set of periodic timers. Any thread.
#pragma once

#include <functional>

#include "platform/board/clock.h"

// The timers 0 to count - 1. `expired` runs on the set's own thread, and may use these calls.
void TimerInit(const char* name, int count, std::function<void(int id)> expired);

// No callback runs afterwards.
void TimerDestroy();

// It fires every period until it is killed. A running timer starts again. A period of 0 or less kills it.
void StartTimer(int id, board::Duration period);
void KillTimer(int id);
void KillAllTimer();
bool IsTimerStart(int id);
