// Folders that are full and may not be overwritten.
#pragma once

#include "controller/src/context.h"

// Parking needs them all, and ends without the first two.
inline constexpr int kFoldersThatEndParking = SD_FULL_DRIVE | SD_FULL_EVENT;
inline constexpr int kParkFolders = kFoldersThatEndParking | SD_FULL_PARK_EVENT;

// Whether an event of the kind has to be refused for want of room. The user is then told.
bool SdEventCheck(OverwriteStatus kind);
