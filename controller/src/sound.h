// The announcements. The main thread's, but for DeviceDrvGetWavFile().
#pragma once

#include <string>

#include "platform/board/clock.h"

enum SoundId : int {
    SOUND_NONE = -1,
#define SOUND(id, name, folder, file) SOUND_##name = id,
#include "controller/src/sounds.def"
#undef SOUND
};

enum SoundPriority { kInTurn, kUrgent };
enum AfterSound { kStayAudible, kThenMute };

// Empty for a number that no sound has.
std::string DeviceDrvGetWavFile(int id);

// Queues them, unless the settings or a power-off forbid it.
void AppPlaySounds(SoundId first, SoundId second, SoundPriority priority = kInTurn);
inline void AppPlaySound(SoundId sound, SoundPriority priority = kInTurn) {
    AppPlaySounds(sound, SOUND_NONE, priority);
}

// For one of two sounds that undo each other, such as on and off. While it is being played already it is not queued
// again, and whatever waits of the pair is dropped: quick changes do not leave a long tail of announcements.
void AppPlayOneOfPair(SoundId sound, SoundId opposite);

// Until all that is queued has been played.
void AppPlayStopWait(AfterSound after = kStayAudible);
void AppPowerOffPlayStopWait();

// Waits that long, for a notice to be read, and then to the end of its sound.
inline constexpr board::Duration kNoticeReadTime = 2s;
void AppLetSoundPlay(board::Duration time, AfterSound after = kStayAudible);

// Cuts it all short.
void AppPlayStopNoWait(AfterSound after = kStayAudible);
