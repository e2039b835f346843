#pragma once

#include "common/hub_info.h"
#include "common/ipc_ids.h"
#include "common/notification.h"

// What the drivers need of the controller, besides its queue. It outlives them, and they call it on their own threads.
class DriverHost {
public:
    virtual ~DriverHost() = default;

    // A copy of dashHubInfo. The battery driver asks 20 times a second.
    virtual DashHubInfo GetDashHubInfo() const = 0;
    bool IsRearCamUse() const { return GetDashHubInfo().rearConnect != 0; }

    virtual int GetRearCamCount() const = 0;

    // The file of a sound. The ids count from 0 without a gap; empty outside them.
    virtual std::string GetWavFile(int soundId) const = 0;

    // AppGuiCommand and AppGuiNotificationParam.
    virtual void GuiCommand(IpcId command) = 0;
    virtual void GuiNotificationParam(Notification notification, int param) = 0;
};
