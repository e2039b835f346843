// Panning, tilting and zooming the 360-degree view. Record thread.
#pragma once

#include "common/fisheye.h"

// Keeps one view within what the lens sees in that mode.
void FishEyeClampView(FishEyeInfo& info, int view, int mode);

// One step of a move.
void FishEyeStepView(FishEyeInfo& info, const FishEyeMoveControl& command);

// A command for a view that does not exist is dropped.
void RecordFishEyeMoveControl(const FishEyeMoveControl& command);
void RecordFishEyeMoveEnd(const FishEyeMoveControl& command);
void RecordFishEyeModeChange(const FishEyeMoveControl& command);

// Hands the stored views to an engine that has just started.
void RecordFishEyeApply();
