#include "recorder/recorder.h"

#include "platform/os/timers.h"
#include "recorder/auto_test.h"
#include "recorder/control.h"
#include "recorder/dump.h"
#include "recorder/ipc_thread.h"
#include "recorder/messages.h"
#include "recorder/record_thread.h"
#include "recorder/reports.h"
#include "recorder/vvr/isp.h"

namespace {

constexpr board::Duration kAlivePeriod = 1s;

// Without a controller nobody sends samples, and the text stream gets empty ones.
void StartRecordingAlone() {
    if (!RecordStartOnCard(StartTypeOfMode()))
        return;
    StartTimer(RECORD_TIMER_ID_USER_DATA, board::Duration(1s) / kUserDataRate);
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_STARTED);
}

bool StartLiveAlone() {
    const CardSetup setup = RecordEncoderInit(RECORD_MODE_DRIVE);
    if (setup.result < 0) {
        RecordLog(kLogError, "Live Start Encoder Error. SD Error. ret(%d)\n", setup.result);
        return false;
    }
    if (setup.result > 0)
        RecordLog(kLogError, "Live Start Encoder Error. SD need format. ret(%d)\n", setup.result);
    if (LiveOn())
        RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_LIVE_STARTED);
    return true;
}

}  // namespace

bool RecordInit(const RecordOptions& options) {
    RECORD_VVR_IspConfigCheck();
    RecordLog(kLogInfo, "RecordInit. recordWaitMode:%d,recordMode:%d,timelapse:%d,factory:%d sizeof:%zu\n",
              options.wait, options.mode, options.timelapse, options.factory, sizeof(DashCaptureInfo));
    for (const int rear : {1, 2})
        RecordLog(kLogInfo, "RecordInit. rear[%d]:%d\n", rear, options.rearCameras >= rear);
    g_recorder.info.Store(DefaultInfo(options));
    StartTimer(RECORD_TIMER_ID_ALIVE, kAlivePeriod);

    if (!options.wait) {
        RecordDumpInfo();
        if (options.mode == START_MODE_DRIVE || options.mode == START_MODE_PARK)
            StartRecordingAlone();
        else if (options.mode == START_MODE_LIVE && !StartLiveAlone())
            return false;
    }
    StartRecordThread();
    StartIpcThread();
    return true;
}

// The threads go first, so that none of them starts anything behind the last stop.
void RecordDestroy() {
    KillAllTimer();
    g_recorder.ending.Set();
    StopIpcThread();
    StopRecordTest();
    StopRecordThread();
    RecordDeInit();
}
