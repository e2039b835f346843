#pragma once

#include "tools/clipmend/clip.h"

// True when the file passes the good-file rule afterwards. One that cannot be repaired is left as it is, and a repair
// that is cut short can be run again.
bool RepairAvi(const Clip& clip);
