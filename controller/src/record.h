// Starting and stopping the recorder. A recording is never changed in place: it is stopped with a type, and the type
// says what follows when the recorder has confirmed the stop.
#pragma once

#include "controller/src/context.h"

// A start that follows a stop in the same run names its mode to the recorder.
enum StartType : int { START_TYPE_FIRST = 0, START_TYPE_AGAIN = 1 };

// Values of `returnMute`, besides kStartAfterError.
inline constexpr uint8_t kStartAloud = 0, kStartSilent = 1;

void AppRecordStart(int startType = START_TYPE_FIRST, uint8_t mute = kStartAloud);

// The first start of a run, with the notices that power-on or the wake-up calls for.
void OV_AppRecordStart();

// Straight after a wake-up: sets the recorder going as it last was, without waiting for the application.
void DeviceDrvFastWakeupRecord();

struct StopRequest {
    StopType type;
    bool lcd = false;           // light the panel
    bool audio = false;         // say so
    bool notification = false;  // show it, for two seconds
};

// Refused while another stop is pending.
void AppRecordStop(StopRequest request);

// The recorder has confirmed the stop: takes the next step, which may be to end the run.
void AppRecordStopDone();

// Changes what follows the pending stop, unless that is a power-off or a reset.
void AppSetStopRequestType(StopType type);

// Whether a power or reset request that finds nothing recording may act, though a stop may be pending.
bool AppStopDuplicateCheck(AppMsgId request);

// Ends the run with `command` if that check lets the request act. `name` is the request's in the log.
void AppLeaveUnlessStopping(AppMsgId request, const char* name, AppPowerCommand command);

// At the end of a file: whether low voltage ends, or may be about to end, the park recording.
bool AppLowVoltageStop();

void SetRecordOffReason(OffReason reason);

// The recorder owes no answer and no heart beat any more.
void AppStopWatchingRecorder();

// The live view for a card that cannot be recorded on.
void AppStartLiveNoRecord();
