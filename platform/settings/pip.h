// Where the cameras' pictures lie on the panel.
#pragma once

#include <array>

#include "common/capture_info.h"
#include "platform/settings/store.h"

struct PipLayout {
    PipRect front;
    PipRect rear[kRearInputs];
};

// The stored PipType, or the nearest that this many rear cameras can show.
int GetPIPTypeValue(int rearCount);
inline void SetPIPTypeValue(int type) { SaveSettingValue(SETTING_ID_PIP_TYPE, type); }
inline int GetPIPPosValue() { return GetSettingValue(SETTING_ID_PIP_POSITION); }
inline void SetPIPPosValue(int position) { SaveSettingValue(SETTING_ID_PIP_POSITION, position); }

PipLayout GetPipPositionValue(int rearCount);

// The front camera alone.
PipLayout GetPipDefaultPositionValue();

// One camera alone: the first rear camera for a negative value, else the front.
PipLayout GetPipLiveOnlyPositionValue(int liveOnly);

// The small windows, one for each rear camera, where they are now.
std::array<PipRect, kRearInputs> GetPipRectValue(int rearCount);

// What the small windows would cover in a position.
PipRect GetTargetPipRectValue(int rearCount, int position);
