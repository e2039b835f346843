#pragma once

#include "platform/os/driver_base.h"

// The panel's power and brightness. It works in its caller's thread, one at a time; switching on takes 0.3 s.
class CLcd final : public CDriverBase {
public:
    CLcd(int id, const char* name);

    // 1 is dim, 3 is bright, and any other level is normal.
    void SetBrightness(int level);

    // 0 while the panel is off.
    int GetBrightness() const { return m_level; }
    bool IsOff() const { return m_level == 0; }

    // At the level that it last had. With `force`, also when it counts as on.
    void TurnOn(bool force);
    void TurnOff();

    // Holds the panel in reset, for the rest of the run.
    void Reset();

private:
    void SetCommand(int command);

    std::atomic<int> m_level = 0;
    int m_previousLevel = 0;
};
