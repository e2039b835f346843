#include "controller/src/ipc_thread.h"

#include "controller/src/ipc_requests.h"
#include "controller/src/ipc_routes.h"
#include "controller/src/senders.h"
#include "platform/os/pump.h"
#include "platform/settings/preferences.h"

namespace {

// The recorder's codes in its warnings.
constexpr int kLaneLeft = 1, kLaneRight = 2, kSignalGreen = 2;

IpcPump g_pump;

void Log(int level, const IPCMessage& message) { AppDebug(level, "app ipc msg : %s\n", IpcIdName(message.id)); }

// Whole, for what needs the controller's state.
void Relay(const IPCMessage& message) {
    SystemMessageSend(
        {APP_MSG_TYPE_UI, APP_MSG_ID_UI_IPC_RELAY, message.id, message.size, bbMemAlloc(message.Payload())});
}

void Follow(const IpcRoute& route, const IPCMessage& message) {
    if (route.logLevel != kNoLine)
        AppDebug(route.logLevel, "%s\n", route.logLine.c_str());
    switch (route.payload) {
    case IpcPayload::None: return AppUiCommand(route.to);
    case IpcPayload::Word: return AppUiParamCommand(route.to, message.Word());
    case IpcPayload::Pair: return AppUiParam2Command(route.to, message.Word(0), message.Word(1));
    case IpcPayload::FileName: return AppUiRecDoneCommand(route.to, message.Text().c_str());
    case IpcPayload::Status: return Relay(message);
    case IpcPayload::Unused: return;
    }
}

// The payload is an application message's id and whatever goes with it.
void OnTestMessage(const IPCMessage& message) {
    constexpr int kWord = sizeof(int32_t);
    const int command = message.Word(0);
    AppDebug(kLogError, "command(%d(0x%X)), size(%d)\n", command, command, message.size);
    if (message.size == kWord) {
        AppDebug(kLogError, "command(%d)\n", command);
        AppUiCommand(command);
    } else if (message.size == 2 * kWord) {
        AppDebug(kLogError, "command(%d), param(%d)\n", command, message.Word(1));
        AppUiParamCommand(command, message.Word(1));
    } else if (message.size == 3 * kWord) {
        AppDebug(kLogError, "command(%d), param1(%d), param2(%d)\n", command, message.Word(1), message.Word(2));
        AppUiParam2Command(command, message.Word(1), message.Word(2));
    } else if (message.size > 3 * kWord && message.HasValidSize()) {
        AppDebug(kLogError, "command(%d), size(%d)\n", command, message.size);
        AppUiMultiParamCommand(command, message.Payload().subspan(kWord));
    }
}

void OnVirtualKey(const IPCMessage& message) {
    Log(kLogVerbose, message);
    AppDebug(kLogVerbose, "size : %d, command(%d), param(%08X)\n", message.size, message.Word(0), message.Word(1));
    AppUiParamCommand(message.Word(0), message.Word(1));
}

void OnLaneDeparture(const IPCMessage& message) {
    Log(kLogInfo, message);
    if (message.Word() == kLaneLeft)
        AppUiCommand(APP_MSG_ID_UI_LDWS_LEFT);
    else if (message.Word() == kLaneRight)
        AppUiCommand(APP_MSG_ID_UI_LDWS_RIGHT);
}

void OnTrafficLight(const IPCMessage& message) {
    Log(kLogInfo, message);
    if (message.Word() == kSignalGreen)
        AppUiCommand(APP_MSG_ID_UI_SIGNAL);
}

void OnAdasUpdate(const IPCMessage& message) {
    Log(kLogTrace, message);
    const DashHubInfo info = AppGetDashHubInfo();
    if (info.recordStatus == RECORD_STATUS_RECORDING && info.recordMode == RECORD_MODE_DRIVE)
        AppAdasParam2Command(APP_MSG_ID_ADAS_ENCODING_UPDATE, message.Word(0), message.Word(1));
}

void OnAdasDecoding(const IPCMessage& message, AppMsgId id) {
    Log(kLogTrace, message);
    AppAdasCommand(id);
}

void PassViewControl(const IPCMessage& message, IpcId command) {
    AppRecordFishEyeControlCommand(command, Overlay(FishEyeMoveControl{}, message.Payload()));
}

void OnViewMove(const IPCMessage& message, IpcId command) {
    AppDebug(kLogDetail, "app ipc msg : IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_CONTROL\n");
    PassViewControl(message, command);
}

void OnAdasViewSave(const IPCMessage& message) {
    Log(kLogDetail, message);
    const FishEyeView view = Overlay(FishEyeInfo{}, message.Payload()).view[kFishEyeAdasView];
    AppDebug(kLogInfo, "!!!!! pan(%d), title(%d) !!!!!\n", view.pan, view.tilt);
    SetFisheyeAdas(view.pan, view.tilt);
    AppGuiParam2Command(IPC_MSG_ID_DASHVIEW_FISHEYE_ADAS_SAVE, view.pan, view.tilt);
}

}  // namespace

void AppIpcReceive(const IPCMessage& message) {
    if (const auto route = FindIpcRoute(message))
        return Follow(*route, message);
    if (IsIpcRequest(message.id))
        return Relay(message);

    switch (message.id) {
    case IPC_MSG_ID_DASHHUB_MSGPROBE: return OnTestMessage(message);
    case IPC_MSG_ID_DASHHUB_VIRTUAL_KEY: return OnVirtualKey(message);
    case IPC_MSG_ID_DASHHUB_ADAS_LDWS: return OnLaneDeparture(message);
    case IPC_MSG_ID_DASHHUB_ADAS_SIGNAL: return OnTrafficLight(message);
    case IPC_MSG_ID_DASHHUB_ENCODING_ADAS_UPDATE: return OnAdasUpdate(message);
    case IPC_MSG_ID_DASHHUB_DECODING_ADAS_START: return OnAdasDecoding(message, APP_MSG_ID_ADAS_DECODING_START);
    case IPC_MSG_ID_DASHHUB_DECODING_ADAS_STOP: return OnAdasDecoding(message, APP_MSG_ID_ADAS_DECODING_STOP);
    case IPC_MSG_ID_DASHHUB_360_MODE_CHANGE:
        return PassViewControl(message, IPC_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_CHANGE);
    case IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_CONTROL:
        return OnViewMove(message, IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL);
    case IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_CONTROL_END:
        return OnViewMove(message, IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_END);
    case IPC_MSG_ID_DASHHUB_FISHEYE_ADAS_SAVE: return OnAdasViewSave(message);
    case IPC_MSG_ID_DASHHUB_ENCODING_FILE_OPEN_ERROR:
    case IPC_MSG_ID_DASHHUB_CAT_M1_REGISTER_REQUEST:
    case IPC_MSG_ID_DASHHUB_SETUPHELPER_REGISTER_REQUEST:
    case IPC_MSG_ID_DASHHUB_SETUPHELPER_INIT:
    case IPC_MSG_ID_DASHHUB_GUI_TOUCH: return;
    default: return AppDebug(kLogError, "app ipc msg : Unknown msg - %d\n", message.id);
    }
}

void AppIpcStart() {
    if (g_pump.Start("IPC App", IPC_MSG_TYPE_DASHHUB, AppIpcReceive,
                     [] { AppDebug(kLogInfo, "run IPC App Thread\n"); }))
        AppDebug(kLogInfo, "IPC App Interface - create ok : pid - %d, tid - %ld\n", 0, g_pump.Handle());
    else
        AppDebug(kLogError, "IPC App Interface - create error:%d(%s)\n", errno, ErrorText());
}

void AppIpcStop() {
    g_pump.Stop();
    AppDebug(kLogInfo, "stop IPC App Thread\n");
    AppDebug(kLogInfo, "IPC App Destroy\n");
}
