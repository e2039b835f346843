#include "recorder/vvr/recording.h"

#include <fcntl.h>

#include "platform/board/fd.h"
#include "recorder/state.h"
#include "recorder/vvr/adas.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/display.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/faults.h"
#include "recorder/vvr/isp.h"
#include "recorder/vvr/media.h"
#include "recorder/vvr/storage.h"

namespace {

constexpr int kSettlingFrames = 3;
constexpr size_t kDumpPathMax = 64;

std::atomic<bool> g_fastStop = false;
bool g_initDrop = false;
MotionInfo g_motion;
Guarded<std::string> g_dumpPath;

// Between the two lines that every operation prints.
int Logged(const char* name, auto operation) {
    RECORD_VVR_Log(kLogDebug, "%s - Start\n", name);
    const int result = operation();
    RECORD_VVR_Log(kLogDebug, "%s - End(%d)\n", name, result);
    return result;
}

int SwitchSeamlessly(RecordType status) {
    CallEngine(KVXBB_SetSeamless, true);
    return CallEngine(KVXBB_SetStatus, status);
}

int ParkToDrive(SensorMode sensor) {
    MD_Stop();
    RECORD_VVR_SetIspData({sensor.nightVision, false, sensor.wdr});
    return SwitchSeamlessly(RECORD_TYPE_DRIVE);
}

RecordType TypeOfEvent(EventStatus kind) {
    switch (kind) {
    case EVENT_STATUS_GSENSOR: return RECORD_TYPE_EVENT;
    case EVENT_STATUS_MOTION: return RECORD_TYPE_PARK;
    default: return RECORD_TYPE_MANUAL;
    }
}

void LogStart(RecordType type, const DashCaptureInfo& info) {
    constexpr int kMega = 1'000'000;
    const Bitrates& rates = info.bitrate;
    RECORD_VVR_Log(kLogInfo,
                   "Start(0) - type:%d,timelapseDrive:%d,timelapsePark:%d,fmd:%d,adas:%d,fBit:%d(%d M)/%d(%d M),"
                   "memory:%d,volume:%d,mute:%d\n",
                   type, info.timelapse.timelapseDrive, info.timelapse.timelapsePark, info.motion.frontMotionSense,
                   info.adas, rates.driveFrontBitrate, rates.driveFrontBitrate / kMega, rates.parkFrontBitrate,
                   rates.parkFrontBitrate / kMega, info.memoryManage, info.micVolume, info.micMute);
    for (int rear = 0; rear < kRearInputs; ++rear)
        RECORD_VVR_Log(kLogInfo, "Start - rmd%d:%d,r%dBit:%d(%d M)/%d(%d M)\n", rear, info.motion.rearMotionSense[rear],
                       rear, rates.driveRearBitrate, rates.driveRearBitrate / kMega, rates.parkRearBitrate,
                       rates.parkRearBitrate / kMega);

    const SdRatio& card = info.sdRatio[0];
    if (type == RECORD_TYPE_DRIVE && card.infEnable)
        RECORD_VVR_Log(kLogInfo, "VVR SD0 Start Drive\n");
    else if (type == RECORD_TYPE_DRIVE)
        RECORD_VVR_Log(kLogError, "[ERROR] VVR Start Drive Error\n");
    else if (type == RECORD_TYPE_PARK && card.parkEnable)
        RECORD_VVR_Log(kLogInfo, "VVR SD0 Start Park\n");
    else if (type == RECORD_TYPE_PARK)
        RECORD_VVR_Log(kLogError, "[ERROR] VVR Start Park Error\n");
    else
        RECORD_VVR_Log(kLogInfo, "VVR Start Live\n");
}

}  // namespace

int RECORD_VVR_Start(RecordType type, const DashCaptureInfo& info) {
    g_fastStop = false;
    LogStart(type, info);
    const bool timelapse = (type == RECORD_TYPE_DRIVE && info.timelapse.timelapseDrive) ||
                           (type == RECORD_TYPE_PARK && info.timelapse.timelapsePark);
    RECORD_VVR_SetIspData({info.nightVision != 0, timelapse, info.wdr != 0});
    MediaInit(type, info);
    g_motion = info.motion;

    const KvxbbRecordParam param{.storage = RECORD_VVR_StorageInit(type, info),
                                 .initDrop = std::exchange(g_initDrop, false) ? kSettlingFrames : 0,
                                 .adas = RECORD_VVR_AdasParamInit(info),
                                 .onStop = RECORD_VVR_StopCallback};
    SetDisplay(false);
    RECORD_VVR_GetFbInfo();
    RECORD_VVR_FileMan_Refresh();
    const int result = Checked("KVXBB_Start", CallEngine(KVXBB_Start, param));
    if (result == 0)
        RECORD_VVR_Log(kLogDebug, "Start - End\n");
    return result;
}

int VVR_Stop() {
    RECORD_VVR_Log(kLogError, "VVR_Stop - Start(%d)\n", g_fastStop.load());
    const int result = Checked("KVXBB_Stop", CallEngine(KVXBB_Stop, 0));
    RECORD_VVR_Log(kLogError, "VVR_Stop - End(%d)\n", result);
    return result;
}

int RECORD_VVR_FastStop(int mode) {
    g_fastStop = true;
    const int result = CallEngine(KVXBB_Stop, mode);
    RECORD_VVR_Log(kLogError, YELLOW "RECORD_VVR_FastStop (%d) DONE" PLAIN "\n", mode);
    return result;
}

void RECORD_VVR_Pause() { CallEngine(KVXBB_Pause); }
void RECORD_VVR_Resume() { CallEngine(KVXBB_Resume); }
void RECORD_VVR_SetInitDrop() { g_initDrop = true; }
bool RECORD_VVR_IsFastStop() { return g_fastStop; }

int RECORD_VVR_EventStart(EventStatus kind) {
    RECORD_VVR_Log(kLogDebug, "EventStart Start - %d\n", kind);
    const int result = Checked(__func__, CallEngine(KVXBB_SetStatus, TypeOfEvent(kind)));
    RECORD_VVR_Log(kLogDebug, "EventStart - End\n");
    return result;
}

int RECORD_VVR_Drive_Start() {
    return Checked(__func__, Logged("Drive_Start", [] { return SwitchSeamlessly(RECORD_TYPE_DRIVE); }));
}

int RECORD_VVR_Drive_Stop() {
    return Checked(__func__, Logged("Drive_Stop", [] { return SwitchSeamlessly(RECORD_TYPE_STANDBY); }));
}

int RECORD_VVR_Jpeg_Capture(EventStatus running) { return CallEngine(KVXBB_CaptureJpeg, TypeOfEvent(running)); }

void Set_MD_Param(const MotionInfo& motion) { g_motion = motion; }

int MD_Start() {
    KvxbbAdasControl control;
    control.motion[0] = {g_motion.frontMotionSense != 0, g_motion.frontMotionParam.sensitivity};
    for (int channel = 1; channel < RECORD_VVR_TotalVideo(); ++channel) {
        const int input = RearInputOf(channel);
        control.motion[channel] = {g_motion.rearMotionSense[input] != 0, g_motion.rearMotionParam[input].sensitivity};
    }
    return Checked("ZRLVR_MD_Start", CallEngine(KVXBB_AdasControl, control));
}

int MD_Stop() { return Checked("ZRLVR_MD_Stop", CallEngine(KVXBB_AdasControl, KvxbbAdasControl{})); }

int DriveToMotion(SensorMode sensor) {
    return Logged(__func__, [&] {
        const int result = SwitchSeamlessly(RECORD_TYPE_STANDBY);
        MD_Start();
        RECORD_VVR_SetIspData({sensor.nightVision, false, sensor.wdr});
        return result;
    });
}

int DriveToTimelapse(SensorMode sensor) {
    return Logged(__func__, [&] {
        const int result = SwitchSeamlessly(RECORD_TYPE_PARK);
        RECORD_VVR_SetIspData({sensor.nightVision, true, sensor.wdr});
        return result;
    });
}

int MotionToDrive(SensorMode sensor) {
    return Logged(__func__, [&] { return ParkToDrive(sensor); });
}

int TimelapseToDrive(SensorMode sensor) {
    return Logged(__func__, [&] { return ParkToDrive(sensor); });
}

int RECORD_VVR_SetSeamless(bool seamless) { return CallEngine(KVXBB_SetSeamless, seamless); }

void RECORD_VVR_SetDewarp(const FishEyeInfo& info) {
    const auto& views = info.view;
    RECORD_VVR_Log(
        kLogDetail,
        " mode(%d), mount(%d) p0(%d), t0(%d), p1(%d), t1(%d), p2(%d), t2(%d), p3(%d), t3(%d), z0(%d), z1(%d), "
        "z2(%d), z3(%d) \n",
        info.mode, info.mount, views[0].pan, views[0].tilt, views[1].pan, views[1].tilt, views[2].pan, views[2].tilt,
        views[3].pan, views[3].tilt, views[0].zoom, views[1].zoom, views[2].zoom, views[3].zoom);

    const auto mode = static_cast<FishEyeMode>(info.mode);
    DewarpView view{.mode = mode, .mount = info.mount};
    if (mode == FISHEYE_MODE_PAN_TILT)
        view = {mode, info.mount, views[0].pan, views[0].tilt, views[0].zoom / 10.0f};
    else if (mode == FISHEYE_MODE_ADAS)
        view = {.mode = mode, .pan = views[0].pan, .tilt = views[0].tilt};
    else if (mode < FISHEYE_MODE_PANORAMA || mode > FISHEYE_MODE_CIRCLE)
        return RECORD_VVR_Log(kLogError, "Not supported dewarp mode (%d) in pano dewarp!!\n", mode);

    CallEngine(KVXBB_SetDewarp, 0, view);
    if (mode == FISHEYE_MODE_ADAS)
        g_recorder.info.With([](DashCaptureInfo& block) { block.adasParam.offsetApplied = 1; });
}

void RECORD_VVR_Set360Adas(const FishEyeView& view) {
    RECORD_VVR_Log(kLogInfo, YELLOW "RECORD_VVR_Set360Adas(%d, %d)" PLAIN "\n", view.pan, view.tilt);
    CallEngine(KVXBB_Adas360Control, KvxbbAdas360{.on = true, .pan = view.pan, .tilt = view.tilt});
}

void RECORD_VVR_PutUserData(const UserDataRecord& record) {
    UserDataSample sample{.x = record.x,
                          .y = record.y,
                          .z = record.z,
                          .speed = static_cast<float>(record.speed),
                          .latitudeNmea = record.latitudeNmea,
                          .longitudeNmea = record.longitudeNmea,
                          .seconds = record.seconds};
    sample.north = record.north & 3;
    sample.east = record.east & 3;
    RECORD_VVR_Log(kLogTrace, "X:%1.2f, Y:%1.2f, Z:%1.2f, LAT:%f, LONG:%f, Speed:%d, Time:%d\n", sample.x, sample.y,
                   sample.z, sample.latitudeNmea, sample.longitudeNmea, record.speed, sample.seconds);
    KVXBB_PutData(g_engine, BytesOf(sample));
}

void RECORD_VVR_PeekAudio(const std::string& path, const std::function<void(const std::string&)>& done) {
    if (path.empty() && done)
        done(g_dumpPath.Load());
    g_dumpPath.Store(path.substr(0, kDumpPathMax));
    KVXBB_PeekAudio(g_engine, !path.empty());
}

void RECORD_VVR_AudioDumpCallBack(Bytes samples) {
    const std::string path = g_dumpPath.Load();
    if (path.empty())
        return;
    if (const board::Fd dump = board::Fd::Open(path, O_WRONLY | O_CREAT | O_APPEND))
        dump.Write(samples);
    else
        RECORD_VVR_Log(kLogError, "%s(): Failed to open '%s' (%d: %s)\n", __func__, path.c_str(), errno, ErrorText());
}
