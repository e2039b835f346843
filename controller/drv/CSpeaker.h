#pragma once

#include "platform/os/driver_base.h"

// The speaker's volume, in percent; it begins unmuted at 50. It works in its caller's thread, one at a time.
class CSpeaker final : public CDriverBase {
public:
    CSpeaker(int id, const char* name);

    // 0 mutes, and anything more unmutes.
    void SetVolume(int percent);
    void SetVolumeWithoutMute(int percent);
    int GetVolume() const { return m_volume; }

    // False when there was nothing to do.
    bool Mute();
    bool Unmute();
    bool IsMute() const { return m_mute; }

    // These change what is heard, also while muted, and leave the volume and the mute flag as they are.
    void SetTempVolume(int percent);
    void TempMute();
    void TempUnmute();

private:
    std::atomic<int> m_volume = 0;
    std::atomic<bool> m_mute = true;
    int m_tempVolume = 0;
};
