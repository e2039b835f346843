#include "recorder/events.h"

#include "common/record_file_name.h"
#include "platform/os/clock.h"
#include "recorder/messages.h"
#include "recorder/reports.h"
#include "recorder/vvr/recording.h"

namespace {

struct EventKind {
    const char* name;
    const char* capitals;
    const char* fileName;  // what the lines about its files call it
    const char* statusName;
    IpcId started, stopped;
};

constexpr EventKind kGsensor = {"Gsensor",
                                "GSENSOR",
                                "GSensor",
                                "gsensor",
                                IPC_MSG_ID_DASHHUB_ENCODING_GSENSOR_STARTED,
                                IPC_MSG_ID_DASHHUB_ENCODING_GSENSOR_STOPPED};
constexpr EventKind kMotion = {"Motion",
                               "MOTION",
                               "Motion",
                               "motion",
                               IPC_MSG_ID_DASHHUB_ENCODING_MOTION_STARTED,
                               IPC_MSG_ID_DASHHUB_ENCODING_MOTION_STOPPED};
constexpr EventKind kManual = {"Manual",
                               "MANUAL",
                               "User",
                               "user",
                               IPC_MSG_ID_DASHHUB_ENCODING_MANUAL_STARTED,
                               IPC_MSG_ID_DASHHUB_ENCODING_MANUAL_STOPPED};

const EventKind& KindOf(EventStatus status) {
    return status == EVENT_STATUS_GSENSOR ? kGsensor : status == EVENT_STATUS_MOTION ? kMotion : kManual;
}

// An event whose files are refused ends at once, and must not end before it has begun.
std::mutex g_beginningOrEnding;

void SetEventStatus(EventStatus status) {
    g_recorder.info.With([&](DashCaptureInfo& info) { info.eventStatus = status; });
}

void SetSnapshotStatus(SnapshotStatus status) {
    g_recorder.info.With([&](DashCaptureInfo& info) { info.snapshotStatus = status; });
}

[[gnu::format(printf, 1, 2)]] bool Refuse(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    RecordLog.Print(kLogInfo, format, arguments);
    va_end(arguments);
    return false;
}

bool MayStart(EventStatus kind, bool force) {
    const DashCaptureInfo info = RecordInfo();
    if (info.recordStatus != RECORD_STATUS_RECORDING)
        return Refuse("Event %d Start Error. Recording status is not record.(status:%d)\n", kind, info.recordStatus);
    if (kind == EVENT_STATUS_MOTION && info.recordMode != RECORD_MODE_PARK)
        return Refuse("Event Motion Start Error. Recording status is not park. (mode:%d)\n", info.recordMode);
    if (kind == EVENT_STATUS_MOTION && info.timelapse.timelapsePark)
        return Refuse("Event Motion Start Error. Timelapse don't support motion(%d).\n", info.timelapse.timelapsePark);
    if (!force && info.eventStatus != EVENT_STATUS_NONE)
        return Refuse("Event %s Start Error.(status:%d)\n", KindOf(kind).name, info.eventStatus);
    return true;
}

bool MayOpenNextTimelapseFile(const DashCaptureInfo& info) {
    if (info.recordStatus != RECORD_STATUS_RECORDING)
        return Refuse("Timelapse Next File Error. Recording status is not record.(status:%d)\n", info.recordStatus);
    if (info.recordMode != RECORD_MODE_PARK)
        return Refuse("Timelapse Next File Error. Recording status is not park. (mode:%d)\n", info.recordMode);
    if (!info.timelapse.timelapsePark)
        return Refuse("Timelapse Next File Error. Recording mote is not timelapse. (timelapsePark:%d)\n", 0);
    return true;
}

void ReportClosed(IpcId report, const std::string& name) {
    RecordSendFileName(report, name);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_UPDATE);
}

void CloseEvent(EventStatus kind, FileClose close, const char* prefix, const std::string& name) {
    const std::lock_guard guard(g_beginningOrEnding);
    const EventKind& event = KindOf(kind);
    const EventStatus status = RecordInfo().eventStatus;
    RecordLog(kLogInfo, "%s%s Event File Close(%d, status:%d)\n", prefix, event.fileName, close, status);
    if (status != kind)
        return RecordLog(kLogError,
                         ">>>>> %s%s Event is finished. but event status is not %s. What?(status:%d) <<<<<\n", prefix,
                         event.fileName, event.statusName, status);
    SetEventStatus(EVENT_STATUS_NONE);
    ReportClosed(event.stopped, name);
}

void CloseStill(int channel, const std::string& name) {
    const std::lock_guard guard(g_beginningOrEnding);
    const DashCaptureInfo info = RecordInfo();
    RecordLog(kLogInfo, "User Jpeg File Close(%d, channel:%d, status:%d, snap:%d)\n", FILE_CLOSE_USER_JPEG, channel,
              info.eventStatus, info.snapshotStatus);
    if (info.snapshotStatus != SNAPSHOT_STATUS_RUNNING)
        return RecordLog(
            kLogError, ">>>>> User Jpeg is finished. but jpeg status is not jpeg. What?(status:%d). Check 2Ch. <<<<<\n",
            info.snapshotStatus);
    if (channel != kFrontChannel)
        return RecordLog(kLogError, ">>>>> Rear Cam[%d] User Jpeg is finished\n", channel);
    SetSnapshotStatus(SNAPSHOT_STATUS_NONE);
    ReportClosed(IPC_MSG_ID_DASHHUB_ENCODING_SNAPSHOT_STOPPED, name);
}

void CloseParkFile(const std::string& name) {
    if (!RecordInfo().timelapse.timelapsePark)
        return CloseEvent(EVENT_STATUS_MOTION, FILE_CLOSE_PARK, "", name);
    RecordLog(kLogInfo, "TimeLapse File Close(%d)\n", FILE_CLOSE_PARK);
    ReportClosed(IPC_MSG_ID_DASHHUB_ENCODING_PARK_TIMELAPSE_STOPPED, name);
}

}  // namespace

void RecordEventStart(EventStatus kind, bool force) {
    const std::lock_guard guard(g_beginningOrEnding);
    if (!MayStart(kind, force))
        return;
    const EventKind& event = KindOf(kind);
    RecordLog(kLogInfo, "Event Start - %s\n", event.name);
    if (RECORD_VVR_EventStart(kind) != 0) {
        RecordLog(kLogError, "Event End - (%s) Fail\n", event.capitals);
        return RecordSendFileName(event.stopped, "");
    }
    SetEventStatus(kind);
    RecordSendInfo(event.started);
    RecordLog(kLogInfo, "Event End\n");
}

// The engine ends the running event when it is given the new one.
void RecordHighPriorityEventStart(EventStatus kind) {
    const EventStatus running = RecordInfo().eventStatus;
    if (running == kind)
        return RecordLog(kLogInfo, "%s Event Skip. Event status is %s.\n", KindOf(kind).name, KindOf(kind).name);
    SetEventStatus(EVENT_STATUS_NONE);
    if (running != EVENT_STATUS_NONE)
        RecordLog(kLogInfo, "Stop - %s Event is not finished. %s Event is Stopped.\n", KindOf(running).name,
                  KindOf(running).name);
    RecordEventStart(kind, true);
}

// Its files run to their end, and are not reported.
void RecordEventStop() { SetEventStatus(EVENT_STATUS_NONE); }

void RecordSnapshot() {
    const std::lock_guard guard(g_beginningOrEnding);
    const DashCaptureInfo info = RecordInfo();
    if (info.recordStatus != RECORD_STATUS_RECORDING)
        return RecordLog(kLogInfo, "Snapshot Start Error. Recording status is not record.(status:%d)\n",
                         info.recordStatus);
    RecordLog(kLogInfo, "Snapshot - Start\n");
    SetSnapshotStatus(SNAPSHOT_STATUS_RUNNING);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_SNAPSHOT_STARTED);
    if (const int error = RECORD_VVR_Jpeg_Capture(info.eventStatus)) {
        SetSnapshotStatus(SNAPSHOT_STATUS_NONE);
        RecordLog(kLogError, "Snapshot - RECORD_VVR_Jpeg_Capture(%d) Error\n", error);
    }
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_SNAPSHOT_STOPPED);
    RecordLog(kLogInfo, "Snapshot - End\n");
}

void RecordTimelapseNextFile() {
    if (!MayOpenNextTimelapseFile(RecordInfo()))
        return;
    RecordLog(kLogInfo, "Timelapse Next File\n");
    RECORD_VVR_EventStart(EVENT_STATUS_MOTION);  // which in a time-lapse opens its next file
}

void RecordFileClose(FileClose kind, int channel, const std::string& name) {
    switch (kind) {
    case FILE_CLOSE_INVALID: return RecordLog(kLogInfo, "Invalid File Close(%d)\n", kind);
    case FILE_CLOSE_USER_JPEG: return CloseStill(channel, name);
    case FILE_CLOSE_PARK_GSENSOR: return CloseEvent(EVENT_STATUS_GSENSOR, kind, "Park ", name);
    case FILE_CLOSE_GSENSOR: CloseEvent(EVENT_STATUS_GSENSOR, kind, "", name); break;
    case FILE_CLOSE_USER: CloseEvent(EVENT_STATUS_MANUAL, kind, "", name); break;
    case FILE_CLOSE_PARK: CloseParkFile(name); break;
    case FILE_CLOSE_INFINITE:
        RecordLog(kLogDebug, "Infinite File Close(%d)\n", kind);
        ReportClosed(IPC_MSG_ID_DASHHUB_ENCODING_INF_REC_DONE, name);
        break;
    }
    if (channel == kFrontChannel)
        RecordSendFileData(IPC_MSG_ID_DASHHUB_ENCODING_ALL_FILE_DATA, g_recorder.fileData.Load());
}

// The controller gets at most one request a second, and decides.
void RecordMotionDetected(int channel, int state) {
    if (state == 0)
        return;
    const DashCaptureInfo info = RecordInfo();
    if (info.recordStatus != RECORD_STATUS_RECORDING || info.recordMode != RECORD_MODE_PARK ||
        info.eventStatus != EVENT_STATUS_NONE)
        return RecordLog(kLogTrace, "Some event is not finished. Motion Event Skip - channel:%d, stat:%d\n", channel,
                         state);

    const long now = Clock_GetSystemTime();
    const long last = g_recorder.lastMotionReport.exchange(now);
    if (now == last)
        return RecordLog(kLogTrace, "Motion Detected. Skip.(gen:%ld, curr:%ld)\n", last, now);
    if (now < last)
        return RecordLog(kLogError, "Motion detect interval time is reversed. reset detect time.\n");
    RecordLog(kLogInfo, "\33[1m" YELLOW "Motion Detected - channel:%d, stat:%d(gen:%ld, curr:%ld)\n" PLAIN, channel,
              state, last, now);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_MOTION_REQUEST);
}

void RecordTimelapseNextFileRequest() { RecordMessage(RECORD_MSG_ID_DASHCAPTURE_ENCODING_TIMELAPSE_NEXT_FILE); }

int RecordGetRearCollisionCount() { return g_recorder.rearCollisionCount; }

void RecordDecRearCollisionCount() {
    int count = g_recorder.rearCollisionCount;
    while (count > 0 && !g_recorder.rearCollisionCount.compare_exchange_weak(count, count - 1)) {
    }
}
