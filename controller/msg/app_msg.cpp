/*
 * Wraps what a thread has to report into a system message and sends it to the application thread.
 * The plain calls carry their numbers in the message itself, while blocks and file names go as
 * copies, with their length in size. The calls log before they send, and the ADAS ones stop at the
 * log.
 */
#include "controller/msg/app_msg.h"

#include "controller/msg/app_debug.h"

namespace {

void PostBlock(int32_t id, Bytes block) {
    // The block's length takes the place of the second number, and the first is 0.
    SystemMessageSend({APP_MSG_TYPE_UI, id, 0, static_cast<int32_t>(block.size()), bbMemAlloc(block)});
}

// For the log only: where pointers have 64 bits, the upper half is cut off.
unsigned AddressOf(Bytes block) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(block.data())); }

}  // namespace

const char* AppMsgName(int32_t id) {
    // The catalogue is expanded into cases here and into the enum in the header, so a new entry
    // reaches both. Two entries with the same number would not compile here.
    switch (id) {
#define APP_MESSAGE(id, name) \
    case id:                  \
        return "APP_MSG_ID_" #name;
#include "controller/msg/app_catalogue.def"
#undef APP_MESSAGE
    default: return nullptr;
    }
}

void AppUiCommand(int32_t id) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI - %d\n", id);
    SystemMessageSend({APP_MSG_TYPE_UI, id});
}

void AppUiParamCommand(int32_t id, int32_t param) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI param - %d, %d\n", id, param);
    SystemMessageSend({APP_MSG_TYPE_UI, id, param});
}

void AppUiParam2Command(int32_t id, int32_t first, int32_t second) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI param - %d, %d, %d\n", id, first, second);
    SystemMessageSend({APP_MSG_TYPE_UI, id, first, second});
}

void AppUiMultiParamCommand(int32_t id, Bytes block) {
    if (block.empty())
        return AppDebug(kLogError, "AppUiMultiParamCommand error!(command(%d), pParam(0x%X), size(%zu))\n", id,
                        AddressOf(block), block.size());
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI command - command(%d), param(0x%X), size(%zu)\n", id, AddressOf(block),
             block.size());
    PostBlock(id, block);
}

void AppUiSdStatusCommand(int32_t id, const SdStatusInfo& status) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI sd status - %d, sd1:%x, sd2:%x\n", id, status.sd1Status, status.sd2Status);
    PostBlock(id, BytesOf(status));
}

void AppUiGpsRmcCommand(int32_t id, const GpsRmcInfo& rmc) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI GPS RMC - %d\n", id);
    PostBlock(id, BytesOf(rmc));
}

void AppUiRecDoneCommand(int32_t id, const char* fileName) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI RecDone:%d, filename:%s\n", id, fileName ? fileName : "(null)");
    SystemMessage message{APP_MSG_TYPE_UI, id};
    if (fileName) {
        message.size = static_cast<int32_t>(std::strlen(fileName));
        // One byte more than size, to take the terminating zero along: for "a.mp4" size is 5 and 6
        // bytes are copied.
        message.data = bbMemAlloc(std::string_view(fileName, message.size + 1));
    }
    SystemMessageSend(std::move(message));
}

void AppAdasCommand(int32_t id) { AppDebug(kLogDebug, "APP_MSG_TYPE_ADAS - %d\n", id); }

void AppAdasParam2Command(int32_t id, int32_t first, int32_t second) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_ADAS - %d, parameter1:%d, parameter2:%d\n", id, first, second);
}

void AppTimerCallback(int timerId) {
    AppDebug(kLogDebug, "APP_MSG_TYPE_UI - APP_MSG_ID_UI_TIMER : %d\n", timerId);
    SystemMessageSend({APP_MSG_TYPE_UI, APP_MSG_ID_UI_TIMER, timerId});
}
