#include "controller/src/sound.h"

#include "controller/src/devices.h"
#include "controller/src/utilities.h"

namespace {

constexpr char kSoundFolder[] = "/mnt/blackbox/res/orvantis_320x240/wav/";
constexpr char kUpgradeFolder[] = "/mnt/blackbox/upgrade/";

struct SoundFile {
    const char* folder;
    const char* name;
};

constexpr SoundFile AppSoundTable[] = {
#define SOUND(id, name, folder, file) {folder, file},
#include "controller/src/sounds.def"
#undef SOUND
};

// A key's tone that had to wait would come too late.
void PlayKeyTone(const AudioPlayItem& tone) {
    const bool audible = !IsSystemSettingLoad() || tone.volume > 0;
    if (audible && !drv.audio->IsQueued() && drv.audio->GetPlayStatus() == AUDIO_PLAY_IDLE)
        drv.audio->Push(tone);
}

void AppPlayWav(const AudioPlayItem& item, SoundPriority priority) {
    if (app.quickPowerOff)
        return AppDebug(kLogError, "AppPlayWav Skipped. Set quick power off. id:%d, priority:%d\n", item.first,
                        priority);
    if (item.first == SOUND_KEY_TONE)
        return PlayKeyTone(item);
    if (IsSystemSettingLoad() && (GetSpeakerVolumeValue() == 0 || !GetVoiceMentValue()))
        return AppDebug(kLogError, "AppPlayWav(id:%d, volume:%d) load:%d, ment:%d, s-volume:%d\n", item.first,
                        item.volume, IsSystemSettingLoad(), GetVoiceMentValue(), GetSpeakerVolumeValue());
    if (priority == kUrgent)
        drv.audio->HighPriorityPush(item);
    else
        drv.audio->Push(item);
}

void Finish(AfterSound after) {
    if (after == kThenMute)
        drv.speaker->Mute();
}

}  // namespace

std::string DeviceDrvGetWavFile(int id) {
    if (id < 0 || id >= std::ssize(AppSoundTable))
        return "";
    return Format("%s%s.wav", AppSoundTable[id].folder, AppSoundTable[id].name);
}

void AppPlaySounds(SoundId first, SoundId second, SoundPriority priority) {
    AppPlayWav({.first = first, .second = second, .volume = drv.speaker->GetVolume()}, priority);
}

void AppPlayOneOfPair(SoundId sound, SoundId opposite) {
    if (drv.audio->GetPlayId() != sound)
        return AppPlaySound(sound);
    drv.audio->DeleteAll({.first = opposite});
    drv.audio->DeleteAll({.first = sound});
}

void AppPlayStopWait(AfterSound after) {
    AppDebug(kLogInfo, "AppPlayStopWait - Mute:%d\n", after);
    drv.audio->WaitStop();
    Finish(after);
}

void AppLetSoundPlay(board::Duration time, AfterSound after) {
    board::Sleep(time);
    AppPlayStopWait(after);
}

void AppPowerOffPlayStopWait() {
    AppDebug(kLogInfo, "AppPowerOffPlayStopWait - Mute:%d\n", kStayAudible);
    drv.audio->WaitStopFast();
}

void AppPlayStopNoWait(AfterSound after) {
    AppDebug(kLogInfo, "AppPlayStopNoWait - Mute:%d\n", after);
    drv.audio->Stop();
    Finish(after);
}
