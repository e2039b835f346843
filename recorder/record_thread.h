// The thread that owns the recording's state: nothing else starts, stops or switches a recording.
#pragma once

// Main thread.
void StartRecordThread();
void StopRecordThread();

// Ends the thread, and has the controller told that the recording has stopped. The program then waits to be killed.
void RecordGiveUp();

// Any thread.
bool RecordHasGivenUp();
