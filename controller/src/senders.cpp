#include "controller/src/senders.h"

#include <atomic>

#include "controller/msg/app_debug.h"
#include "controller/src/context.h"
#include "platform/os/guarded.h"
#include "platform/os/ipc_queue.h"

namespace {

Guarded<DashHubInfo> g_publishedInfo;
std::atomic<bool> g_recorderReported = false;

void ToGui(IpcId id, const auto& payload) { IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHVIEW, id, payload)); }

void SendBlock(const char* label, IpcType type, IpcId id, Bytes payload) {
    AppDebug(kLogDebug, "%scommand:%d, type:%d, id:%d, size:%zu\n", label, id, type, id, payload.size());
    IPCMessageSend(IPCMessage::Make(type, id, payload));
}

}  // namespace

void AppPublishInfo() {
    g_publishedInfo.Store(dashHubInfo);
    g_recorderReported = dashCaptureInfo.recordStatus != RECORD_STATUS_UNKNOWN;
}

DashHubInfo AppGetDashHubInfo() { return g_publishedInfo.Load(); }

void AppGuiCommand(IpcId command) { AppGuiCommand(command, dashHubInfo); }

void AppGuiCommand(IpcId command, const DashHubInfo& info) {
    SendBlock("IPC_MSG_TYPE_DASHVIEW - ", IPC_MSG_TYPE_DASHVIEW, command, BytesOf(info));
}

void AppGuiFileDataCommand() {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW param - %d, statusParam - %d\n", IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA,
             app.overwriteStatus);
    ToGui(IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA, FileDataNotice{dashHubInfo.fileCount, app.overwriteStatus});
}

void AppGuiNotification(Notification notification) {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW - IPC_MSG_ID_DASHVIEW_NOTIFICATION : %d\n", notification);
    ToGui(IPC_MSG_ID_DASHVIEW_NOTIFICATION, notification);
}

void AppGuiNotificationParam(Notification notification, int param) {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW - IPC_MSG_ID_DASHVIEW_NOTIFICATION : type:%d, param:%d\n", notification,
             param);
    ToGui(IPC_MSG_ID_DASHVIEW_NOTIFICATION, WordPair{notification, param});
}

void AppGuiParamCommand(IpcId command, int value) {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW param - %d, %d\n", command, value);
    ToGui(command, value);
}

void AppGuiParam2Command(IpcId command, int first, int second) {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW param - %d, %d, %d\n", command, first, second);
    ToGui(command, WordPair{first, second});
}

void AppGuiGpsSenseCommand(IpcId command, const GpsSenseInfo& sense) {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW param - %d\n", command);
    ToGui(command, sense);
}

void AppRecordCommand(IpcId command) {
    SendBlock("IPC_MSG_TYPE_DASHCAPTURE - ", IPC_MSG_TYPE_DASHCAPTURE, command, BytesOf(dashCaptureInfo));
}

void AppRecordFishEyeCommand(IpcId command, int frontIndex) {
    SendBlock("IPC_MSG_TYPE_DASHCAPTURE_FISHEYE - ", IPC_MSG_TYPE_DASHCAPTURE, command,
              BytesOf(FishEyeSetting{fishEyeInfo, frontIndex}));
}

void AppRecordUserDataCommand(IpcId command, Bytes data) {
    SendBlock("IPC_MSG_TYPE_DASHCAPTURE - user data ", IPC_MSG_TYPE_DASHCAPTURE, command, data);
}

void AppRecordFishEyeControlCommand(IpcId command, const FishEyeMoveControl& control) {
    SendBlock("IPC_MSG_TYPE_DASHCAPTURE - fisheye control ", IPC_MSG_TYPE_DASHCAPTURE, command, BytesOf(control));
}

void AppPlayerCommand(IpcId command) {
    AppDebug(kLogDebug, "IPC_MSG_TYPE_DASHREVIEW - %d\n", command);
    IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHREVIEW, command));
}

void AppUserDataCallback(const UserDataRecord& record) {
    if (g_recorderReported)
        AppRecordUserDataCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_USERDATA_UPDATE, BytesOf(record));
}
