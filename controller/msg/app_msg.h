// How dashhub's threads hand work to its application thread. Any thread may post, and posting never waits.
#pragma once

#include "common/gps_records.h"
#include "platform/os/system_queue.h"

enum AppMsgType : int32_t { APP_MSG_TYPE_UI = 100, APP_MSG_TYPE_ADAS = 1000 };

enum AppMsgId : int32_t {
#define APP_MESSAGE(id, name) APP_MSG_ID_##name = id,
#include "controller/msg/app_catalogue.def"
#undef APP_MESSAGE
};

// "APP_MSG_ID_UI_MANUAL" for 280; null outside the catalogue.
const char* AppMsgName(int32_t id);

// With APP_MSG_ID_UI_SD_STATUS.
struct SdStatusInfo {
    SdStatus sd1Status{};
    int32_t sd1SizeMB = 0;
    SdStatus sd2Status{};
    int32_t sd2SizeMB = 0;
};
RECORD_SIZE(SdStatusInfo, 16);

void AppUiCommand(int32_t id);
void AppUiParamCommand(int32_t id, int32_t param);

// The second parameter arrives in SystemMessage::size.
void AppUiParam2Command(int32_t id, int32_t first, int32_t second);

// These post a copy, for SystemMessage::As() or Text(). An empty block is refused.
void AppUiMultiParamCommand(int32_t id, Bytes block);
void AppUiSdStatusCommand(int32_t id, const SdStatusInfo& status);
void AppUiGpsRmcCommand(int32_t id, const GpsRmcInfo& rmc);

// Without a name there is no block.
void AppUiRecDoneCommand(int32_t id, const char* fileName);

// No thread receives APP_MSG_TYPE_ADAS, so these only log: posted, the messages would pile up.
void AppAdasCommand(int32_t id);
void AppAdasParam2Command(int32_t id, int32_t first, int32_t second);

// For TimerInit(): an expiry becomes APP_MSG_ID_UI_TIMER.
void AppTimerCallback(int timerId);
