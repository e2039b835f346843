// Link `board_capture`.
#pragma once

#include <memory>

#include "platform/board/wait.h"

namespace board {

// It records for as long as it lives. One thread at a time. The calls leave errno set when they fail.
class Microphone {
public:
    // `device` is an ALSA name.
    static std::unique_ptr<Microphone> Open(const std::string& device, int sampleRate, int channels);
    virtual ~Microphone() = default;

    // Fills `into` with the next samples, channel by channel in turn, and returns when the first was heard. A reader
    // that is too slow misses some. Fails with ETIMEDOUT at the deadline, and when `interrupt` is set.
    virtual std::optional<Instant> Read(std::span<int16_t> into, Instant deadline, const Event& interrupt) = 0;
};

}  // namespace board
