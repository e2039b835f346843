// Everything that dashhub sends to the other programs.
#pragma once

#include "common/fisheye.h"
#include "common/gps_records.h"
#include "common/hub_info.h"
#include "common/ipc_message.h"
#include "common/notification.h"
#include "common/user_data.h"

// These read the controller's state, and so are the main thread's.

// With dashHubInfo, so that each command arrives with the state that caused it.
void AppGuiCommand(IpcId command);
void AppGuiFileDataCommand();

// With dashCaptureInfo.
void AppRecordCommand(IpcId command);
void AppRecordFishEyeCommand(IpcId command, int frontIndex);

// Lets the other threads see the state as it is now.
void AppPublishInfo();

// Any thread.

DashHubInfo AppGetDashHubInfo();
void AppGuiCommand(IpcId command, const DashHubInfo& info);
void AppGuiNotification(Notification notification);
void AppGuiNotificationParam(Notification notification, int param);
void AppGuiParamCommand(IpcId command, int value);
void AppGuiParam2Command(IpcId command, int first, int second);
void AppGuiGpsSenseCommand(IpcId command, const GpsSenseInfo& sense);
void AppRecordUserDataCommand(IpcId command, Bytes data);
void AppRecordFishEyeControlCommand(IpcId command, const FishEyeMoveControl& control);
void AppPlayerCommand(IpcId command);

// Sends nothing until the recorder has reported.
void AppUserDataCallback(const UserDataRecord& record);
