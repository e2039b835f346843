// The audio codec: its mixer, and playing a file through the speaker.
#pragma once

#include <memory>
#include <variant>

#include "platform/board/wait.h"

namespace board {

// Returns when the sound has ended, or has been cut short by `interrupt`. False, with errno, when it did not start.
bool PlayWav(const std::string& path, const Event* interrupt = nullptr);

// The controls of the default sound card, by their ALSA names. A change is for all channels. One thread at a time.
class Mixer {
public:
    enum class Direction { Capture, Playback };
    enum class OpenFailure { Open, Attach, Register, Load };

    static std::variant<Mixer, OpenFailure> Open();

    bool HasElement(const std::string& element) const;
    bool HasSwitch(const std::string& element, Direction direction) const;
    std::optional<long> MaxPlaybackVolume(const std::string& element) const;

    bool SetSwitch(const std::string& element, Direction direction, bool on) const;
    bool SetVolume(const std::string& element, Direction direction, long value) const;

private:
    std::shared_ptr<void> m_handle;  // the back end's
};

}  // namespace board
