// Driver assistance for a program that brings its own pictures. The analysis is the record engine's.
#pragma once

#include "platform/media/adas/adas_types.h"
#include "platform/media/frame/frame.h"

// One thread at a time.
using ZRL_AdasHandle = struct ZRL_Adas*;

struct ZRL_AdasParam {
    int camera = 0;
    // The region to be watched, already cropped or dewarped, of any size and format. The analysis goes by its time(),
    // and needs five to thirty frames a second.
    media::Frame frame;
    bool speedKnown = false;
    int speed = 0;  // km/h
};

// For the camera that `param` names. Null when none of the functions that are on looks through it.
ZRL_AdasHandle ZRL_AdasNew(const ZRL_AdasParam& param, const AdasConfig& config);

// 1 when the frame was analysed and `result` filled, else 0, as for a null handle. A warning is in one result only,
// however long its cause lasts.
int ZRL_AdasRun(ZRL_AdasHandle handle, const ZRL_AdasParam& param, AdasResult& result);

// Takes null too.
void ZRL_AdasFree(ZRL_AdasHandle handle);
