#include "recorder/record_thread.h"

#include "common/text.h"
#include "platform/os/pump.h"
#include "recorder/adas_control.h"
#include "recorder/control.h"
#include "recorder/dump.h"
#include "recorder/events.h"
#include "recorder/fisheye_control.h"
#include "recorder/reports.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/display.h"
#include "recorder/vvr/media.h"
#include "recorder/vvr/recording.h"

namespace {

constexpr board::Duration kRestartPause = 1s;

SystemPump g_pump;
bool g_started = false;
std::atomic<bool> g_givenUp = false;

void LogMessage(int level, int32_t id, const std::string& detail = "") {
    RecordLog(level, "record msg : %s%s\n", RecordMsgName(id), detail.c_str());
}

std::string TimelapseText(const DashCaptureInfo& info) {
    return Format("timelapseDrive:%d,timelapsePark:%d", info.timelapse.timelapseDrive, info.timelapse.timelapsePark);
}

std::string ModesText(const DashCaptureInfo& info) {
    return Format("recordMode:%d,realParkMode:%d,%s", info.recordMode, info.realParkMode, TimelapseText(info).c_str());
}

// What is running was named by the old block, and is closed by it.
DashCaptureInfo AdoptPendingInfo() {
    if (RecordIsRecording())
        RecordStop(StopKind::Final);
    RecordAdoptInfo(g_recorder.pendingInfo.Load());
    return RecordInfo();
}

void OnStart(int32_t id, IpcId report) {
    const DashCaptureInfo info = AdoptPendingInfo();
    LogMessage(kLogInfo, RECORD_MSG_ID_DASHCAPTURE_ENCODING_START,
               Format("(%s,returnMute:%d)", ModesText(info).c_str(), info.returnMute));
    RecordLogRearInfo(kLogInfo);
    RecordDumpInfo();
    const bool continuous = id == RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_INF_START;
    if (!RecordStartOnCard(continuous ? StartType::ParkContinuous : StartTypeOfMode()))
        return;
    if (info.returnMute == kStartAfterError) {
        g_recorder.info.With([](DashCaptureInfo& current) { current.returnMute = 0; });
        report = IPC_MSG_ID_DASHHUB_ENCODING_ERROR_RESTARTED;
    }
    RecordSendInfo(report);
}

void OnStop(int32_t id) {
    const DashCaptureInfo info = RecordInfo();
    LogMessage(kLogInfo, id, Format("(recordMode:%d,%s)", info.recordMode, TimelapseText(info).c_str()));
    RecordStop(StopKind::Final);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_STOPPED);
}

void OnSleepStop() {
    RecordStop(StopKind::Pause);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_STOPPED);
}

void OnPowerOffStop(int32_t id) {
    RecordLog(kLogError, YELLOW "record recv : %s" PLAIN "\n", RecordMsgName(id));
    RecordPowerOffStop();
    RecordGiveUp();
}

void OnRestart(int32_t id) {
    LogMessage(kLogInfo, id, "(" + ModesText(RecordInfo()) + ")");
    RecordStop(StopKind::ForRestart);
    if (RecordStartAgain(StartTypeOfMode()))
        RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_RESTARTED);
}

void OnRestartWithNewBlock(int32_t id, IpcId report) {
    LogMessage(kLogInfo, id, " stop(" + ModesText(RecordInfo()) + ")");
    RecordStop(StopKind::ForRestart);
    if (g_recorder.ending.WaitFor(kRestartPause))
        return;
    const DashCaptureInfo info = AdoptPendingInfo();
    RecordLogRearInfo(kLogInfo);
    LogMessage(kLogInfo, id, " start(" + ModesText(info) + ")");
    RECORD_VVR_ChannelInit(info.rearStatus);
    if (RecordStartAgain(StartTypeOfMode()))
        RecordSendInfo(report);
}

void OnLiveStart(int32_t id) {
    LogMessage(kLogInfo, id);
    AdoptPendingInfo();
    RecordDumpInfo();
    RecordLogRearInfo(kLogInfo);
    if (const int card = RecordEncoderInit(RECORD_MODE_DRIVE).result; card > 0)
        RecordLog(kLogError, "Live Start Encoder Error. SD%d need format.\n", card);
    if (LiveOn())
        RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_LIVE_STARTED);
}

void OnLiveStartWithoutCard() {
    AdoptPendingInfo();
    RecordEngineInit();
    RecordSetMode(RECORD_MODE_DRIVE);
    if (LiveOn())
        RecordSendInfo(IPC_MSG_ID_DASHHUB_NO_ENCODING_LIVE_STARTED);
}

void OnLiveStop(int32_t id) {
    LogMessage(kLogInfo, id);
    LiveOff();
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_LIVE_STOPPED);
}

void OnModeSwitch(int32_t id, RecordMode mode, IpcId report) {
    LogMessage(kLogInfo, id, "(" + TimelapseText(RecordInfo()) + ")");
    RecordSwitchMode(mode);
    RecordSendInfo(report);
}

void OnParkSaveStart(int32_t id) {
    const DashCaptureInfo info = RecordInfo();
    LogMessage(kLogInfo, id, "(" + TimelapseText(info) + ")");
    if (IsTimelapsePark(info))
        RECORD_VVR_SetSeamless(true);
}

void OnSeamless(int32_t id, bool seamless) {
    LogMessage(kLogError, id);
    RECORD_VVR_SetSeamless(seamless);
}

void OnPipChange(int32_t id) {
    const DashCaptureInfo pending = g_recorder.pendingInfo.Load();
    g_recorder.info.With([&](DashCaptureInfo& info) { CopyPipLayout(pending, info); });
    LogMessage(kLogInfo, id, Format("(pipType:%d,pipPosition:%d)", pending.pipType, pending.pipPosition));
    RecordSetDisplay();
}

void OnAudioEncoderSet(int32_t id) {
    const DashCaptureInfo pending = g_recorder.pendingInfo.Load();
    LogMessage(kLogDetail, id, Format("(volume:%d,mute:%d)", pending.micVolume, pending.micMute));
    RecordSetAudioEncoder(pending.micVolume, pending.micMute);
}

void OnHighPriorityEvent(int32_t id, EventStatus kind) {
    LogMessage(kLogDetail, id, Format("(%d)", RecordInfo().eventStatus));
    RecordHighPriorityEventStart(kind);
}

void OnFileRemove(const SystemMessage& message) {
    if (const auto command = message.As<FileRemoveCommand>()) {
        LogMessage(kLogDetail, message.id, ":" + command->path.str());
        RECORD_VVR_RecRemove(*command);
        RECORD_VVR_FileMan_SendFileData();
    }
}

// The card has been formatted. No file may be open meanwhile, or the new file manager would take it for a damaged one.
void OnFixedFileProduce() {
    RecordStopIfPaused();
    AdoptPendingInfo();
    RECORD_VVR_FileMan_DeInit();
    RECORD_VVR_SD_Init(RECORD_TYPE_DRIVE);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_FILEMAN_FIXED_FILE_PRODUCE_DONE);
}

void LogTest(const std::string& title) { RecordLog.Framed(kLogInfo, '+', std::ssize(title), "%s", title.c_str()); }

void OnTestStartStop() {
    DashCaptureInfo info = RecordInfo();
    info.recordMode = RECORD_MODE_DRIVE;
    g_recorder.pendingInfo.Store(info);
    LogTest("Auto Start/Stop");
    RecordMessage(RecordIsRecording() ? RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOP
                                      : RECORD_MSG_ID_DASHCAPTURE_ENCODING_START);
}

void OnTestEvent() {
    constexpr EventStatus kEvents[] = {EVENT_STATUS_GSENSOR, EVENT_STATUS_MOTION, EVENT_STATUS_MANUAL};
    constexpr int kSnapshotStep = std::size(kEvents);
    static int step = 0;
    LogTest(Format("Auto Event(%d)", step));
    if (step > kSnapshotStep)
        step = 0;
    if (step == kSnapshotStep)
        RecordSnapshot();
    else
        RecordEventStart(kEvents[step]);
    ++step;
}

void OnTestDrivePark() {
    LogTest("Auto Drive/Park");
    RecordMessage(RecordIsDriveMode() ? RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_TO_PARK
                                      : RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_TO_DRIVE);
}

void WithCommand(const SystemMessage& message, void (*handle)(const FishEyeMoveControl&)) {
    if (const auto command = message.As<FishEyeMoveControl>())
        handle(*command);
}

// The messages whose log line is their name and no more. Those without a case need nothing else.
void DispatchPlain(const SystemMessage& message) {
    LogMessage(kLogDetail, message.id);
    switch (const auto id = static_cast<RecordMsgId>(message.id)) {
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RECORD_TO_READY: return RecordDriveReady();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_READY_TO_RECORD: return RecordDriveResume();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_GSENSOR: return RecordEventStart(EVENT_STATUS_GSENSOR);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_MANUAL: return RecordEventStart(EVENT_STATUS_MANUAL);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_MOTION: return RecordEventStart(EVENT_STATUS_MOTION);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_SNAPSHOT: return RecordSnapshot();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_TIMELAPSE_NEXT_FILE: return RecordTimelapseNextFile();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_EVENT_STOP: return RecordEventStop();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_STOP: return LiveDisplayStop(true);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START: return LiveDisplayStop(false);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_SCALE:
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_SCALE: return RecordSetAdasScale(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_START:
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_STOP:
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_START:
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_STOP:
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_ADAS_STOP: return RecordSetAdasStartStop(id);
    case RECORD_MSG_ID_DASHCAPTURE_ADAS_FRONT_REGION: return RecordAdasMoveRegion(0);
    case RECORD_MSG_ID_DASHCAPTURE_ADAS_REAR_REGION: return RecordAdasMoveRegion(1);
    case RECORD_MSG_ID_DASHCAPTURE_SD_INDEX_FULL: return RecordSendInfo(IPC_MSG_ID_DASHHUB_SD_FILE_INDEX_FULL);
    case RECORD_MSG_ID_DASHCAPTURE_LCD_ROTATE: return RECORD_VVR_SetDisplayReverse();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_360_MODE_CHANGE: return WithCommand(message, RecordFishEyeModeChange);
    case RECORD_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL: return WithCommand(message, RecordFishEyeMoveControl);
    case RECORD_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_END: return WithCommand(message, RecordFishEyeMoveEnd);
    default: return;
    }
}

void RecordThread(const SystemMessage& message) {
    switch (const int32_t id = message.id) {
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_START: return OnStart(id, IPC_MSG_ID_DASHHUB_ENCODING_STARTED);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_START: return OnStart(id, IPC_MSG_ID_DASHHUB_ENCODING_DRIVE_STARTED);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_START: return OnStart(id, IPC_MSG_ID_DASHHUB_ENCODING_PARK_STARTED);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_INF_START:
        return OnStart(id, IPC_MSG_ID_DASHHUB_ENCODING_PARK_STARTED);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOP: return OnStop(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_SLEEP_STOP: return OnSleepStop();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_POWEROFF_STOP: return OnPowerOffStop(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_RESTART: return OnRestart(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_RESTART:
        return OnRestartWithNewBlock(id, IPC_MSG_ID_DASHHUB_ENCODING_DRIVE_RESTARTED);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_RESTART:
        return OnRestartWithNewBlock(id, IPC_MSG_ID_DASHHUB_ENCODING_PARK_RESTARTED);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_START: return OnLiveStart(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_LIVE_STOP: return OnLiveStop(id);
    case RECORD_MSG_ID_DASHCAPTURE_NO_ENCODING_LIVE_START: return OnLiveStartWithoutCard();
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_TO_DRIVE:
        return OnModeSwitch(id, RECORD_MODE_DRIVE, IPC_MSG_ID_DASHHUB_ENCODING_PARK_TO_DRIVE_DONE);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_DRIVE_TO_PARK:
        return OnModeSwitch(id, RECORD_MODE_PARK, IPC_MSG_ID_DASHHUB_ENCODING_DRIVE_TO_PARK_DONE);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PARK_SAVE_START: return OnParkSaveStart(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_GSENSOR: return OnHighPriorityEvent(id, EVENT_STATUS_GSENSOR);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_MANUAL: return OnHighPriorityEvent(id, EVENT_STATUS_MANUAL);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PIP_TYPE_CHANGE:
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_PIP_POSITION_CHANGE: return OnPipChange(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_AUDIO_ENCODER_SET: return OnAudioEncoderSet(id);
    case RECORD_MSG_ID_DASHCAPTURE_ENCODING_FILE_REMOVE: return OnFileRemove(message);
    case RECORD_MSG_ID_DASHCAPTURE_FILEMAN_FIXED_FILE_PRODUCE: return OnFixedFileProduce();
    case RECORD_MSG_ID_DASHCAPTURE_TEST_START_STOP: return OnTestStartStop();
    case RECORD_MSG_ID_DASHCAPTURE_TEST_EVENT: return OnTestEvent();
    case RECORD_MSG_ID_DASHCAPTURE_TEST_DRIVE_PARK: return OnTestDrivePark();
    case RECORD_MSG_ID_DASHCAPTURE_ENTER_SLEEP: return LogMessage(kLogError, id);
    case RECORD_MSG_ID_DASHCAPTURE_EXIT_SLEEP: return OnSeamless(id, true);
    case RECORD_MSG_ID_DASHCAPTRE_RECORDING_SAVE_STOP: return OnSeamless(id, false);
    case RECORD_MSG_ID_DASHCAPTRE_RECORDING_SAVE_START:
        return RecordInfo().lowVoltageStop ? OnSeamless(id, true) : LogMessage(kLogError, id);
    default:
        if (id < RECORD_MSG_ID_DASHCAPTURE_ENCODING_START || id > RECORD_MSG_ID_DASHCAPTURE_ADAS_REAR_REGION)
            return RecordLog(kLogError, "Ui msg : Unknown msg : %d\n", id);
        return DispatchPlain(message);
    }
}

}  // namespace

void StartRecordThread() {
    if (g_givenUp)
        return;
    g_started = g_pump.Start("RecordThread", RECORD_MSG_TYPE_RECORD, RecordThread);
    if (g_started)
        RecordLog(kLogInfo, "run Record Ui Thread\n");
    else
        RecordLog(kLogError, "RecordThread - create error:%d(%s)\n", errno, ErrorText());
}

void StopRecordThread() {
    if (!std::exchange(g_started, false))
        return;
    g_pump.Stop();
    RecordLog(kLogInfo, "stop Record Ui Thread\n");
    RecordLog(kLogInfo, "RecordDestroy\n");
}

void RecordGiveUp() {
    g_givenUp = true;
    g_pump.RequestStop();
    RecordSystemMessageParam(RECORD_MSG_ID_SYSTEM_EXIT, IPC_MSG_ID_DASHHUB_ENCODING_STOPPED);
}

bool RecordHasGivenUp() { return g_givenUp; }
