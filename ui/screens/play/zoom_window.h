// Which part of a recording's picture the video screen asks for.
#pragma once

#include "ui/screens/play/play_list_info.h"

enum class ZoomMove { Down, Up, Left, Right };

// Of the main picture, centred as far as the step has it. Nothing when that picture's size is not known.
std::optional<PlayZoom> ZoomAtStep(const PlayListInfo& info, int step);

// False when the window is at that edge already.
bool MoveZoom(PlayZoom& zoom, ZoomMove move);
