#pragma once

#include "common/play_request.h"

// The first play request, which names no file when there is none. Nothing when only the usage was asked for.
std::optional<PlayRequest> ParsePlayerOptions(int argc, char** argv);
