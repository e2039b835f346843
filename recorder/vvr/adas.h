// Driver assistance: what the engine is told, and which of its results become warnings.
#pragma once

#include "common/capture_info.h"
#include "platform/media/adas/adas_types.h"

enum AdasCommand : int {
    ENCODER_ADS_ALL_STOP = 0,
    ENCODER_ADS_LDWS_START = 1,
    ENCODER_ADS_LDWS_STOP = 2,
    ENCODER_ADS_STOPNGO_START = 3,
    ENCODER_ADS_STOPNGO_STOP = 4,
};

// Record thread.
AdasConfig RECORD_VVR_AdasParamInit(const DashCaptureInfo& info);
void RECORD_VVR_SetAdasStartStop(AdasCommand command);
int RECORD_VVR_ExtAdasMoveRegion(int channel, int dx, int dy, bool reset, bool display);

// The engine's threads. A warning counts only at a speed that fits it, and once that has been known for a while.
AdasQuery RECORD_VVR_ExtAdasQuery(int channel);
void RECORD_VVR_ExtAdasCallback(int channel, const AdasResult& result);
void RECORD_VVR_RawCallback(int channel, AdasLane lane);
