// Where the channels go on the panel.
#pragma once

#include <array>

#include "platform/media/play/kvxplayer.h"

using DisplayLayout = std::array<KvxDisplayDev, KVXPLAYER_MAX_TRACK>;

DisplayLayout LayoutFor(int channels, int pipType);

// The order in which the engine hears of them: the top window, then the largest, then the others.
std::vector<int> SetupOrder(const DisplayLayout& layout, int channels);

// The PipType that shows the main picture of `pipType` alone.
int ZoomLayoutFor(int channels, int pipType);
