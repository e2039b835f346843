#include "controller/drv/CSpeaker.h"

#include "controller/drv/alsa_mixer.h"

namespace {

constexpr int kVolumeAtStart = 50;

MixerResult SetLineOut(int percent) { return AlsaMixerSetVolume(MIXER_DEVICE_SPEAKER, percent); }

}  // namespace

CSpeaker::CSpeaker(int id, const char* name) : CDriverBase(id, name, "BB_DEBUG_SPEAKER") { SetVolume(kVolumeAtStart); }

void CSpeaker::SetVolume(int percent) {
    m_volume = m_tempVolume = percent;
    percent > 0 ? Unmute() : Mute();
    DrvDebug(kLogInfo, "SetVolume(%d). Volume - %d \n", SetLineOut(percent), percent);
}

void CSpeaker::SetVolumeWithoutMute(int percent) {
    m_volume = m_tempVolume = percent;
    DrvDebug(kLogInfo, "SetVolumeWithoutMute(%d). Volume - %d \n", SetLineOut(percent), percent);
}

bool CSpeaker::Mute() {
    if (m_mute.exchange(true)) {
        DrvDebug(kLogInfo, "Mute. skip. already mute(1).\n");
        return false;
    }
    DrvDebug(kLogInfo, "Mute(%d). mute:1\n", SetLineOut(0));
    return true;
}

bool CSpeaker::Unmute() {
    if (m_volume <= 0 || !m_mute) {
        DrvDebug(kLogInfo, "Unmute. skip. volume(%d) is zero or already unmute(%d)\n", GetVolume(), IsMute());
        return false;
    }
    m_mute = false;
    DrvDebug(kLogInfo, "Unmute(%d)\n", SetLineOut(m_volume));
    return true;
}

void CSpeaker::SetTempVolume(int percent) {
    if (!m_mute && percent == m_tempVolume)
        return;
    m_tempVolume = percent;
    percent > 0 ? TempUnmute() : TempMute();
    DrvDebug(kLogInfo, "SetTempVolume(%d). Volume - %d \n", SetLineOut(percent), percent);
}

void CSpeaker::TempMute() { DrvDebug(kLogInfo, "TempMute(%d). mute:1\n", SetLineOut(0)); }

void CSpeaker::TempUnmute() { DrvDebug(kLogInfo, "TempUnmute(%d)\n", SetLineOut(m_tempVolume)); }
