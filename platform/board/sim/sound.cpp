// Nothing is heard: a sound is told on the console and takes its length in board time.
#include "platform/board/sound.h"

#include <fcntl.h>

#include "common/text.h"
#include "platform/board/sim/link.h"

namespace board {
namespace {

// Matches the 8 bytes before each chunk's content, so it can be read straight from the file on a
// little-endian machine.
struct RiffChunk {
    char tag[4];
    uint32_t size;

    bool Is(std::string_view name) const { return name == std::string_view(tag, sizeof tag); }
};

// The first 12 bytes of a "fmt " chunk; the rest is not needed for a length.
struct WavFormat {
    uint16_t encoding, channels;
    uint32_t rate, bytesPerSecond;
};

template <Record T>
bool ReadRecord(const Fd& file, int64_t offset, T& record) {
    return file.ReadAt(offset, std::as_writable_bytes(std::span(&record, 1)));
}

// 0 for what is no WAV file, on which the player gives up at once.
Duration LengthOf(const Fd& file) {
    constexpr int64_t kFirstChunk = 12;
    WavFormat format{};
    RiffChunk chunk;
    // Steps from chunk to chunk until a header can no longer be read. Content of odd length is
    // padded, so 5 bytes advance by 6.
    for (int64_t at = kFirstChunk; ReadRecord(file, at, chunk); at += int64_t{chunk.size} + chunk.size % 2) {
        at += sizeof chunk;
        if (chunk.Is("fmt "))
            ReadRecord(file, at, format);
        // Needs a "fmt " chunk earlier in the file for the rate. The chunk's size is capped by
        // what the file holds after its header, and multiplying first keeps fractions: 88200 bytes
        // at 176400 per second give half a second.
        if (chunk.Is("data") && format.bytesPerSecond > 0)
            return Duration(1s) * std::min<int64_t>(chunk.size, file.Size().value_or(at) - at) / format.bytesPerSecond;
    }
    return 0s;
}

const char* NameOf(Mixer::Direction direction) {
    return direction == Mixer::Direction::Playback ? "playback" : "capture";
}

// "sget" tells the highest value of a control, and "sset" changes it.
sim::Reply Amixer(const char* verb, const std::string& element, Mixer::Direction direction, const char* kind,
                  long value = 0) {
    // Direction and kind form one word, as in "playback volume". The value is sent with "sget"
    // too, as 0.
    return sim::Command("amixer", {verb, element, Format("%s %s", NameOf(direction), kind), std::to_string(value)});
}

}  // namespace

// Returns true once the hardware has accepted the sound, even if the interrupt cuts it short.
// False means that the file did not open or the command failed.
bool PlayWav(const std::string& path, const Event* interrupt) {
    const Fd file = Fd::Open(path, O_RDONLY);
    if (!file || !sim::Command("aplay", {path}))
        return false;
    // With -1 there is no descriptor to watch, so the deadline in board time or the interrupt ends
    // the wait.
    WaitReadable(-1, Now() + LengthOf(file), interrupt);
    return true;
}

// Only asks whether there is a mixer. Nothing stays open, and each later method sends a command of
// its own.
std::variant<Mixer, Mixer::OpenFailure> Mixer::Open() {
    if (!sim::Command("amixer", {"info"}))
        return OpenFailure::Attach;
    return Mixer();
}

bool Mixer::HasElement(const std::string& element) const {
    return static_cast<bool>(sim::Command("amixer", {"find", element}));
}

// Asks for the switch's highest value and uses only whether that succeeded.
bool Mixer::HasSwitch(const std::string& element, Direction direction) const {
    return static_cast<bool>(Amixer("sget", element, direction, "switch"));
}

// Here the text of the reply matters, not just its success: it is the highest value as a number.
std::optional<long> Mixer::MaxPlaybackVolume(const std::string& element) const {
    return ParseInt(Amixer("sget", element, Direction::Playback, "volume").data);
}

// `on` becomes the value 1 or 0.
bool Mixer::SetSwitch(const std::string& element, Direction direction, bool on) const {
    return static_cast<bool>(Amixer("sset", element, direction, "switch", on));
}

bool Mixer::SetVolume(const std::string& element, Direction direction, long value) const {
    return static_cast<bool>(Amixer("sset", element, direction, "volume", value));
}

}  // namespace board
