// Driver assistance, between the controller and the engine.
#pragma once

#include "recorder/messages.h"

// Record thread; the first two only while driving.
void RecordSetAdasScale(RecordMsgId id);
void RecordSetAdasStartStop(RecordMsgId id);
void RecordAdasMoveRegion(int channel);

enum AdasCall : int {
    ADAS_CALL_LDWS = 1,
    ADAS_CALL_STOP_GO = 2,
    ADAS_CALL_FCWS = 3,
    ADAS_CALL_RCWS = 4,
    ADAS_CALL_SIGNAL = 5,
    ADAS_CALL_SPEED = 6,
};

enum AdasUpdate : int { ADAS_UPDATE_GO = 1, ADAS_UPDATE_LANE_LEFT = 2, ADAS_UPDATE_LANE_RIGHT = 3 };

// The engine's threads.
void RecordAdasCall(AdasCall type, int parameter);
void RecordAdasUpdate(AdasUpdate value, int channel);
