// The engine's life, and what it is told about the cameras. Record thread.
#pragma once

#include <optional>

#include "common/capture_info.h"
#include "platform/board/image.h"

void RECORD_VVR_Init(const DashCaptureInfo& info);
void DeInit();

void RECORD_VVR_ChannelInit(const RearStatus& rears);

// The front camera, and the rear ones that are connected.
int RECORD_VVR_TotalVideo();

// The rear input of a channel from 1 on.
int RearInputOf(int channel);

// Nothing for a channel that this model has no camera for.
std::optional<board::Size> RECORD_VVR_GetResolution(int channel);

// Before each start.
int MediaInit(RecordType type, const DashCaptureInfo& info);

// Adds the tuning texts to a recording that runs. Any thread.
void MediaShowTuningText();

int SetBitrate(RecordMode mode);

// The controller sets the microphone's level in the mixer, so there is nothing to do but tell.
void SetAudioEncoder(int volume, int mute);
