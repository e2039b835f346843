#include "recorder/state.h"

void RecordAdoptInfo(const DashCaptureInfo& block) {
    g_recorder.info.With([&](DashCaptureInfo& info) {
        const DashCaptureInfo own = std::exchange(info, block);
        info.recordStatus = own.recordStatus;
        info.eventStatus = own.eventStatus;
        info.snapshotStatus = own.snapshotStatus;
        info.userDataEnable = own.userDataEnable;
        info.userDataRate = own.userDataRate;
        info.rearStatus.rearNum = std::min<int>(info.rearStatus.rearNum, kRearInputs);
    });
}

bool RecordIsDriveMode() { return RecordInfo().recordMode == RECORD_MODE_DRIVE; }

bool RecordIsRecording() { return RecordInfo().recordStatus > RECORD_STATUS_STOPPED; }

bool RecordIsTimelapse(const DashCaptureInfo& info) {
    return info.recordMode == RECORD_MODE_DRIVE ? info.timelapse.timelapseDrive : info.timelapse.timelapsePark;
}

bool IsTimelapsePark(const DashCaptureInfo& info) {
    return info.recordMode == RECORD_MODE_PARK && RecordIsTimelapse(info);
}

void CopyPipLayout(const DashCaptureInfo& from, DashCaptureInfo& to) {
    to.pipType = from.pipType;
    to.pipPosition = from.pipPosition;
    to.front = from.front;
    std::ranges::copy(from.rear, to.rear);
}
