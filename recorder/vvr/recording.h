// The recorder's requests, as calls of the engine. They return its result, 0 for success. Record thread, unless said.
#pragma once

#include <functional>

#include "common/capture_info.h"
#include "common/fisheye.h"
#include "common/user_data.h"

// `type` is DRIVE, PARK or LIVE.
int RECORD_VVR_Start(RecordType type, const DashCaptureInfo& info);
int VVR_Stop();
int RECORD_VVR_FastStop(int mode);
void RECORD_VVR_Pause();
void RECORD_VVR_Resume();

// The next start drops its first frames, while the exposure settles after a sleep.
void RECORD_VVR_SetInitDrop();

// Whether the power is going; for log lines. Any thread.
bool RECORD_VVR_IsFastStop();

// Also from the test thread.
int RECORD_VVR_EventStart(EventStatus kind);
int RECORD_VVR_Drive_Start();
int RECORD_VVR_Drive_Stop();

// A still for the running event; a manual one when there is none.
int RECORD_VVR_Jpeg_Capture(EventStatus running);

void Set_MD_Param(const MotionInfo& motion);
int MD_Start();
int MD_Stop();

struct SensorMode {
    bool nightVision, wdr;
};
int DriveToMotion(SensorMode sensor);
int DriveToTimelapse(SensorMode sensor);
int MotionToDrive(SensorMode sensor);
int TimelapseToDrive(SensorMode sensor);
int RECORD_VVR_SetSeamless(bool seamless);

void RECORD_VVR_SetDewarp(const FishEyeInfo& info);
void RECORD_VVR_Set360Adas(const FishEyeView& view);

// Any thread.
void RECORD_VVR_PutUserData(const UserDataRecord& record);

// Appends the microphone's samples to the file. An empty path ends that, and `done` gets the file. Any thread.
void RECORD_VVR_PeekAudio(const std::string& path, const std::function<void(const std::string&)>& done);
void RECORD_VVR_AudioDumpCallBack(Bytes samples);
