#include "recorder/control.h"

#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/timers.h"
#include "recorder/fisheye_control.h"
#include "recorder/messages.h"
#include "recorder/reports.h"
#include "recorder/vvr/display.h"
#include "recorder/vvr/media.h"
#include "recorder/vvr/naming.h"
#include "recorder/vvr/overlay.h"
#include "recorder/vvr/recording.h"

namespace {

constexpr std::chrono::seconds kStableTime = 5s;
constexpr int kFileCountUnchanged = 8888;
constexpr int kPowerOffStopMode = 2;
constexpr int kEngineRefusedStart = -1;

struct Control {
    bool initialised = false;
    bool paused = false;
    board::WallTime recordStartTime;
    board::Instant recordStartUptime;
} g_control;

std::string WallText(board::WallTime time) { return SecondsText(time.time_since_epoch()); }

// The time of day may have been set back, and the uptime does not count a sleep.
board::Duration RecordedTime() {
    return std::max(board::WallNow() - g_control.recordStartTime, board::Now() - g_control.recordStartUptime);
}

void SetRunning(RecordStatus status) {
    g_control.paused = false;
    g_recorder.lastMotionReport = 0;
    g_recorder.info.With([&](DashCaptureInfo& info) {
        info.recordStatus = status;
        info.userDataEnable = 1;
        info.userDataRate = kUserDataRate;
    });
}

void SetStopped() {
    g_recorder.info.With([](DashCaptureInfo& info) {
        info.recordStatus = RECORD_STATUS_STOPPED;
        info.eventStatus = EVENT_STATUS_NONE;
    });
}

void StopUserData() {
    g_recorder.info.With([](DashCaptureInfo& info) { info.userDataEnable = 0; });
    KillTimer(RECORD_TIMER_ID_USER_DATA);
}

bool StartEngine(RecordType type, const DashCaptureInfo& info) {
    if (RECORD_VVR_Start(type, info) != 0) {
        ErrorReport(kEngineRefusedStart);
        return false;
    }
    RecordFishEyeApply();
    return true;
}

bool IsMotionEnabled(const MotionInfo& motion) { return motion.frontMotionSense || motion.rearMotionEnable; }

// Whether motion detection is enabled.
bool SetMotionParameters(const char* mode, const MotionInfo& motion) {
    if (!IsMotionEnabled(motion)) {
        RecordLog(kLogInfo, "Start - %s. Motion start skip. Motion is disable.\n", mode);
        return false;
    }
    const auto& [front, rear] = std::tie(motion.frontMotionParam, motion.rearMotionParam);
    RecordLog(kLogInfo, "Start - %s. Motion Thresold Ch0:%d/%d, Ch1:%d/%d, Ch2:%d/%d\n", mode, front.sensitivity,
              front.reserved, rear[0].sensitivity, rear[0].reserved, rear[1].sensitivity, rear[1].reserved);
    Set_MD_Param(motion);
    return true;
}

void SetUpMotionDetection(StartType type, const DashCaptureInfo& info) {
    const bool enabled = SetMotionParameters(type == StartType::Drive ? "Drive" : "Park", info.motion);
    if (type == StartType::Park && info.timelapse.timelapsePark)
        return;
    if (enabled && type != StartType::Drive)
        MD_Start();
    else
        MD_Stop();
}

void WaitForStableTime(const DashCaptureInfo& info) {
    const board::Duration recorded = RecordedTime();
    RecordLog(kLogInfo, "Stop Start(%ssec. Rec Time:%ssec). Type:%d, Timelapse:%d,%d\n",
              WallText(board::WallNow()).c_str(), SecondsText(recorded).c_str(), info.recordMode,
              info.timelapse.timelapseDrive, info.timelapse.timelapsePark);
    if (const auto left = StableTimeLeft(recorded); left > 0s) {
        RecordLog(kLogError, "Recording is not stable yet. Need more time. wait %d secs...\n",
                  static_cast<int>(left.count()));
        g_recorder.ending.WaitFor(left);
    }
}

// Only a running recording can be resumed later.
void Pause(RecordStatus status) {
    if (status == RECORD_STATUS_LIVE)
        return LiveOff();
    if (status == RECORD_STATUS_RECORDING) {
        g_control.paused = true;
        RECORD_VVR_Pause();
    }
    SetStopped();
}

// Nothing is switched, or called a recording, that was never started.
bool RequireRecording(const char* request) {
    const RecordStatus status = RecordInfo().recordStatus;
    if (status == RECORD_STATUS_STOPPED)
        RecordLog(kLogError, "%s Error. Recording status is not record.(status:%d)\n", request, status);
    return status != RECORD_STATUS_STOPPED;
}

}  // namespace

StartType StartTypeOfMode() { return RecordIsDriveMode() ? StartType::Drive : StartType::Park; }

bool RecordEngineInit() {
    const DashCaptureInfo info = RecordInfo();
    RECORD_VVR_SetOsdMode(info.tempOn);
    if (!std::exchange(g_control.initialised, true)) {
        RECORD_VVR_Init(info);
        return true;
    }
    RECORD_VVR_ChannelInit(info.rearStatus);
    SetDisplay(false);
    RecordLog(kLogError, "Record already initialized. Init skip.\n");
    return false;
}

CardSetup RecordEncoderInit(RecordMode mode) {
    const DashCaptureInfo info = RecordInfo();
    const RearStatus& rears = info.rearStatus;
    RecordLog(kLogInfo, "Init Start(%d). ch:%d, record:%d, temp:%d\n", g_control.initialised, rears.rearNum + 1, mode,
              info.tempOn);
    for (int rear = 0; rear < kRearInputs; ++rear)
        RecordLog(kLogInfo, "Init Start. rearIndex[%d]:%d,rearResolution[%d]:%d\n", rear, rears.rearIndex[rear], rear,
                  rears.rearResolution[rear]);
    RecordEngineInit();

    const CardSetup setup = RECORD_VVR_SD_Init(mode == RECORD_MODE_DRIVE ? RECORD_TYPE_DRIVE : RECORD_TYPE_PARK);
    if (setup.result > 0)
        RecordLog(kLogError, "Init Error. Need Format(%d)\n", setup.result);
    else if (setup.result < 0)
        RecordLog(kLogError, "Init Error. No disk(%d)\n", setup.result);
    else
        RecordLog(kLogInfo, "Init End(fileCount:%d)\n", setup.fileCount.value_or(kFileCountUnchanged));
    return setup;
}

void RecordDeInit() {
    const RecordStatus status = RecordInfo().recordStatus;
    RecordLog(kLogInfo, "DeInit Start(%d).record status:%d\n", g_control.initialised, status);
    if (status == RECORD_STATUS_RECORDING)
        RecordStop(StopKind::Final);
    else if (status == RECORD_STATUS_LIVE)
        LiveOff();
    if (std::exchange(g_control.initialised, false))
        DeInit();
    else
        RecordLog(kLogInfo, "Record already de-initialized. DeInit skip.\n");
    RECORD_VVR_FileMan_DeInit();  // a card can be set up without the engine
    RecordLog(kLogInfo, "DeInit End\n");
}

bool RecordStart(StartType type) {
    if (g_control.paused && type != StartType::Drive) {
        RECORD_VVR_Resume();
        SetRunning(RECORD_STATUS_RECORDING);
        return true;
    }
    if (g_control.paused) {
        RecordStop(StopKind::ForRestart);
        RECORD_VVR_SetInitDrop();
    }

    const DashCaptureInfo info = RecordInfo();
    if (type == StartType::Drive)
        RecordLog(kLogInfo, "Start - Drive\n");
    else if (type == StartType::Park)
        RecordLog(kLogInfo, "Start - Park(%s)\n", info.timelapse.timelapsePark ? "TIMELAPSE" : "MOTION");
    RECORD_VVR_ResetEventCount();
    if (!StartEngine(type == StartType::Park ? RECORD_TYPE_PARK : RECORD_TYPE_DRIVE, info))
        return false;
    SetUpMotionDetection(type, info);

    SetRunning(RECORD_STATUS_RECORDING);
    g_control.recordStartTime = board::WallNow();
    g_control.recordStartUptime = board::Now();
    RecordLog(kLogInfo, "Start End(%ssec)\n", WallText(g_control.recordStartTime).c_str());
    RecordLog(kLogError, "[Elapse Record Start End] time: %ssec\n",
              SecondsText(board::Now().time_since_epoch()).c_str());
    return true;
}

bool RecordStartOnCard(StartType type) {
    const CardSetup setup = RecordEncoderInit(RecordInfo().recordMode);
    if (setup.result != 0) {
        const bool second = setup.result == kSecondCardNeedsFormat;
        RecordStop(StopKind::Final);
        RecordLog(kLogError, "Record Start Encoder Error. SD%d need format.\n", second ? 2 : 1);
        RecordSendInfo(second ? IPC_MSG_ID_DASHHUB_ENCODING_SD2_NEED_FORMAT
                              : IPC_MSG_ID_DASHHUB_ENCODING_SD1_NEED_FORMAT);
        return false;
    }
    if (!RecordStart(type))
        return false;
    RecordSendCommand(IPC_MSG_ID_DASHHUB_ENCODING_FILECOUNT, setup.fileCount.value_or(kFileCountUnchanged));
    return true;
}

bool RecordStartAgain(StartType type) {
    return g_control.initialised && HasFileManager() ? RecordStart(type) : RecordStartOnCard(type);
}

void RecordStop(StopKind kind) {
    const board::WallTime begun = board::WallNow();
    const DashCaptureInfo info = RecordInfo();
    if (kind == StopKind::ForRestart)
        WaitForStableTime(info);
    else
        RecordLog(kLogInfo, "Stop Start. finish:%d, RecType:%d, Timelapse:%d,%d\n", static_cast<int>(kind),
                  info.recordMode, info.timelapse.timelapseDrive, info.timelapse.timelapsePark);
    if (kind == StopKind::Pause)
        return Pause(info.recordStatus);

    StopUserData();
    VVR_Stop();
    if (!std::exchange(g_control.paused, false))
        sync_qzn();
    RecordLog(kLogInfo, "Stop End\n");
    SetStopped();
    const board::WallTime ended = board::WallNow();
    RecordLog(kLogDebug, "RecordStop time:%ssec(start:%ssec, end:%ssec)\n", SecondsText(ended - begun).c_str(),
              WallText(begun).c_str(), WallText(ended).c_str());
}

void RecordStopIfPaused() {
    if (g_control.paused)
        RecordStop(StopKind::Final);
}

void RecordPowerOffStop() {
    RECORD_VVR_FastStop(kPowerOffStopMode);
    sync_qzn();
    RecordLog(kLogError, YELLOW "RecordPowerOffStop (%d) DONE" PLAIN "\n", kPowerOffStopMode);
    StopUserData();
    SetStopped();
}

std::chrono::seconds StableTimeLeft(board::Duration recorded) {
    return std::clamp(kStableTime - std::chrono::floor<std::chrono::seconds>(recorded), 0s, kStableTime);
}

bool LiveOn() {
    RecordLog(kLogInfo, "LiveOn\n");
    DashCaptureInfo info = RecordInfo();
    info.timelapse = {};
    info.adas = 0;
    if (!StartEngine(RECORD_TYPE_LIVE, info))
        return false;
    if (IsMotionEnabled(info.motion))
        SetMotionParameters("Park", info.motion);
    SetRunning(RECORD_STATUS_LIVE);
    return true;
}

void LiveOff() {
    RecordLog(kLogInfo, "LiveOff\n");
    StopUserData();
    VVR_Stop();
    g_control.paused = false;
    SetStopped();
}

void RecordSetMode(RecordMode mode) {
    g_recorder.info.With([&](DashCaptureInfo& info) {
        info.recordMode = mode;
        info.eventStatus = EVENT_STATUS_NONE;
        info.snapshotStatus = SNAPSHOT_STATUS_NONE;
    });
}

// The mode changes first, because it decides the mark of the file that the switch opens.
void RecordSwitchMode(RecordMode mode) {
    if (!RequireRecording("Mode Change"))
        return;
    RecordSetMode(mode);
    SetRunning(RECORD_STATUS_RECORDING);
    const DashCaptureInfo info = RecordInfo();
    const bool timelapse = info.timelapse.timelapsePark;
    const auto toPark = timelapse ? DriveToTimelapse : DriveToMotion;
    const auto toDrive = timelapse ? TimelapseToDrive : MotionToDrive;
    (mode == RECORD_MODE_PARK ? toPark : toDrive)({.nightVision = info.nightVision != 0, .wdr = info.wdr != 0});
    SetBitrate(mode);
}

void RecordDriveReady() {
    if (!RequireRecording("Drive Ready"))
        return;
    RECORD_VVR_Drive_Stop();
    g_recorder.info.With([](DashCaptureInfo& info) {
        info.recordMode = RECORD_MODE_DRIVE;
        info.snapshotStatus = SNAPSHOT_STATUS_NONE;
    });
    SetRunning(RECORD_STATUS_RECORDING);
}

void RecordDriveResume() {
    if (!RequireRecording("Drive Record"))
        return;
    RecordSetMode(RECORD_MODE_DRIVE);
    SetRunning(RECORD_STATUS_RECORDING);
    RECORD_VVR_Drive_Start();
}

void LiveDisplayStop(bool stop) {
    if (RequireRecording("LiveDisplayStop"))
        RECORD_VVR_DisplayOnOff(stop);
}

void RecordSetDisplay() {
    if (!RequireRecording("SetDisplay"))
        return;
    RecordLog(kLogDebug, "SetDisplay\n");
    SetDisplay(true);
}

void RecordSetAudioEncoder(uint8_t volume, uint8_t mute) {
    g_recorder.info.With([&](DashCaptureInfo& info) {
        info.micVolume = volume;
        info.micMute = mute;
    });
    RecordLog(kLogInfo, "SetAudioEncoder. volume:%d, mute:%d\n", volume, mute);
    SetAudioEncoder(volume, mute);
}
