#pragma once

#include "tools/clipmend/clip.h"

bool IsMp4(const Clip& clip);

// Gives an unfinished recording its movie box. Any other MP4 is left as it is. True when the file is complete
// afterwards.
bool RecoverMp4(const Clip& clip);
