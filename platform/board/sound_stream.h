#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace board {

// Mono sound on its way to the speaker. What has not been heard when the object goes is dropped. One thread at a time.
class SoundStream {
public:
    static std::optional<SoundStream> Open(int samplesPerSecond);

    // Never waits: the device takes about a second ahead, and what does not fit is lost.
    void Write(std::span<const int16_t> samples);

private:
    std::shared_ptr<void> m_handle;  // the back end's
};

}  // namespace board
