#pragma once

#include "platform/os/log.h"

inline const Logger PlayerDebug("[PLAYER] ", "BB_DEBUG_PLAYER");
