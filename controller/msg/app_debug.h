#pragma once

#include "platform/os/log.h"

// The controller's own log lines. A driver has DrvDebug.
inline const Logger AppDebug("[APP] ", "BB_DEBUG_APP");
