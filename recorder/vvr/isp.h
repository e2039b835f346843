// Which tuning file the image processor gets. Files on the card replace the built-in ones for tuning work. Any thread.
#pragma once

inline constexpr int kIspDebugFrameTimes = 2;  // a bit of the debug mode

// Reads the card's marker files, once, at the start.
void RECORD_VVR_IspConfigCheck();
int RECORD_VVR_IspDebugMode();

struct IspType {
    bool night, timelapse, wdr;
};
void RECORD_VVR_SetIspData(IspType type);

// Chooses anew for the last type.
void RECORD_VVR_IspUpdate();
