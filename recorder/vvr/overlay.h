// The text in the front camera's frames. Any thread.
#pragma once

#include <ctime>

#include "common/user_data.h"
#include "platform/board/image.h"

void RECORD_VVR_SetOsdMode(bool showTemperature);

struct OsdOptions {
    bool temperature, satellites;
    int offReason;
};

// " 2023/10/30 08:45:22 25'C 12.6V X:+0.012 Y:-0.004 Z:+0.031 060KM/H ACC-IN "
std::string RECORD_VVR_OsdMakeLine(const std::tm& time, const UserDataRecord& data, OsdOptions options);

// That line, for now.
std::string RECORD_VVR_OsdDrawCallback();

// For tuning work.
void RECORD_VVR_OsdTextCallback(const std::string& text, const board::YuvImage& frame);
void RECORD_VVR_OsdTextCallback2(const board::YuvImage& frame, const std::string& text, int x, int y);
