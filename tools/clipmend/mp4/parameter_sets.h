// The decoder configuration records of ISO/IEC 14496-15, made from parameter sets that have start codes.
#pragma once

#include "tools/clipmend/mp4/box.h"

// `profileHint` stands in when there is no SPS.
void WriteAvcConfiguration(BoxWriter& out, Bytes parameterSets, uint8_t profileHint);
void WriteHevcConfiguration(BoxWriter& out, Bytes parameterSets);
