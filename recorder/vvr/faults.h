// What the adapter does when the engine is in trouble. The engine's threads.
#pragma once

#include <string>

// Resets the capture pipeline and the sensor; the controller is not told.
void RECORD_VVR_CapErrCallback(int channel, int error);

// Tells the controller, but for the first few times that the picture is missing.
void RECORD_VVR_StopCallback(int error, const std::string& text);

// -1 when a card's controller reports an error, which has then been passed on.
int RECORD_VVR_SdCheckCallback();
