#pragma once

#include "common/user_data.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"

class CBattery;
class CGps;
class CGsensor;
class CMic;
class CTemp;

// While enabled, gathers the sensors' readings for the recording, on a thread of its own; any thread may call it.
class CUserData final : public CThreadDriver {
public:
    // Destroy() this driver before deleting them.
    struct Sources {
        const CBattery& battery;
        CGsensor& gsensor;
        const CTemp& temp;
        const CGps& gps;
        const CMic& mic;
    };
    using Callback = std::function<void(const UserDataRecord&)>;

    CUserData(int id, const char* name, Sources sources);
    ~CUserData() override { Destroy(); }

    // `rate` is in records a second.
    void SetInfo(int rate, int nightVision);

    // It runs on the driver's thread.
    void SetCallback(Callback callback) { m_callback.Store(std::move(callback)); }

private:
    void Run() override;
    UserDataRecord Sample() const;

    const Sources m_sources;
    Guarded<Callback> m_callback;
    std::atomic<board::Duration> m_period{1s};
};
