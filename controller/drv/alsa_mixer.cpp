#include "controller/drv/alsa_mixer.h"

#include "platform/board/sound.h"
#include "platform/os/guarded.h"
#include "platform/os/log.h"

namespace {

using board::Mixer;
using enum Mixer::Direction;

constexpr char kLineOut[] = "lineout volume";
constexpr char kMicInput[] = "LADC input Mixer LINEINL";

struct MicStage {
    const char* element;
    long level;
    board::Duration settling;
    MixerResult failure;
};
constexpr MicStage kMicStages[] = {
    {"ADC volume", 160, 10ms, MIXER_NO_CONTROL},
    {"ADC input gain control", 3, 0ms, MIXER_SET_FAILED},
    {"AIF1 ADC timeslot 0 volume", 160, 10ms, MIXER_NO_CONTROL},
};

Guarded<std::optional<Mixer>> g_mixer;

void Close(std::optional<Mixer>& mixer) {
    Print("\33[1;37;44m[ALSA] snd_mixer close !!!!\33[1;37;40m\n");
    mixer.reset();
}

MixerResult UseMixer(auto use) {
    return g_mixer.With([&](std::optional<Mixer>& mixer) {
        if (!mixer) {
            const auto opened = Mixer::Open();
            if (const auto* failure = std::get_if<Mixer::OpenFailure>(&opened))
                return static_cast<MixerResult>(MIXER_OPEN_FAILED + static_cast<int>(*failure));
            mixer = std::get<Mixer>(opened);
        }
        const MixerResult result = use(*mixer);
        if (result != MIXER_DONE)
            Close(mixer);
        return result;
    });
}

// Tells why a change of `element` has failed.
MixerResult Failed(const Mixer& mixer, const char* device, const char* element, MixerResult result) {
    if (!mixer.HasElement(element)) {
        Print("[ALSA %s] selem id find failed.........\n", device);
        return MIXER_NO_ELEMENT;
    }
    Print("[ALSA %s] %s set error........\n", device, element);
    return result;
}

MixerResult SetSpeaker(const Mixer& mixer, int percent) {
    const auto highest = mixer.MaxPlaybackVolume(kLineOut);
    if (!highest)
        return Failed(mixer, "SPK", kLineOut, MIXER_NO_CONTROL);
    if (!mixer.SetVolume(kLineOut, Playback, *highest * std::clamp(percent, 0, 100) / 100))
        return Failed(mixer, "SPK", kLineOut, MIXER_SET_FAILED);
    return MIXER_DONE;
}

MixerResult SetMicrophone(const Mixer& mixer, bool on) {
    if (!mixer.SetSwitch(kMicInput, Playback, on))
        return Failed(mixer, "MIC", kMicInput, MIXER_NO_CONTROL);
    for (const MicStage& stage : kMicStages) {
        if (!mixer.SetVolume(stage.element, Capture, on ? stage.level : 0))
            return Failed(mixer, "MIC", stage.element, stage.failure);
        if (on)
            board::Sleep(stage.settling);
    }
    return MIXER_DONE;
}

}  // namespace

MixerResult AlsaMixerOpen() {
    return UseMixer([](const Mixer&) { return MIXER_DONE; });
}

void AlsaMixerClose() { g_mixer.With(Close); }

MixerResult AlsaMixerSetVolume(MixerDevice device, int percent) {
    switch (device) {
    case MIXER_DEVICE_SPEAKER: return UseMixer([=](const Mixer& mixer) { return SetSpeaker(mixer, percent); });
    case MIXER_DEVICE_MIC: return UseMixer([=](const Mixer& mixer) { return SetMicrophone(mixer, percent != 0); });
    default: return MIXER_UNSUPPORTED;
    }
}

MixerResult AlsaMixerSetSwitch(bool playback, const std::string& element, bool on) {
    const Mixer::Direction direction = playback ? Playback : Capture;
    return UseMixer([&](const Mixer& mixer) {
        if (!mixer.HasElement(element))
            return MIXER_NO_ELEMENT;
        if (!mixer.HasSwitch(element, direction))
            return MIXER_NO_CONTROL;
        return mixer.SetSwitch(element, direction, on) ? MIXER_DONE : MIXER_SET_FAILED;
    });
}

MixerResult AlsaMixerSetLineSwitch(bool playback, bool on) {
    return playback ? AlsaMixerSetSwitch(true, "Line", on) : MIXER_UNSUPPORTED;
}
