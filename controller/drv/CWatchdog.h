#pragma once

#include "platform/os/driver_base.h"

// Feeds the power chip's watchdog on a thread of its own, whether enabled or not; any thread may call it.
class CWatchdog final : public CThreadDriver {
public:
    CWatchdog(int id, const char* name);
    ~CWatchdog() override { Destroy(); }

    void RefreshStop();
    void RefreshStart();

    // Also feeds it once.
    void SetInterval(int seconds);

private:
    void Run() override;

    std::atomic<bool> m_refreshStop = false;
};
