// Builds dashCaptureInfo, the recorder's whole configuration.
#include "controller/src/devices.h"
#include "controller/src/ipc_requests.h"
#include "controller/src/senders.h"
#include "controller/src/settings_apply.h"
#include "controller/src/utilities.h"
#include "platform/settings/pip.h"
#include "platform/settings/recording.h"

namespace {

constexpr std::pair<SettingId, AdasEnableBit> kAdasSwitches[] = {
    {SETTING_ID_ADAS_LDWS, ADAS_ENABLE_LDWS},       {SETTING_ID_ADAS_FCWS, ADAS_ENABLE_FCWS},
    {SETTING_ID_ADAS_STOP_GO, ADAS_ENABLE_STOP_GO}, {SETTING_ID_ADAS_SIGNAL, ADAS_ENABLE_SIGNAL},
    {SETTING_ID_ADAS_RCWS, ADAS_ENABLE_RCWS},
};

bool IsRearCamUnused() { return IsPark() && !GetParkRearCameraUseValue(); }

void AppRearInfoPrint(const RearStatus& rear) {
    for (int i = 0; i < kRearInputs; ++i)
        AppDebug(kLogInfo, "Total:%d,rearConnect[%d]:%d,rearIndex[%d]:%d,rearResolution[%d]:%d\n", rear.rearNum, i,
                 rear.rearConnect[i], i, rear.rearIndex[i], i, rear.rearResolution[i]);
}

void ClearRearInfo() {
    RearStatus& rear = dashCaptureInfo.rearStatus = {};
    std::ranges::fill(rear.rearResolution, CRearCam::kNoResolution);
    std::ranges::fill(dashHubInfo.rearStatus, 0);
}

// A parked camera that records only ahead counts its rear cameras as absent.
void AppRearInfoUpdate() {
    ClearRearInfo();
    RearStatus& rear = dashCaptureInfo.rearStatus;
    for (int input = 0; input < kRearInputs; ++input) {
        if (!(rear.rearConnect[input] = drv.rearCam->GetRearStatus(input)))
            continue;
        rear.rearIndex[input] = ++rear.rearNum;
        rear.rearResolution[input] = dashHubInfo.rearStatus[input] = drv.rearCam->GetRearResolution(input);
    }
    if (IsRearCamUnused()) {
        AppDebug(kLogInfo, "Park Rear Cam Disable.\n");
        AppRearInfoPrint(rear);
        ClearRearInfo();
    }
}

void FillCard(DashCaptureInfo& info) {
    const DiskSizes disk = drv.sdcard->GetDiskInfo(kFirstCard);
    info.diskSizeMB = disk.diskSizeMB;
    info.clusterSizeKB = disk.clusterSizeKB;
    info.freeSizeMB = disk.freeSizeMB;

    const RecordFixedSize fixed = GetRecordFixedSize();
    info.fixedSize = fixed.sizes;
    info.duration = fixed.durations;
    info.fixedEnable = true;
    info.memoryManage = 0;
    std::ranges::copy(GetMemorySpaceAssignRatio(), info.sdRatio);
    const auto may = [](OverwriteKind kind) { return static_cast<uint8_t>(GetOverWriteValue(kind)); };
    info.overWrite = {may(OVERWRITE_DRIVE), may(OVERWRITE_EVENT), may(OVERWRITE_PARK), may(OVERWRITE_MANUAL),
                      may(OVERWRITE_PARK_EVENT)};
}

void FillPicture(DashCaptureInfo& info) {
    info.resolution = GetCameraResolution();
    info.fps = GetFPSValues();
    info.timelapse = GetTimelapseValues();
    info.bitrate = GetRecordVideoBitrateValue();
    info.motion = GetParkModeValue() == 0 ? GetMotionThresoldValue() : MotionInfo{};
    info.wdr = GetFrontWDRValue();
    info.nightVision = app.forcedNightVision || (IsPark() && GetSensorSettingValue().nightVision);
    info.tempOn = dashHubInfo.tempOn;
    info.gpsSense = dashHubInfo.gpsSense;
}

void FillWindows(DashCaptureInfo& info, LiveLayout layout) {
    const int rearNum = info.rearStatus.rearNum;
    const PipLayout windows = layout == LiveLayout::RearOnly    ? GetPipLiveOnlyPositionValue(-1)
                              : layout == LiveLayout::FrontOnly ? GetPipLiveOnlyPositionValue(0)
                              : rearNum > 0                     ? GetPipPositionValue(rearNum)
                                                                : GetPipDefaultPositionValue();
    info.pipType = layout == LiveLayout::RearOnly ? PIP_TYPE_REAR : GetPIPTypeValue(rearNum);
    info.pipPosition = GetPIPPosValue();
    info.front = windows.front;
    std::ranges::copy(windows.rear, info.rear);
}

void FillAdas(DashCaptureInfo& info) {
    info.adas = 0;
    for (const auto& [setting, bit] : kAdasSwitches)
        if (GetAdasTypeValue(setting) > 0)
            info.adas |= bit;
    info.adasParam = {.ldwsLeftAngle = GetAdasMoveYoffset(),
                      .ldwsRightAngle = GetAdasMoveXoffset(),
                      .ldwsDebug = static_cast<uint8_t>(GetLdwsSensitivity()),
                      .stopngoDebug = static_cast<uint8_t>(GetAdasCarType()),
                      .offsetReset = info.adasParam.offsetReset,
                      .offsetApplied = info.adasParam.offsetApplied};
}

void Fill(LiveLayout layout) {
    DashCaptureInfo& info = dashCaptureInfo;
    info.recordMode = dashHubInfo.recordMode;
    info.offReason = 0;
    info.micVolume = drv.mic->GetVolume();
    info.micMute = drv.mic->IsMute();
    AppRearInfoUpdate();
    FillCard(info);
    FillPicture(info);
    FillWindows(info, layout);
    FillAdas(info);
    AppClearPrevFile();

    fishEyeInfo = GetFishEyeViewMode();
    AppRecordFishEyeCommand(IPC_MSG_ID_DASHCAPTURE_FISHEYE_SETTING, GetFishEyeViewFrontIndex());
}

// "30/30/30": the channels that the log tells of.
std::string Each(const uint8_t (&values)[kChannels]) { return Format("%d/%d/%d", values[0], values[1], values[2]); }

void LogMotion(const MotionInfo& motion) {
    const auto state = [](const MotionParam& param, bool on) {
        return Format("(%d/%d) Motion Event %s", param.sensitivity, param.reserved, on ? "Enable" : "Disable");
    };
    std::string lines = "Front" + state(motion.frontMotionParam, motion.frontMotionSense);
    for (int input = 0; input < kRearInputs; ++input)
        lines +=
            Format("\n[APP] Rear[%d]", input) + state(motion.rearMotionParam[input], motion.rearMotionSense[input]);
    AppDebug.Framed(kLogInfo, '+', 34, "%s", lines.c_str());
}

void LogPicture(const DashCaptureInfo& info) {
    const Resolutions& size = info.resolution;
    std::string sizes;
    for (int ch = 0; ch < kRearInputs; ++ch)
        sizes += Format(" Cap(%dX%d)Drv(%dX%d)Prk(%dX%d)", size.captureWidth[ch], size.captureHeight[ch],
                        size.driveEncWidth[ch], size.driveEncHeight[ch], size.parkEncWidth[ch], size.parkEncHeight[ch]);
    AppDebug(kLogInfo, "resolution%s\n", sizes.c_str());
    AppDebug(kLogInfo, "fps DRIVE capfps:%s,encfps:%s PARK capfps:%s,encfps:%s\n", Each(info.fps.driveCapFPS).c_str(),
             Each(info.fps.driveEncFPS).c_str(), Each(info.fps.parkCapFPS).c_str(), Each(info.fps.parkEncFPS).c_str());

    const Durations& length = info.duration;
    const auto around = [](Durations::Around ms) { return Format("%dsec,%dsec", ms.before / 1000, ms.after / 1000); };
    AppDebug(kLogInfo, "duration DRIVE(%dsec),EVENT(%s),PARK(%s),USER(%s),PARKEVENT(%s)\n", length.driveDuration / 1000,
             around(length.eventDuration).c_str(), around(length.parkDuration).c_str(),
             around(length.userDuration).c_str(), around(length.parkEvtDuration).c_str());

    const auto logTimelapse = [](const char* mode, int on, int seconds, const auto&... rates) {
        AppDebug(kLogInfo, "timelapse %s(%d,%dsec) capfps:%s,encfps:%s,playfps:%s,gop:%s,pcnt:%s\n", mode, on, seconds,
                 Each(rates).c_str()...);
    };
    const TimelapseInfo& t = info.timelapse;
    logTimelapse("DRIVE", t.timelapseDrive, t.timelapseDriveDuration, t.timelapseDriveCapFPS, t.timelapseDriveEncFPS,
                 t.timelapseDrivePlayFPS, t.timelapseDriveGOP, t.timelapseDrivePCnt);
    logTimelapse("PARK", t.timelapsePark, t.timelapseParkDuration, t.timelapseParkCapFPS, t.timelapseParkEncFPS,
                 t.timelapseParkPlayFPS, t.timelapseParkGOP, t.timelapseParkPCnt);
}

void LogNightVision(const DashCaptureInfo& info) {
    if (app.forcedNightVision)
        return;
    const TimelapseInfo& t = info.timelapse;
    AppDebug(kLogInfo, BOLD_GREEN "[%s night vision %s in %s!!]\n" PLAIN,
             (IsPark() ? t.timelapsePark : t.timelapseDrive) ? "timelapse" : "normal", info.nightVision ? "on" : "off",
             IsPark() ? "parking" : "driving");
}

void LogShares(int card, const SdRatio& share) {
    AppDebug(kLogInfo, "SD%d ratio - Drive:%d, Event:%d, Park:%d, Manual:%d/%d, EJpeg:%d, UJpeg:%d\n", card,
             share.ratioDrive, share.ratioEvent, share.ratioPark, share.ratioManual, share.numManual,
             share.numEventJpeg, share.numUserJpeg);
    AppDebug(kLogInfo, "SD%d enable - Drive:%d, Event:%d, Park:%d, Manual:%d, EJpeg:%d, UJpeg:%d\n", card,
             share.infEnable, share.evtEnable, share.parkEnable, share.userEnable, share.ejpegEnable,
             share.ujpegEnable);
}

void Log(bool init, LiveLayout layout) {
    const DashCaptureInfo& info = dashCaptureInfo;
    LogMotion(info.motion);
    LogPicture(info);
    for (int card = 0; card < kCards; ++card)
        LogShares(card, info.sdRatio[card]);
    LogNightVision(info);
    AppDebug(kLogInfo, "init:%d,liveOnly:%d,pipType:%d,pipPosition:%d,tempOn:%d,adas:%d,offReason:%d,wdr:%d\n", init,
             static_cast<int>(layout), info.pipType, info.pipPosition, info.tempOn, info.adas, info.offReason,
             info.wdr);
    AppRearInfoPrint(info.rearStatus);
}

}  // namespace

void AppCaptureInfoUpdate(LiveLayout layout) {
    Fill(layout);
    dashCaptureInfo.rtcTm = RecordTm::From(drv.rtc->GetTime());
    Log(true, layout);
}

void AppCaptureInfoRefresh() {
    Fill(LiveLayout::AsSet);
    Log(false, LiveLayout::AsSet);
}
