// The other programs' state, field by field, at the highest log level.
#pragma once

#include "common/hub_info.h"
#include "common/play_request.h"

void LogHubInfo(const DashHubInfo& hub);
void LogPlayerInfo(const PlayRequest& player);
