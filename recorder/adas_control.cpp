#include "recorder/adas_control.h"

#include "recorder/reports.h"
#include "recorder/vvr/adas.h"

namespace {

struct Switch {
    RecordMsgId id;
    AdasCommand command;
    const char* text;
};

constexpr Switch kSwitches[] = {
    {RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_START, ENCODER_ADS_LDWS_START, "LDWS start"},
    {RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_STOP, ENCODER_ADS_LDWS_STOP, "LDWS stop"},
    {RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_START, ENCODER_ADS_STOPNGO_START, "Stop&Go start"},
    {RECORD_MSG_ID_DASHCAPTURE_ENCODING_STOPNGO_STOP, ENCODER_ADS_STOPNGO_STOP, "Stop&Go stop"},
    {RECORD_MSG_ID_DASHCAPTURE_ENCODING_ADAS_STOP, ENCODER_ADS_ALL_STOP, "adas stop"},
};

// By AdasCall, from ADAS_CALL_LDWS.
constexpr IpcId kWarningReports[] = {IPC_MSG_ID_DASHHUB_ADAS_LDWS,   IPC_MSG_ID_DASHHUB_ADAS_STOPANDGO,
                                     IPC_MSG_ID_DASHHUB_ADAS_FCWS,   IPC_MSG_ID_DASHHUB_ADAS_RCWS,
                                     IPC_MSG_ID_DASHHUB_ADAS_SIGNAL, IPC_MSG_ID_DASHHUB_ADAS_SPEED};

}  // namespace

void RecordSetAdasScale(RecordMsgId id) {
    if (!RecordIsDriving())
        return RecordLog(kLogError, "RecordSetAdasScale : To change ADAS scaler size is possible in DRIVE mode.\n");
    RecordLog(kLogTrace, "RecordSetAdasScale : %s\n",
              id == RECORD_MSG_ID_DASHCAPTURE_ENCODING_LDWS_SCALE ? "LDWS" : "Stop&Go");
}

void RecordSetAdasStartStop(RecordMsgId id) {
    if (!RecordIsDriving())
        return RecordLog(kLogError,
                         "RecordSetAdasStartStop : To change ADAS start/stop is possible in DRIVE mode. type:%d\n", id);
    const Switch* found = std::ranges::find(kSwitches, id, &Switch::id);
    if (found == std::end(kSwitches))
        return RecordLog(kLogError, "RecordSetAdasStartStop : type error:%d\n", id);
    RecordLog(kLogTrace, "RecordSetAdasStartStop : %s\n", found->text);
    RECORD_VVR_SetAdasStartStop(found->command);
}

void RecordAdasMoveRegion(int channel) {
    const AdasParam parameters = RecordInfo().adasParam;
    const int x = parameters.ldwsRightAngle, y = parameters.ldwsLeftAngle;
    RecordLog(kLogInfo, "ch(%d) x(%d), y(%d), reset(%d)\n", channel, x, y, parameters.offsetReset);
    RECORD_VVR_ExtAdasMoveRegion(channel, x, y, parameters.offsetReset, true);
    g_recorder.info.With([&](DashCaptureInfo& info) {
        info.adasParam.offsetApplied = !parameters.offsetReset;
        info.adasParam.offsetReset = 0;
    });
}

void RecordAdasCall(AdasCall type, int parameter) {
    if (type >= ADAS_CALL_LDWS && type <= ADAS_CALL_SPEED)
        RecordSendCommand(kWarningReports[type - ADAS_CALL_LDWS], parameter);
    RecordLog(kLogDetail, "ADAS CALL (%d)(%d)\n", type, parameter);
}

void RecordAdasUpdate(AdasUpdate value, int channel) {
    RecordSendCommand2(IPC_MSG_ID_DASHHUB_ENCODING_ADAS_UPDATE, value, channel);
}
