#pragma once

#include "tools/clipmend/mp4/track.h"

// The movie box. The tracks are numbered from 1, also those that have no samples and are left out.
BoxWriter BuildMoov(std::span<const Track> tracks);
