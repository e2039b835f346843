// Reading back what was recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/board/image.h"

// Paints a number along the top of the frame, in blocks that survive the encoder.
void Stamp(const board::YuvImage& frame, int number);

struct Footage {
    std::vector<int> stamps;  // of each frame: when it was captured, in milliseconds of uptime
    double videoSeconds = 0, soundSeconds = 0;
    std::vector<double> ticks;  // where the microphone's ticks begin in the sound, in seconds

    // From the last key frame that is not later than `seconds`.
    static Footage Of(const std::string& path, double seconds = 0);

    // The most by which a tick, which was heard at a whole second, is away from that second in the picture.
    int WorstSyncMs() const;
};

// What the ffmpeg program has to complain of when it decodes the file from `seconds` on.
std::string FfmpegComplaints(const std::string& path, double seconds = 0);
