#include "controller/src/ipc_requests.h"

#include "controller/src/devices.h"
#include "controller/src/ipc_routes.h"
#include "controller/src/ipc_thread.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/utilities.h"
#include "platform/os/clock.h"

namespace {

std::string g_strPrevFileName;

void HandleNow(AppMsgId id, MemBlock data = {}) {
    AppDispatch({.type = APP_MSG_TYPE_UI, .id = id, .data = std::move(data)});
}

void TakeStatus(const IPCMessage& message) { dashCaptureInfo = Overlay(dashCaptureInfo, message.Payload()); }

// The files of one recording differ only in their last characters: "_1.avi", "_2.avi".
bool AppIsSameFileWithPrevFile(const std::string& name) {
    if (name.empty() || g_strPrevFileName.empty()) {
        AppDebug(kLogError, "AppIsSameFileWithPrevFile : %s is empty. so return true.\n",
                 name.empty() ? "strFileName" : "g_strPrevFileName");
        return true;
    }
    AppDebug(kLogInfo, "AppIsSameFileWithPrevFile(%s : %s)\n", g_strPrevFileName.c_str(), name.c_str());
    const auto stem = [](const std::string& file) { return file.substr(0, file.size() - std::strlen("_1.avi")); };
    const bool same = stem(name) == stem(g_strPrevFileName);
    AppDebug(kLogInfo, "AppIsSameFileWithPrevFile : %s video.\n", same ? "Same" : "Different");
    return same;
}

// A parked camera stops when a file is complete, and by then the recorder has begun the next: that stub is deleted.
// After a loss of power or in the heat, the last file is kept however short it is.
void OnFileClosed(const IPCMessage& message, AppMsgId report) {
    const std::string name = message.Text();
    AppDebug(kLogVerbose, "app ipc msg : %s(%s)\n", IpcIdName(message.id), name.c_str());
    if (IsRecorderActive() && AppLowVoltageStop())
        return AppSetStrPrevFile(name);

    if (dashCaptureInfo.recordMode == RECORD_MODE_PARK && dashHubInfo.modeChanging) {
        const int reason = dashCaptureInfo.offReason;
        AppDebug(kLogInfo, "app Ui msg : %s(recordStatus : %d, offReason : %d)\n", IpcIdName(message.id),
                 dashHubInfo.recordStatus, reason);
        if (IsRecorderActive() || reason == OFF_REASON_DC_OUT || reason == OFF_REASON_HIGH_TEMPERATURE)
            AppSetStrPrevFile(name);
        else if (AppIsSameFileWithPrevFile(name))
            return;
        else
            AppRecordUserDataCommand(IPC_MSG_ID_DASHCAPTURE_DELETE_FILE, message.Payload());
    }
    HandleNow(report, bbMemAlloc(name));
}

std::tm TimeIn(const IPCMessage& message) {
    const RecordTm time = Overlay(RecordTm{}, message.Payload());
    return {.tm_sec = std::clamp(time.second, 0, 59),
            .tm_min = std::clamp(time.minute, 0, 59),
            .tm_hour = std::clamp(time.hour, 0, 23),
            .tm_mday = std::clamp(time.day, 1, 31),
            .tm_mon = std::clamp(time.month, 0, 11),
            .tm_year = std::min(time.year, 9999),
            .tm_isdst = -1};
}

// A clock that has lost its time goes on from the newest recording.
void OnLastFileTime(const IPCMessage& message) {
    constexpr std::time_t kLongestFile = 60;
    AppDebug(kLogInfo, "app ipc msg : IPC_MSG_ID_DASHHUB_ENCODING_RTC_UPDATE(RTC reset:%d)\n", drv.rtc->GetRTCReset());
    std::tm time = TimeIn(message);
    AppDebug(kLogInfo, "Last File Time : %s\n", time.tm_year ? DateTimeText(time, " - ").c_str() : "NONE. Empty SD");
    if (!drv.rtc->GetRTCReset())
        return;
    if (!IsPlausibleTime(time))
        return LogImplausibleTime("Encoder detect latest time", time);

    time = board::LocalTime(std::mktime(&time) + kLongestFile);
    AppDebug(kLogInfo, "New Adjust Time : %s\n", DateTimeText(time, " - ").c_str());
    AppSetClock(time);
}

void OnFileData(const IPCMessage& message) {
    const FileDataRecord& room = app.fileData = Overlay(app.fileData, message.Payload());
    AppDebug(kLogDetail, "app ipc msg : IPC_MSG_ID_DASHHUB_ENCODING_ALL_FILE_DATA(%d)(%d)(%d)(%d)\n", room.drive,
             room.park, room.event, room.manual);
    HandleNow(APP_MSG_ID_UI_ENCODING_ALL_FILE_DATA);
}

void OnOverwritePopup(const IPCMessage& message) {
    app.eventHold = message.id == IPC_MSG_ID_DASHHUB_OVERWRITE_POPUP_VIEW_ON;
    if (app.eventHold)
        drv.key->Disable();
    else
        drv.key->Enable();
}

void OnQuickStop(const IPCMessage&) {
    AppDebug(kLogDetail, "gui Ui msg : IPC_MSG_ID_DASHHUB_QUICK_STOP_RECORD(recordMode:%d, recordStatus:%d)\n",
             dashHubInfo.recordMode, dashHubInfo.recordStatus);
    if (!IsPark())
        return;
    AppGuiNotification(GUI_NOTIFICATION_PARK_OFF);
    if (IsRecorderActive())
        AppRecordStop({STOP_TYPE_SLEEP});
    else
        board::Sleep(2s);
}

void OnViewPoint(const IPCMessage& message) {
    drv.key->Disable();
    fishEyeInfo = Overlay(fishEyeInfo, message.Payload());
    HandleNow(APP_MSG_ID_UI_FISHEYE_MOVE_POINT_SAVE);
}

struct Request {
    IpcId id;
    int logLevel;
    void (*handle)(const IPCMessage&);
};

constexpr Request kRequests[] = {
    {IPC_MSG_ID_DASHHUB_ENCODING_UPDATE, kLogDetail, TakeStatus},
    {IPC_MSG_ID_DASHHUB_ENCODING_INF_REC_DONE, kOwnLine,
     [](const IPCMessage& message) { OnFileClosed(message, APP_MSG_ID_UI_ENCODING_INF_REC_DONE); }},
    {IPC_MSG_ID_DASHHUB_ENCODING_PARK_TIMELAPSE_STOPPED, kOwnLine,
     [](const IPCMessage& message) { OnFileClosed(message, APP_MSG_ID_UI_ENCODING_PARK_TIMELAPSE_STOPPED); }},
    {IPC_MSG_ID_DASHHUB_ENCODING_RTC_UPDATE, kOwnLine, OnLastFileTime},
    {IPC_MSG_ID_DASHHUB_ENCODING_ALL_FILE_DATA, kOwnLine, OnFileData},
    {IPC_MSG_ID_DASHHUB_OVERWRITE_POPUP_VIEW_ON, kLogDetail, OnOverwritePopup},
    {IPC_MSG_ID_DASHHUB_OVERWRITE_POPUP_VIEW_OFF, kLogDetail, OnOverwritePopup},
    {IPC_MSG_ID_DASHHUB_OVERWRITE_SET_PARK_OFF, kLogDetail, [](const IPCMessage&) { app.parkOffSleep = true; }},
    {IPC_MSG_ID_DASHHUB_QUICK_STOP_RECORD, kOwnLine, OnQuickStop},
    {IPC_MSG_ID_DASHHUB_BACKDOOR_ENTER, kLogInfo, [](const IPCMessage&) { dashHubInfo.backdoorEnter = 1; }},
    {IPC_MSG_ID_DASHHUB_BACKDOOR_EXIT, kLogInfo, [](const IPCMessage&) { dashHubInfo.backdoorEnter = 0; }},
    {IPC_MSG_ID_DASHHUB_360_MODE_UPDATE, kLogDetail,
     [](const IPCMessage&) { AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_UPDATE); }},
    {IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_POINT_SAVE, kLogDetail, OnViewPoint},
};

void OnRelayed(const SystemMessage& relayed) {
    const IPCMessage message = IPCMessage::Make(IPC_MSG_TYPE_DASHHUB, relayed.param, Bytes(relayed.data));
    if (const auto request = std::ranges::find(kRequests, message.id, &Request::id); request != std::end(kRequests)) {
        if (request->logLevel != kOwnLine)
            AppDebug(request->logLevel, "app ipc msg : %s\n", IpcIdName(message.id));
        request->handle(message);
    } else if (const auto route = FindIpcRoute(message); route && route->payload == IpcPayload::Status) {
        TakeStatus(message);
        HandleNow(route->to);
    }
}

}  // namespace

bool IsIpcRequest(int id) { return std::ranges::count(kRequests, id, &Request::id) > 0; }

void AppSetStrPrevFile(const std::string& name) {
    if (name.empty())
        return AppDebug(kLogError, "AppSetStrPrevFile : Empty file name.\n");
    if (!name.ends_with(".avi"))
        return AppDebug(kLogInfo, "AppSetStrPrevFile : Ignore file.(%s)\n", name.c_str());
    g_strPrevFileName = name;
    AppDebug(kLogInfo, "AppSetStrPrevFile(%s)\n", name.c_str());
}

void AppClearPrevFile() { g_strPrevFileName.clear(); }

Handlers IpcRequestHandlers() { return {{{APP_MSG_ID_UI_IPC_RELAY, OnRelayed, kOwnLine}}}; }
