// The camera's other programs, which dashhub starts and ends. They lie beside it.
#pragma once

#include <string>

void AppSetExecPath(const std::string& argv0);

void AppGuiRun();

// The recorder then waits for a start request. False when it was running already.
bool AppRecorderLaunch();
void AppRecorderFactoryLaunch();

// Before any start of a recording or of the live view: takes the screen from the player, and launches the recorder.
void AppRecorderRun();

void AppRecorderKill();
void AppGuiKill();
void AppPlayerKill();
