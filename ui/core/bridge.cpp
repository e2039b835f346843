#include "ui/core/bridge.h"

#include "platform/os/ipc_queue.h"
#include "platform/os/system_queue.h"
#include "ui/core/context.h"

namespace {

void Post(GuiMsgId id, int32_t param, int32_t second) { SystemMessageSend({GUI_MSG_TYPE_UI, id, param, second}); }

void PostRecord(GuiMsgId id, const Record auto& record) {
    SystemMessageSend({.type = GUI_MSG_TYPE_UI, .id = id, .size = sizeof record, .data = bbMemAlloc(record)});
}

void PostForPlayer(GuiMsgId id, const Record auto& record) {
    GuiDebug(kLogDebug, "GUI_MSG_TYPE_UI play - %d\n", id);
    PostRecord(id, record);
}

void Send(IpcType type, IpcId id, const auto&... payload) { IPCMessageSend(IPCMessage::Make(type, id, payload...)); }

}  // namespace

void GuiSendUiMessage(GuiMsgId id) {
    GuiDebug(kLogDebug, "GUI_MSG_TYPE_UI - %d\n", id);
    Post(id, 0, 0);
}

void GuiSendUiMessage(GuiMsgId id, int32_t param) {
    GuiDebug(kLogDebug, "GUI_MSG_TYPE_UI param - %d, %d\n", id, param);
    Post(id, param, 0);
}

void GuiSendUiMessage(GuiMsgId id, int32_t first, int32_t second) {
    GuiDebug(kLogDebug, "GUI_MSG_TYPE_UI param - %d, %d, %d\n", id, first, second);
    Post(id, first, second);
}

void GuiSendUiRecord(GuiMsgId id, const FishEyeMoveControl& control) {
    GuiDebug(kLogDebug, "GUI_MSG_TYPE_UI param - %d, %d, %d, %d\n", id, control.pan, control.tilt, control.direction);
    PostRecord(id, control);
}

void GuiSendUiPlayMessage(GuiMsgId id, const PlayRequest& request) { PostForPlayer(id, request); }
void GuiSendUiZoomMessage(GuiMsgId id, const PlayZoom& zoom) { PostForPlayer(id, zoom); }
void GuiSendUiCaptureMessage(GuiMsgId id, const PlayCapturePath& path) { PostForPlayer(id, path); }

void GuiFileRemoveCommand(GuiMsgId id, const FileRemoveCommand& command) {
    GuiDebug(kLogDebug, "GuiFileRemoveCommand : %s\n", command.path.str().c_str());
    PostRecord(id, command);
}

void GuiSendSystemMessage(GuiMsgId id) {
    GuiDebug(kLogDebug, "GUI_MSG_TYPE_SYSTEM - %d\n", id);
    SystemMessageSend({GUI_MSG_TYPE_SYSTEM, id});
}

void GuiSendIpcToSelf(IpcId id) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW - %d\n", id);
    Send(IPC_MSG_TYPE_DASHVIEW, id);
}

void GuiSendIpcToController(IpcId id) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHHUB - %d\n", id);
    Send(IPC_MSG_TYPE_DASHHUB, id);
}

void GuiSendIpcToControllerParam(IpcId id, int32_t value) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHHUB param - %d, %d\n", id, value);
    Send(IPC_MSG_TYPE_DASHHUB, id, value);
}

void GuiSendIpcToControllerParams(IpcId id, int32_t first, int32_t second) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHHUB param - %d, %d, %d\n", id, first, second);
    Send(IPC_MSG_TYPE_DASHHUB, id, WordPair{first, second});
}

void GuiSendIpcToControllerRecord(IpcId id, const FishEyeMoveControl& control) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHHUB param - %d, %d, %d\n", id, control.pan, control.tilt);
    Send(IPC_MSG_TYPE_DASHHUB, id, control);
}

void GuiSendIpcToPlayer(IpcId id) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHREVIEW - %d\n", id);
    Send(IPC_MSG_TYPE_DASHREVIEW, id);
}

void GuiSendIpcToPlayerParam(IpcId id, int32_t value) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHREVIEW param - %d, %d\n", id, value);
    Send(IPC_MSG_TYPE_DASHREVIEW, id, value);
}

void GuiSendIpcToPlayerRecord(IpcId id, Bytes record) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHREVIEW play - %d\n", id);
    Send(IPC_MSG_TYPE_DASHREVIEW, id, record);
}

void GuiSendIpcToRecorder(IpcId id, const FishEyeMoveControl& control) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHCAPTURE param - %d, %d, %d\n", id, control.pan, control.tilt);
    Send(IPC_MSG_TYPE_DASHCAPTURE, id, control);
}

void GuiSendIpcFileRemove(IpcId id, const FileRemoveCommand& command) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHCAPTURE : %s\n", command.path.str().c_str());
    Send(IPC_MSG_TYPE_DASHCAPTURE, id, command);
}

void GuiSendAlive() { GuiSendIpcToController(IPC_MSG_ID_DASHHUB_GUI_ALIVE); }

void GuiTimerCallback(int timer) {
    GuiDebug(kLogDebug, "IPC_MSG_TYPE_DASHVIEW - IPC_MSG_ID_DASHVIEW_TIMER : %d\n", timer);
    Send(IPC_MSG_TYPE_DASHVIEW, IPC_MSG_ID_DASHVIEW_TIMER, int32_t{timer});
}
