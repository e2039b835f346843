#include "recorder/dump.h"

#include "common/text.h"
#include "platform/os/clock.h"

namespace {

FieldDump Group(const std::string& name) { return {RecordLog, "dashCaptureInfo." + name, '='}; }

void DumpChannel(const DashCaptureInfo& info, int channel) {
    const FieldDump dump = Group("");
    DUMP_ELEMENT(dump, info.resolution, captureWidth, channel);
    DUMP_ELEMENT(dump, info.resolution, captureHeight, channel);
    DUMP_ELEMENT(dump, info.resolution, driveEncWidth, channel);
    DUMP_ELEMENT(dump, info.resolution, driveEncHeight, channel);
    DUMP_ELEMENT(dump, info.resolution, parkEncWidth, channel);
    DUMP_ELEMENT(dump, info.resolution, parkEncHeight, channel);
    DUMP_ELEMENT(dump, info.fps, driveCapFPS, channel);
    DUMP_ELEMENT(dump, info.fps, parkCapFPS, channel);
    DUMP_ELEMENT(dump, info.fps, driveEncFPS, channel);
    DUMP_ELEMENT(dump, info.fps, parkEncFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseDriveCapFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseParkCapFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseDriveEncFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseParkEncFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseDrivePlayFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseParkPlayFPS, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseDriveGOP, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseParkGOP, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseDrivePCnt, channel);
    DUMP_ELEMENT(dump, info.timelapse, timelapseParkPCnt, channel);
}

void DumpMotion(const FieldDump& dump, const MotionInfo& motion) {
    DUMP_FIELD(dump, motion, frontMotionSense);
    dump("frontMotionParam[0]", motion.frontMotionParam.sensitivity);
    dump("frontMotionParam[1]", motion.frontMotionParam.reserved);
    DUMP_FIELD(dump, motion, rearMotionEnable);
    for (int rear = 0; rear < kRearInputs; ++rear) {
        DUMP_ELEMENT(dump, motion, rearMotionSense, rear);
        dump(Format("rearMotionParam[%d][0]", rear), motion.rearMotionParam[rear].sensitivity);
        dump(Format("rearMotionParam[%d][1]", rear), motion.rearMotionParam[rear].reserved);
    }
}

void DumpModes(const FieldDump& dump, const DashCaptureInfo& info) {
    dump("version", info.version.str());
    DUMP_FIELD(dump, info, realParkMode);
    DUMP_FIELD(dump, info, recordMode);
    DUMP_FIELD(dump, info, recordStatus);
    DUMP_FIELD(dump, info, eventStatus);
    DUMP_FIELD(dump, info, snapshotStatus);
    for (int rear = 0; rear < kRearInputs; ++rear) {
        DUMP_ELEMENT(dump, info.rearStatus, rearConnect, rear);
        DUMP_ELEMENT(dump, info.rearStatus, rearIndex, rear);
        DUMP_ELEMENT(dump, info.rearStatus, rearResolution, rear);
    }
    DUMP_FIELD(dump, info.timelapse, timelapseDrive);
    DUMP_FIELD(dump, info.timelapse, timelapsePark);
}

void DumpStorage(const FieldDump& dump, const DashCaptureInfo& info) {
    DUMP_FIELD(dump, info, memoryManage);
    DUMP_FIELD(dump, info.bitrate, driveFrontBitrate);
    DUMP_FIELD(dump, info.bitrate, driveRearBitrate);
    DUMP_FIELD(dump, info.bitrate, parkFrontBitrate);
    DUMP_FIELD(dump, info.bitrate, parkRearBitrate);
    for (int channel = 0; channel < kChannels; ++channel)
        DumpFixedSizes(dump, info.fixedSize, channel);
    DUMP_FIELD(dump, info, userDataRate);
    DUMP_FIELD(dump, info, userDataEnable);
    DUMP_FIELD(dump, info, fixedEnable);
    for (int card = 0; card < kCards; ++card)
        DumpSdRatio(Group(Format("sdRatio[%d].", card)), info.sdRatio[card]);
}

void DumpPip(const DashCaptureInfo& info) {
    DUMP_FIELD(Group("pip."), info, pipType);
    DUMP_FIELD(Group("pip."), info, pipPosition);
    DumpPipRect(Group("pip.front."), info.front);
    for (int rear = 0; rear < kRearInputs; ++rear)
        DumpPipRect(Group(Format("pip.rear[%d].", rear)), info.rear[rear]);
}

}  // namespace

void FieldDump::operator()(const std::string& name, const std::string& text) const {
    m_log(kLogDebug, "%s%-*s %c %s\n", m_prefix.c_str(), m_width, name.c_str(), m_separator, text.c_str());
}

void DumpFixedSizes(const FieldDump& dump, const FixedSizes& sizes, int channel) {
    DUMP_ELEMENT(dump, sizes, fixedDrv, channel);
    DUMP_ELEMENT(dump, sizes, fixedEvt, channel);
    DUMP_ELEMENT(dump, sizes, fixedPark, channel);
    DUMP_ELEMENT(dump, sizes, fixedUser, channel);
    DUMP_ELEMENT(dump, sizes, fixedJpeg, channel);
    DUMP_ELEMENT(dump, sizes, fixedParkEvt, channel);
}

void DumpSdRatio(const FieldDump& dump, const SdRatio& ratio) {
    DUMP_FIELD(dump, ratio, ratioDrive);
    DUMP_FIELD(dump, ratio, ratioPark);
    DUMP_FIELD(dump, ratio, ratioEvent);
    DUMP_FIELD(dump, ratio, ratioManual);
    DUMP_FIELD(dump, ratio, numManual);
    DUMP_FIELD(dump, ratio, numEventJpeg);
    DUMP_FIELD(dump, ratio, numUserJpeg);
    DUMP_FIELD(dump, ratio, infEnable);
    DUMP_FIELD(dump, ratio, evtEnable);
    DUMP_FIELD(dump, ratio, parkEnable);
    DUMP_FIELD(dump, ratio, userEnable);
    DUMP_FIELD(dump, ratio, ejpegEnable);
    DUMP_FIELD(dump, ratio, ujpegEnable);
}

void DumpPipRect(const FieldDump& dump, const PipRect& window) {
    DUMP_FIELD(dump, window, startx);
    DUMP_FIELD(dump, window, starty);
    DUMP_FIELD(dump, window, width);
    DUMP_FIELD(dump, window, height);
    DUMP_FIELD(dump, window, enable);
    DUMP_FIELD(dump, window, flip);
    DUMP_FIELD(dump, window, top);
    DUMP_FIELD(dump, window, lr);
    DUMP_FIELD(dump, window, zoom);
}

void DumpAdasParam(const FieldDump& dump, const AdasParam& parameters) {
    DUMP_FIELD(dump, parameters, ldwsLeftAngle);
    DUMP_FIELD(dump, parameters, ldwsRightAngle);
    DUMP_FIELD(dump, parameters, heightOffset_init);
    DUMP_FIELD(dump, parameters, vertex_box_vgap);
    DUMP_FIELD(dump, parameters, vertex_box_hgap);
    DUMP_FIELD(dump, parameters, ldwsDebug);
    DUMP_FIELD(dump, parameters, bonnetY);
    DUMP_FIELD(dump, parameters, centerX);
    DUMP_FIELD(dump, parameters, stopngoDebug);
}

void RecordLogRearInfo(int level) {
    const RearStatus status = RecordInfo().rearStatus;
    for (int rear = 0; rear < kRearInputs; ++rear)
        RecordLog(level, "rearConnect[%d]:%d,rearIndex[%d]:%d,rearResolution[%d]:%d\n", rear, status.rearConnect[rear],
                  rear, status.rearIndex[rear], rear, status.rearResolution[rear]);
}

void RecordDumpInfo() {
    if (!RecordLog.Prints(kLogDebug))
        return;
    const DashCaptureInfo info = RecordInfo();
    const FieldDump dump = Group("");
    DumpModes(dump, info);
    for (int channel = 0; channel < kChannels; ++channel)
        DumpChannel(info, channel);
    DUMP_FIELD(dump, info.timelapse, timelapseDriveDuration);
    DUMP_FIELD(dump, info.timelapse, timelapseParkDuration);
    DumpMotion(dump, info.motion);
    DumpStorage(dump, info);
    DUMP_FIELD(dump, info, tempOn);
    DUMP_FIELD(dump, info, adas);
    DUMP_FIELD(dump, info, offReason);
    DumpPip(info);
    DumpAdasParam(Group("adasParam."), info.adasParam);
    DUMP_FIELD(dump, info, returnMute);
    const RecordTm& time = info.rtcTm;
    dump("rtcTm", Format("%04lld/%02lld/%02d - %02d:%02d:%02d", 0LL + time.year + kTmBaseYear, time.month + 1LL,
                         time.day, time.hour, time.minute, time.second));
}
