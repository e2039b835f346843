#pragma once

#include "platform/os/driver_base.h"

// The reverse-gear input. No line is wired to it on this board, so its state stays 0. It has no thread; any may call
// it.
class CGear final : public CDriverBase {
public:
    CGear(int id, const char* name) : CDriverBase(id, name, "BB_DEBUG_GEAR") {}

    void Destroy() override;

    // Refused, with a log line, after Destroy().
    void Enable() override { Switch(true, "enable"); }
    void Disable() override { Switch(false, "disable"); }

    int GetState() const { return 0; }
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    void Switch(bool enable, const char* verb);

    std::atomic<bool> m_run = true;
    std::atomic<int> m_value = 0;
};
