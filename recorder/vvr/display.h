// The cameras' windows on the panel. Record thread.
#pragma once

// From the status block's layout. `changed` is only logged.
void SetDisplay(bool changed);

void RECORD_VVR_DisplayOnOff(bool off);
void RECORD_VVR_SetDisplayReverse();

// Tells when the panel cannot be reached.
void RECORD_VVR_GetFbInfo();
