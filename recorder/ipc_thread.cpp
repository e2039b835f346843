#include "recorder/ipc_thread.h"

#include "common/product.h"
#include "common/text.h"
#include "platform/os/pump.h"
#include "recorder/auto_test.h"
#include "recorder/messages.h"
#include "recorder/reports.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/isp.h"
#include "recorder/vvr/recording.h"

namespace {

IpcPump g_pump;

constexpr int kUnlogged = INT32_MAX;
constexpr int kDumpNameMax = 32;

enum class Payload {
    None,
    Block,         // becomes the pending block
    StartBlock,    // the same, stamped with the recorder's version
    CurrentBlock,  // takes effect at once
};

// A request that is only passed on to the record thread.
struct Request {
    IpcId id;
    RecordMsgId posts;
    int logLevel;
    Payload payload = Payload::None;
};

constexpr Request kRequests[] = {
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_START, kLogVerbose, Payload::StartBlock},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOP, kLogDetail},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_SLEEP_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_SLEEP_STOP, kLogDetail},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_START, kLogDetail,
     Payload::StartBlock},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_START, kLogDetail,
     Payload::StartBlock},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_INF_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_INF_START, kLogDetail,
     Payload::StartBlock},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_POWEROFF_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_POWEROFF_STOP, kLogDetail},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_RESTART, RECORD_MSG_ID_DASHCAPTURE_ENCODING_RESTART, kLogDetail},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_START, kLogVerbose,
     Payload::StartBlock},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_TO_DRIVE, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_TO_DRIVE, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_TO_PARK, RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_TO_PARK, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RESTART, RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RESTART, kLogVerbose,
     Payload::Block},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_RESTART, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_RESTART, kLogVerbose,
     Payload::Block},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_CLOCK_UP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_CLOCK_UP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_CLOCK_DOWN, RECORD_MSG_ID_DASHCAPTURE_ENCODING_CLOCK_DOWN, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_TIMELAPSE_LOOP_RECORDING_STOP,
     RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_TIMELAPSE_LOOP_RECORDING_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RECORD_TO_READY, RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RECORD_TO_READY,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_READY_TO_RECORD, RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_READY_TO_RECORD,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_MOTION_RECORD_TO_READY, RECORD_MSG_ID_DASHCAPTURE_ENCODING_MOTION_RECORD_TO_READY,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_MOTION_READY_TO_RECORD, RECORD_MSG_ID_DASHCAPTURE_ENCODING_MOTION_READY_TO_RECORD,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_TIMELAPSE_RECORD_TO_READY,
     RECORD_MSG_ID_DASHCAPTURE_ENCODING_TIMELAPSE_RECORD_TO_READY, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_TIMELAPSE_READY_TO_RECORD,
     RECORD_MSG_ID_DASHCAPTURE_ENCODING_TIMELAPSE_READY_TO_RECORD, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_NO_ENCODING_LIVE_START, RECORD_MSG_ID_DASHCAPTURE_NO_ENCODING_LIVE_START, kLogVerbose,
     Payload::Block},
    {IPC_MSG_ID_DASHCAPTURE_NO_ENCODING_LIVE_STOP, RECORD_MSG_ID_DASHCAPTURE_NO_ENCODING_LIVE_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_MANUAL, RECORD_MSG_ID_DASHCAPTURE_ENCODING_MANUAL, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_MOTION, RECORD_MSG_ID_DASHCAPTURE_ENCODING_MOTION, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_SNAPSHOT, RECORD_MSG_ID_DASHCAPTURE_ENCODING_SNAPSHOT, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_GSENSOR, RECORD_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_GSENSOR,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_MANUAL, RECORD_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_MANUAL,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_EVENT_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_EVENT_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PARKEVTAI, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARKEVTAI, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_STOP,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START,
     kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PREVIEW_ON, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PREVIEW_ON, kUnlogged},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_PREVIEW_OFF, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PREVIEW_OFF, kUnlogged},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LDWS_SCALE, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_SCALE, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_SCALE, RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_SCALE, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LDWS_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_START, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_LDWS_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_START, RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_START, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_ENCODING_ADAS_STOP, RECORD_MSG_ID_DASHCAPTURE_ENCODING_ADAS_STOP, kLogVerbose},
    {IPC_MSG_ID_DASHCAPTURE_FILEMAN_FIXED_FILE_PRODUCE, RECORD_MSG_ID_DASHCAPTURE_FILEMAN_FIXED_FILE_PRODUCE, kLogInfo,
     Payload::Block},
    {IPC_MSG_ID_DASHCAPTURE_ADAS_FRONT_REGION, RECORD_MSG_ID_DASHCAPTURE_ADAS_FRONT_REGION, kLogDetail,
     Payload::CurrentBlock},
    {IPC_MSG_ID_DASHCAPTURE_ADAS_REAR_REGION, RECORD_MSG_ID_DASHCAPTURE_ADAS_REAR_REGION, kLogDetail,
     Payload::CurrentBlock},
    {IPC_MSG_ID_DASHCAPTURE_ENTER_SLEEP, RECORD_MSG_ID_DASHCAPTURE_ENTER_SLEEP, kLogInfo},
    {IPC_MSG_ID_DASHCAPTURE_EXIT_SLEEP, RECORD_MSG_ID_DASHCAPTURE_EXIT_SLEEP, kLogInfo},
    {IPC_MSG_ID_DASHCAPTURE_RECODING_SAVE_STOP, RECORD_MSG_ID_DASHCAPTRE_RECORDING_SAVE_STOP, kLogInfo},
    {IPC_MSG_ID_DASHCAPTURE_RECODING_SAVE_START, RECORD_MSG_ID_DASHCAPTRE_RECORDING_SAVE_START, kLogInfo},
    {IPC_MSG_ID_DASHCAPTURE_LCD_ROTATE, RECORD_MSG_ID_DASHCAPTURE_LCD_ROTATE, kLogDetail},
};

// A short payload leaves the rest of the record as it was.
template <Record T>
T Overlaid(T record, const IPCMessage& message) {
    const Bytes payload = message.Payload();
    std::copy_n(payload.begin(), std::min(payload.size(), sizeof record), reinterpret_cast<std::byte*>(&record));
    return record;
}

// Service staff know the later messages by another prefix.
const char* PrefixOf(int32_t id) {
    const bool later = id >= IPC_MSG_ID_DASHCAPTURE_ENCODING_FILE_REMOVE ||
                       id == IPC_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_CHANGE ||
                       id == IPC_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_UPDATE;
    return later && id != IPC_MSG_ID_DASHCAPTURE_TIMER ? "Record ipc msg : " : "ipc msg : ";
}

void LogRequest(int level, int32_t id, const std::string& detail = "") {
    RecordLog(level, "%s%s%s\n", PrefixOf(id), IpcIdName(id), detail.c_str());
}

void PassOn(const Request& request, const IPCMessage& message) {
    LogRequest(request.logLevel, message.id);
    if (request.payload == Payload::CurrentBlock)
        RecordAdoptInfo(Overlaid(RecordInfo(), message));
    else if (request.payload != Payload::None)
        g_recorder.pendingInfo.With([&](DashCaptureInfo& pending) {
            pending = Overlaid(pending, message);
            if (request.payload == Payload::StartBlock)
                pending.version = kProgramVersion;
        });
    RecordMessage(request.posts);
}

void OnParkSaveStart() {
    RecordLog(kLogVerbose, "ipc msg : IPC_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_TO_PARK_SAVE_START\n");
    RecordMessage(RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_SAVE_START);
}

void OnImpact(bool rearCollision) {
    LogRequest(kLogVerbose, IPC_MSG_ID_DASHCAPTURE_ENCODING_GSENSOR);
    const int rearNum = RecordInfo().rearStatus.rearNum;
    g_recorder.rearCollisionCount = rearCollision && rearNum > 0 ? rearNum + 1 : 0;
    RecordMessage(RECORD_MSG_ID_DASHCAPTURE_ENCODING_GSENSOR);
}

void OnPipChange(const IPCMessage& message, RecordMsgId posts) {
    const DashCaptureInfo block = Overlaid(RecordInfo(), message);
    LogRequest(kLogVerbose, message.id, Format("(pipType:%d,pipPosition:%d)", block.pipType, block.pipPosition));
    g_recorder.pendingInfo.With([&](DashCaptureInfo& pending) { CopyPipLayout(block, pending); });
    RecordMessage(posts);
}

void OnAudioEncoderSet(const IPCMessage& message) {
    const DashCaptureInfo block = Overlaid(RecordInfo(), message);
    LogRequest(kLogVerbose, message.id, Format("(volume:%d,mute:%d)", block.micVolume, block.micMute));
    g_recorder.pendingInfo.With([&](DashCaptureInfo& pending) {
        pending.micVolume = block.micVolume;
        pending.micMute = block.micMute;
    });
    RecordMessage(RECORD_MSG_ID_DASHCAPTURE_ENCODING_AUDIO_ENCODER_SET);
}

void OnOffReason(const IPCMessage& message) {
    const uint8_t reason = Overlaid(RecordInfo(), message).offReason;
    LogRequest(kLogVerbose, message.id, Format("(reason:%d)", reason));
    for (auto* block : {&g_recorder.pendingInfo, &g_recorder.info})
        block->With([&](DashCaptureInfo& info) { info.offReason = reason; });
}

void OnFishEyeCommand(const IPCMessage& message, RecordMsgId posts) {
    if (message.size > 0)
        RecordFishEyeMoveControlCommand(posts, Overlaid(FishEyeMoveControl{}, message));
}

void OnFileRemove(const IPCMessage& message) {
    const FileRemoveCommand command = Overlaid(FileRemoveCommand{}, message);
    LogRequest(kLogInfo, message.id, ":" + command.path.str());
    RecordFileRemoveCommand(RECORD_MSG_ID_DASHCAPTURE_ENCODING_FILE_REMOVE, command);
}

void PutUserData(const UserDataRecord& record) {
    if (!RecordInfo().userDataEnable)
        return RecordLog(kLogTrace, "User Data received. but it's disable.\n");
    g_recorder.userData.Store(record);
    RECORD_VVR_PutUserData(record);
}

void OnTimer(int id) {
    switch (id) {
    case RECORD_TIMER_ID_USER_DATA: return PutUserData({});
    case RECORD_TIMER_ID_ALIVE: return RecordSendAlive();
    case RECORD_TIMER_ID_TEST_START_STOP: return RecordMessage(RECORD_MSG_ID_DASHCAPTURE_TEST_START_STOP);
    case RECORD_TIMER_ID_TEST_EVENT: return RecordMessage(RECORD_MSG_ID_DASHCAPTURE_TEST_EVENT);
    case RECORD_TIMER_ID_TEST_DRIVE_PARK: return RecordMessage(RECORD_MSG_ID_DASHCAPTURE_TEST_DRIVE_PARK);
    case RECORD_TIMER_ID_RUN_CHECK: return RecordAliveReport();
    default: return RecordLog(kLogError, "Record ipc TIMER event : Not used TIMER event - %d\n", id);
    }
}

void RecordDumpAudioCallback(const std::string& path) {
    RecordLog(kLogInfo, YELLOW "RecordDumpAudioCallback (done: %s)" PLAIN "\n", path.c_str());
}

void OnAudioDump(const IPCMessage& message) {
    LogRequest(kLogVerbose, message.id);
    if (message.size > kDumpNameMax)
        return RecordLog(kLogError, "IPC_MSG_ID_DASHCAPTURE_TEST_AUDIO_DUMP: %d is wrong???\n", message.size);
    LogRequest(kLogInfo, message.id, " [" + message.Text() + "]");
    RECORD_VVR_PeekAudio(message.Text(), RecordDumpAudioCallback);
}

void IPCRecordInterfaceThread(const IPCMessage& message) {
    if (const Request* request = std::ranges::find(kRequests, message.id, &Request::id); request != std::end(kRequests))
        return PassOn(*request, message);

    switch (message.id) {
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_SAVE_START: return OnParkSaveStart();
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_GSENSOR: return OnImpact(false);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_RCWS: return OnImpact(true);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_PIP_TYPE_CHANGE:
        return OnPipChange(message, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PIP_TYPE_CHANGE);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_PIP_POSITION_CHANGE:
        return OnPipChange(message, RECORD_MSG_ID_DASHCAPTURE_ENCODING_PIP_POSITION_CHANGE);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_AUDIO_ENCODER_SET: return OnAudioEncoderSet(message);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_OFFREASON_UPDATE: return OnOffReason(message);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_FILE_REMOVE: return OnFileRemove(message);
    case IPC_MSG_ID_DASHCAPTURE_TEST_REC_CHANGE: return StartRecordTest(RecordTestConfig::Parse(message.Payload()));
    case IPC_MSG_ID_DASHCAPTURE_TEST_AUDIO_DUMP: return OnAudioDump(message);
    case IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL:
        return OnFishEyeCommand(message, RECORD_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL);
    case IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_END:
    case IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_SAVE:
        return OnFishEyeCommand(message, RECORD_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_END);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_CHANGE:
        LogRequest(kLogDetail, message.id, Format("(%d)", message.size));
        return OnFishEyeCommand(message, RECORD_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_CHANGE);
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_UPDATE:
        LogRequest(kLogDetail, message.id);
        return RecordSendFishEyeInfo(IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_POINT_SAVE);
    case IPC_MSG_ID_DASHCAPTURE_FISHEYE_SETTING:
        LogRequest(kLogDetail, message.id);
        return g_recorder.fishEye.With([&](FishEyeInfo& info) { info = Overlaid(info, message); });
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_USERDATA_UPDATE:
        LogRequest(kLogTrace, message.id, Format("(%d)", message.size));
        return PutUserData(Overlaid(g_recorder.userData.Load(), message));
    case IPC_MSG_ID_DASHCAPTURE_ENCODING_ISP_UPDATED:
        LogRequest(kLogVerbose, message.id);
        return RECORD_VVR_IspUpdate();
    case IPC_MSG_ID_DASHCAPTURE_TIMER: LogRequest(kLogTrace, message.id); return OnTimer(message.Word());
    case IPC_MSG_ID_DASHCAPTURE_DELETE_FILE:
        LogRequest(kLogInfo, message.id, "(" + message.Text() + ")");
        return RECORD_VVR_RecRemoveSimple(message.Text());
    case IPC_MSG_ID_DASHCAPTURE_REQUEST_FILE_DATA:
        LogRequest(kLogInfo, message.id);
        return RECORD_VVR_FileMan_SendFileData();
    default: return RecordLog(kLogError, "Record ipc msg : Unknown msg : %d\n", message.id);
    }
}

bool g_started = false;

}  // namespace

void StartIpcThread() {
    g_started = g_pump.Start("IPCRecord", IPC_MSG_TYPE_DASHCAPTURE, IPCRecordInterfaceThread,
                             [] { RecordLog(kLogInfo, "run IPC Record Thread\n"); });
    if (!g_started)
        RecordLog(kLogError, "IPCRecordInterfaceThread - create error:%d(%s)\n", errno, ErrorText());
}

void StopIpcThread() {
    if (!std::exchange(g_started, false))
        return;
    g_pump.Stop();
    RecordLog(kLogInfo, "stop IPC Record Thread\n");
    RecordLog(kLogInfo, "IPC Record Destroy\n");
}
