// The process's one mixer. It is opened when it is needed, and closed after any failure. Any thread.
#pragma once

#include <string>

enum MixerDevice { MIXER_DEVICE_MIC = 0, MIXER_DEVICE_SPEAKER = 2 };

// The drivers print these numbers.
enum MixerResult {
    MIXER_DONE = 0,
    MIXER_UNSUPPORTED = 1,
    MIXER_OPEN_FAILED = 2,
    MIXER_ATTACH_FAILED = 3,
    MIXER_REGISTER_FAILED = 4,
    MIXER_LOAD_FAILED = 5,
    MIXER_NO_ELEMENT = 6,
    MIXER_NO_CONTROL = 7,
    MIXER_SET_FAILED = 8,
};

MixerResult AlsaMixerOpen();
void AlsaMixerClose();

// The microphone is off at 0 and the same at every other percentage.
MixerResult AlsaMixerSetVolume(MixerDevice device, int percent);
MixerResult AlsaMixerSetSwitch(bool playback, const std::string& element, bool on);
MixerResult AlsaMixerSetLineSwitch(bool playback, bool on);
