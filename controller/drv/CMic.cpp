#include "controller/drv/CMic.h"

#include "controller/drv/alsa_mixer.h"

CMic::CMic(int id, const char* name) : CDriverBase(id, name, "BB_DEBUG_MIC") { SetVolume(kFullVolume); }

void CMic::SetVolume(int percent) {
    m_volume = percent;
    DrvDebug(kLogInfo, "SetVolume(%d). Volume - %d \n", AlsaMixerSetVolume(MIXER_DEVICE_MIC, percent), percent);
}

void CMic::Mute() {
    m_mute = true;
    DrvDebug(kLogInfo, "Mute(%d)\n", AlsaMixerSetVolume(MIXER_DEVICE_MIC, 0));
}

void CMic::Unmute() {
    m_mute = false;
    DrvDebug(kLogInfo, "Unmute(%d)\n", AlsaMixerSetVolume(MIXER_DEVICE_MIC, m_volume));
}
