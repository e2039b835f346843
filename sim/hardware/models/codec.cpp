/*
 * Plays the sound chip as a table of mixer elements, whose controls have a value and a highest
 * value. The amixer command looks up and changes the table; aplay and pcm only log what is played.
 * Reset and a change by sset both end in WireMicrophone, which works out the shared microphoneOn
 * from the table, so new code that changes a value must call it too.
 */
#include "sim/hardware/models/codec.h"

#include "common/text.h"

namespace sim {
namespace {

constexpr char kLineOut[] = "lineout volume";
constexpr char kMicInput[] = "LADC input Mixer LINEINL";
constexpr char kMicVolume[] = "ADC volume";

constexpr char kPlaybackVolume[] = "playback volume", kPlaybackSwitch[] = "playback switch";
constexpr char kCaptureVolume[] = "capture volume";

}  // namespace

Codec::Codec(const Board& board) : m_board(board) {
    Reset();
    board.bus.AddCommand("amixer", [this](const Words& words) { return Amixer(words); });
    board.bus.AddCommand("aplay", [this](const Words& words) {
        const bool muted = Value(kLineOut, kPlaybackVolume) == 0;
        m_board.machine.Log("sound: " + std::string(BaseName(words.at(0))) + (muted ? " (muted)" : ""));
        return Reply{};
    });
    board.bus.AddCommand("pcm", [this](const Words& words) {
        m_board.machine.Log("sound: a stream of " + words.at(0) + " ms, peak " + words.at(1));
        return Reply{};
    });
}

void Codec::Reset() {
    m_elements = {
        {kLineOut, {{kPlaybackVolume, {.value = 16, .highest = 31}}}},
        {"Line", {{kPlaybackSwitch, {0, 1}}}},
        {"SPXMIX Mixer Mic1", {{kPlaybackSwitch, {0, 1}}}},
        {kMicInput, {{kPlaybackSwitch, {1, 1}}}},
        {kMicVolume, {{kCaptureVolume, {160, 255}}}},
        {"ADC input gain control", {{kCaptureVolume, {3, 7}}}},
        {"AIF1 ADC timeslot 0 volume", {{kCaptureVolume, {160, 255}}}},
    };
    WireMicrophone();
}

// Throws for a name that Reset has not put in the table; Amixer uses find instead, since its names
// come from the caller.
int Codec::Value(const std::string& element, const std::string& control) const {
    return m_elements.at(element).at(control).value;
}

// info | find ELEMENT | sget ELEMENT CONTROL | sset ELEMENT CONTROL VALUE
Reply Codec::Amixer(const Words& words) {
    const std::string& verb = words.at(0);
    if (verb == "info")
        return {};
    const auto element = m_elements.find(words.at(1));
    if (element == m_elements.end())
        return {ENOENT};
    if (verb == "find")
        return {};
    const auto found = element->second.find(words.at(2));
    if (found == element->second.end())
        return {EINVAL};

    Control& control = found->second;
    if (verb == "sset") {
        // Text that is not a number counts as 0, and a number is kept in range: 300 for a control
        // up to 255 becomes 255.
        control.value = std::clamp(ParseInt(words.at(3)).value_or(0), 0, control.highest);
        WireMicrophone();
    }
    return {.data = std::to_string(control.highest)};
}

void Codec::WireMicrophone() {
    // On after Reset, with the switch at 1 and the volume at 160; either at 0 turns it off.
    m_board.state.microphoneOn = Value(kMicInput, kPlaybackSwitch) && Value(kMicVolume, kCaptureVolume);
}

}  // namespace sim
