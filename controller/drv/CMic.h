#pragma once

#include "platform/os/driver_base.h"

// The microphone; it begins switched on. It works in its caller's thread, one at a time; any thread may ask IsMute().
class CMic final : public CDriverBase {
public:
    static constexpr int kFullVolume = 100;  // percent

    CMic(int id, const char* name);

    // The codec knows only on and off: any volume but 0 switches it on, also while muted.
    void SetVolume(int percent);
    int GetVolume() const { return m_volume; }

    void Mute();
    void Unmute();
    bool IsMute() const { return m_mute; }

private:
    std::atomic<int> m_volume = 0;
    std::atomic<bool> m_mute = false;
};
