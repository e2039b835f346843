// What the recorder tells the controller. Any thread.
#pragma once

#include "common/ipc_ids.h"
#include "recorder/state.h"

void RecordSendInfo(IpcId id);
void RecordSendFishEyeInfo(IpcId id);
void RecordSendCommand(IpcId id, int32_t parameter);
void RecordSendCommand2(IpcId id, int32_t first, int32_t second);
void RecordSendFileName(IpcId id, const std::string& name);
void RecordSendData(IpcId id, Bytes data);
void RecordSendFileData(IpcId id, const FileDataRecord& fileData);
void RecordSendRtcUpdate(IpcId id, const std::tm& time);

// The heart beat.
void RecordSendAlive();

// The run check keeps the controller patient while a card is being set up.
void RecordStartVpm();
void RecordStopVpm();
void RecordAliveReport();

// Nothing more can be recorded: the record thread ends, and the controller is asked to end the program.
void ErrorReport(int type);

// The engine has stopped by itself.
void StopCallBack(int error, const std::string& text);

void RecordNetReady(int status);
void RecordStopOverwrite();
