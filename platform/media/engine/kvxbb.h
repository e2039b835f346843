// The record engine: cameras and microphone in, AVI files and the live view out. Link `media_engine`.
//
// One thread at a time makes these calls; KVXBB_PutData() and KVXBB_PeekAudio() may come from any. Unless said
// otherwise they return at once, with 0 or a negative errno. A null handle is an error like any other.
#pragma once

#include <span>

#include "platform/media/dewarp/dewarp_view.h"
#include "platform/media/engine/kvxbb_types.h"
#include "platform/media/frame/kvx.h"

namespace media {
class RecordEngine;
}
using KVXBB_Handle = media::RecordEngine*;

// A program has one engine: a second call returns the same handle and changes nothing.
KVXBB_Handle KVXBB_Init(const KvxbbIdentity& identity);

// Stops first.
int KVXBB_Deinit(KVXBB_Handle handle);

// For the next start. A running recording only takes over the two callbacks that draw tuning texts.
int KVXBB_SetMedia(KVXBB_Handle handle, const KvxbbMedia& media);

// These hold from now on, across starts. A channel without a window is not shown.
int KVXBB_SetDisplay(KVXBB_Handle handle, std::span<const KvxbbWindow> windows);
int KVXBB_SetDewarp(KVXBB_Handle handle, int channel, const DewarpView& view);
int KVXBB_SetISP(KVXBB_Handle handle, const KvxbbIsp& isp);

// With `turn`, the live view is turned by 180 degrees from how it stands; without, it is put upright.
int KVXBB_SetDisplayReverse(KVXBB_Handle handle, bool turn);

// What is running is stopped first. Motion detection starts off.
int KVXBB_Start(KVXBB_Handle handle, const KvxbbRecordParam& param);

// Returns when every file is closed and has had its done call, which is as soon as it can be in either mode.
// Harmless without a start.
int KVXBB_Stop(KVXBB_Handle handle, int mode = 0);

// For a suspend. Returns when the cameras rest, a running event has had its done calls, and all that was captured is on
// the card. A continuous file stays open, and goes on after KVXBB_Resume().
int KVXBB_Pause(KVXBB_Handle handle);
int KVXBB_Resume(KVXBB_Handle handle);

// Every status ends a running event. Then:
//   DRIVE          continuous recording
//   STANDBY        no continuous recording; the time before an event is still kept
//   EVENT, MANUAL  an event, beside the continuous recording
//   PARK           with KvxbbStorage::timelapse, continuous time-lapse, or its next file; without, a motion event
// Fails when the engine is not running, or no card takes the type.
int KVXBB_SetStatus(KVXBB_Handle handle, RecordType status);

// Seamless: when the status changes, a continuous file stays open up to the next key frame, with which the following
// one begins. Otherwise it is closed at once, and the frames up to that key frame are in neither.
int KVXBB_SetSeamless(KVXBB_Handle handle, bool seamless);

// From the next key frame on.
int KVXBB_SetVBitRate(KVXBB_Handle handle, int channel, int bitrate);

// A still of each camera, named and reported through the first card's callbacks.
int KVXBB_CaptureJpeg(KVXBB_Handle handle, RecordType type);

// One sample for the text stream of every file.
int KVXBB_PutData(KVXBB_Handle handle, Bytes sample);

int KVXBB_PeekAudio(KVXBB_Handle handle, bool on);

int KVXBB_AdasControl(KVXBB_Handle handle, const KvxbbAdasControl& control);
int KVXBB_Adas360Control(KVXBB_Handle handle, const KvxbbAdas360& view);

// Fails, and changes nothing, when the region would leave the picture.
int KVXBB_AdasSetProperty(KVXBB_Handle handle, const KvxbbAdasRegion& region);
