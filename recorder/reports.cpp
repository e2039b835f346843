#include "recorder/reports.h"

#include "platform/media/engine/kvxbb_types.h"
#include "platform/os/clock.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/timers.h"
#include "recorder/messages.h"
#include "recorder/record_thread.h"

namespace {

constexpr board::Duration kRunCheckPeriod = 10s;

}  // namespace

void RecordSendData(IpcId id, Bytes data) { IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHHUB, id, data)); }

void RecordSendInfo(IpcId id) {
    RecordLog(kLogTrace, "IPC_MSG_TYPE_DASHHUB : %d\n", id);
    RecordSendData(id, BytesOf(RecordInfo()));
}

void RecordSendFishEyeInfo(IpcId id) {
    RecordLog(kLogTrace, "IPC_MSG_TYPE_DASHHUB : %d\n", id);
    RecordSendData(id, BytesOf(g_recorder.fishEye.Load()));
}

void RecordSendCommand(IpcId id, int32_t parameter) {
    RecordLog(kLogDebug, "IPC_MSG_TYPE_DASHHUB : command:%d, param:%d\n", id, parameter);
    RecordSendData(id, BytesOf(parameter));
}

void RecordSendCommand2(IpcId id, int32_t first, int32_t second) {
    RecordLog(kLogTrace, "IPC_MSG_TYPE_DASHHUB : command:%d, param1:%d, param2:%d\n", id, first, second);
    RecordSendData(id, BytesOf(WordPair{first, second}));
}

void RecordSendFileName(IpcId id, const std::string& name) {
    RecordLog(kLogError, "IPC_MSG_TYPE_DASHHUB : RecDone:%d, filename:%s\n", id, name.c_str());
    RecordSendData(id, std::as_bytes(std::span(name)).first(std::min(name.size(), kIpcPayloadMax - 1)));
}

void RecordSendFileData(IpcId id, const FileDataRecord& fileData) { RecordSendData(id, BytesOf(fileData)); }

void RecordSendRtcUpdate(IpcId id, const std::tm& time) {
    RecordLog(kLogInfo, "IPC_MSG_TYPE_DASHHUB : IPC_MSG_ID_DASHHUB_ENCODING_RTC_UPDATE(%s)\n",
              DateTimeText(time, "-").c_str());
    RecordSendData(id, BytesOf(RecordTm::From(time)));
}

void RecordSendAlive() {
    int32_t words[kChannels];
    std::ranges::copy(g_recorder.alive, words);
    RecordSendData(IPC_MSG_ID_DASHHUB_ENCODING_ALIVE, BytesOf(words));
}

void RecordStartVpm() {
    RecordLog(kLogInfo, "Start VPM.\n");
    StartTimer(RECORD_TIMER_ID_RUN_CHECK, kRunCheckPeriod);
}

void RecordStopVpm() {
    RecordLog(kLogInfo, "Stop VPM.\n");
    KillTimer(RECORD_TIMER_ID_RUN_CHECK);
}

void RecordAliveReport() {
    RecordLog(kLogInfo, "Record run. it's not dead\n");
    RecordSendInfo(IPC_MSG_ID_DASHHUB_ENCODING_RUN_UPDATE);
}

void ErrorReport(int type) {
    RecordLog(kLogInfo, "ErrorReport. type:%d\n", type);
    RecordSendCommand(IPC_MSG_ID_DASHHUB_ENCODING_ERROR_REPORT, type);
    RecordGiveUp();
}

void StopCallBack(int error, const std::string& text) {
    constexpr int kRuleWidth = 39;
    RecordLog.Framed(kLogError, '=', kRuleWidth, "StopCallBack errno(%x) str(%s)", error, text.c_str());
    const int code = static_cast<uint8_t>(error);
    g_recorder.info.With([&](auto& info) {
        info.offReason = code == KVXBB_STOP_OVERFLOW ? OFF_REASON_NONE : OFF_REASON_RECORDER_ERROR;
    });
    RecordSendCommand(IPC_MSG_ID_DASHHUB_ENCODING_CALLBACK_ERROR, code);
}

void RecordNetReady(int status) { RecordLog(kLogInfo, "NET ready status (%d)\n", status); }

void RecordStopOverwrite() { RecordLog(kLogError, "RecordStopOverwrite\n"); }
