// How the recorder's threads hand work to each other. Any thread.
#pragma once

#include "common/file_records.h"
#include "common/fisheye.h"

enum RecordMsgType : int32_t { RECORD_MSG_TYPE_SYSTEM = 100, RECORD_MSG_TYPE_RECORD = 200 };

enum RecordMsgId : int32_t {
    // For the main thread. A parameter above 0 is a report for the controller, which then ends the program itself.
    RECORD_MSG_ID_SYSTEM_EXIT = 101,

#define RECORD_MESSAGE(id, name) RECORD_MSG_ID_##name = id,
#include "recorder/messages.def"
#undef RECORD_MESSAGE
};

enum RecordTimerId : int {
    RECORD_TIMER_ID_USER_DATA,
    RECORD_TIMER_ID_ALIVE,
    RECORD_TIMER_ID_TEST_START_STOP,
    RECORD_TIMER_ID_TEST_EVENT,
    RECORD_TIMER_ID_TEST_DRIVE_PARK,
    RECORD_TIMER_ID_RUN_CHECK,
    RECORD_TIMER_COUNT,
};

const char* RecordMsgName(int32_t id);

// To the record thread.
void RecordMessage(RecordMsgId id);
void RecordFishEyeMoveControlCommand(RecordMsgId id, const FishEyeMoveControl& command);
void RecordFileRemoveCommand(RecordMsgId id, const FileRemoveCommand& command);

// To the main thread.
void RecordSystemMessage(RecordMsgId id);
void RecordSystemMessageParam(RecordMsgId id, int32_t parameter);

// To the IPC thread.
void RecordTimerCallback(int id);
