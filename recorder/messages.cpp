#include "recorder/messages.h"

#include "platform/os/ipc_queue.h"
#include "platform/os/system_queue.h"
#include "recorder/state.h"

namespace {

template <Record T>
void PostWithData(RecordMsgId id, const T& record) {
    SystemMessageSend({.type = RECORD_MSG_TYPE_RECORD, .id = id, .size = sizeof record, .data = bbMemAlloc(record)});
}

}  // namespace

const char* RecordMsgName(int32_t id) {
    switch (id) {
#define RECORD_MESSAGE(id, name) \
    case id:                     \
        return "RECORD_MSG_ID_" #name;
#include "recorder/messages.def"
#undef RECORD_MESSAGE
    }
    return "UNKNOWN";
}

void RecordMessage(RecordMsgId id) {
    RecordLog(kLogDebug, "RECORD_MSG_TYPE_RECORD : %d\n", id);
    SystemMessageSend({.type = RECORD_MSG_TYPE_RECORD, .id = id});
}

void RecordFishEyeMoveControlCommand(RecordMsgId id, const FishEyeMoveControl& command) {
    RecordLog(kLogDebug, "RecordFishEyeMoveControlCommand\n");
    PostWithData(id, command);
}

void RecordFileRemoveCommand(RecordMsgId id, const FileRemoveCommand& command) {
    RecordLog(kLogDebug, "RecordFileRemoveCommand : %s\n", command.path.str().c_str());
    PostWithData(id, command);
}

void RecordSystemMessage(RecordMsgId id) {
    RecordLog(kLogDebug, "RECORD_MSG_TYPE_SYSTEM : %d\n", id);
    SystemMessageSend({.type = RECORD_MSG_TYPE_SYSTEM, .id = id});
}

void RecordSystemMessageParam(RecordMsgId id, int32_t parameter) {
    RecordLog(kLogDebug, "RECORD_MSG_TYPE_SYSTEM : %d, %d\n", id, parameter);
    SystemMessageSend({.type = RECORD_MSG_TYPE_SYSTEM, .id = id, .param = parameter});
}

void RecordTimerCallback(int id) {
    RecordLog(kLogTrace, "IPC_MSG_TYPE_DASHCAPTURE - IPC_MSG_ID_DASHCAPTURE_TIMER : %d\n", id);
    IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHCAPTURE, IPC_MSG_ID_DASHCAPTURE_TIMER, int32_t{id}));
}
