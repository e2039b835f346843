#pragma once

#include "common/ipc_message.h"
#include "player/playback.h"

// Carries out one request, and answers it if it has an answer.
void PlayerDispatch(Playback& playback, const IPCMessage& message);
