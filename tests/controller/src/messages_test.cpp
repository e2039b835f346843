/*
 * Feeds the controller with messages as they come from the hub process and with requests of its
 * own, and checks what reaches the UI queue. The queue is made and removed around each test. The
 * recording state lives in the globals app and dashHubInfo, which the tests set directly before
 * each call.
 */
#include <gtest/gtest.h>

#include "controller/src/dispatch.h"
#include "controller/src/ipc_thread.h"
#include "controller/src/record.h"
#include "tests/support/test_board.h"

namespace {

class HubMessages : public testing::Test {
protected:
    HubMessages() { SystemMessageInit("test"); }
    ~HubMessages() override { SystemMessageRemove(); }

    static std::optional<SystemMessage> Forward(IpcId id, std::vector<int32_t> words, std::optional<int> size = {}) {
        IPCMessage message = IPCMessage::Make(IPC_MSG_TYPE_DASHHUB, id, std::as_bytes(std::span(words)));
        // Only the stated size changes, while the words stay in the message. A receiver that
        // trusts the buffer instead of the size is caught this way.
        message.size = size.value_or(message.size);
        AppIpcReceive(message);
        return SystemMessageReceive(APP_MSG_TYPE_UI);
    }

    TestBoard m_board;
};

TEST_F(HubMessages, ATestMessageIsPassedOnOnlyWithAPossibleSize) {
    for (const int size : {-1, 0, 6, 811, INT32_MAX})
        EXPECT_FALSE(Forward(IPC_MSG_ID_DASHHUB_MSGPROBE, {APP_MSG_ID_UI_MANUAL}, size)) << size;

    // The first word is the id to pass on, and the rest is its payload. Four words fill an
    // SdStatusInfo; with three the message still arrives, but reading it as that type gives
    // nothing.
    const auto status = Forward(IPC_MSG_ID_DASHHUB_MSGPROBE, {APP_MSG_ID_UI_SD_STATUS, SD_STATUS_EXFAT, 64000, 0, 0});
    EXPECT_EQ(status.value().As<SdStatusInfo>().value().sd1SizeMB, 64000);
    EXPECT_FALSE(Forward(IPC_MSG_ID_DASHHUB_MSGPROBE, {APP_MSG_ID_UI_SD_STATUS, 1, 2, 3}).value().As<SdStatusInfo>());
}

TEST_F(HubMessages, WhatIsMissingFromAPayloadIsZeroOrEmpty) {
    EXPECT_EQ(Forward(IPC_MSG_ID_DASHHUB_SD_FORMAT, {1}).value().param, 1);
    // The word 1 is still in the buffer, but with a size of 0 it must not be read, so the
    // parameter is 0. The text below has to stay empty for the same reason.
    EXPECT_EQ(Forward(IPC_MSG_ID_DASHHUB_SD_FORMAT, {1}, 0).value().param, 0);
    EXPECT_EQ(Forward(IPC_MSG_ID_DASHHUB_ENCODING_GSENSOR_STOPPED, {0x41414141}, 0).value().Text(), "");
    EXPECT_FALSE(Forward(IPC_MSG_ID_DASHHUB_ADAS_LDWS, {}));
}

TEST_F(HubMessages, AWeightierRequestTakesOverAPendingStop) {
    const struct {
        StopType pending;
        AppMsgId request;
        bool acts;
    } cases[] = {
        {STOP_TYPE_DC_OUT, APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE, false},
        {STOP_TYPE_CARD_CHANGE, APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE, true},
        {STOP_TYPE_CARD_CHANGE, APP_MSG_ID_UI_SD_REMOVE, false},
        {STOP_TYPE_HIGH_TEMPERATURE, APP_MSG_ID_UI_TEMP_POWER_OFF, false},
        {STOP_TYPE_HIGH_TEMPERATURE, APP_MSG_ID_UI_PARK_TIMEOUT, true},
        {STOP_TYPE_FORMAT, APP_MSG_ID_UI_SD_REMOVE, true},
        {STOP_TYPE_DRIVE, APP_MSG_ID_UI_MANUAL, false},
    };
    // The pending type is set anew for each case because a request that acts resets it to
    // STOP_TYPE_PLAIN. A low battery thus replaces a card change, while after STOP_TYPE_DC_OUT it
    // is refused and the pending type stays.
    for (const auto& [pending, request, acts] : cases) {
        app.stopRequestType = pending;
        EXPECT_EQ(AppStopDuplicateCheck(request), acts) << pending << " " << request;
        EXPECT_EQ(app.stopRequestType, acts ? STOP_TYPE_PLAIN : pending);
    }
}

TEST_F(HubMessages, OnlyAStopThatRestartsCanBeGivenAnotherEnd) {
    for (const StopType pending : {STOP_TYPE_RESTART_PARK, STOP_TYPE_PARK_TIMEOUT, STOP_TYPE_FORMAT}) {
        app.stopRequestType = pending;
        AppSetStopRequestType(STOP_TYPE_PARK_TO_DRIVE);
        EXPECT_EQ(app.stopRequestType, pending == STOP_TYPE_RESTART_PARK ? STOP_TYPE_PARK_TO_DRIVE : pending);
    }
}

TEST_F(HubMessages, TheStartAndStopTestAsksForTheRecordingModeAsAUserWould) {
    const struct {
        RecordMode mode;
        RecordStatus status;
        AppMsgId request;
    } cases[] = {
        {RECORD_MODE_DRIVE, RECORD_STATUS_RECORDING, APP_MSG_ID_UI_DRIVE_STOP},
        {RECORD_MODE_PARK, RECORD_STATUS_RECORDING, APP_MSG_ID_UI_PARK_STOP},
        {RECORD_MODE_DRIVE, RECORD_STATUS_STOPPED, APP_MSG_ID_UI_DRIVE_START_REQUEST},
        {RECORD_MODE_PARK, RECORD_STATUS_STOPPED, APP_MSG_ID_UI_PARK_START_REQUEST},
        {RECORD_MODE_DRIVE, RECORD_STATUS_LIVE, APP_MSG_ID_UI_DRIVE_START_REQUEST},
    };
    // What is asked for depends on whether a recording runs: RECORD_STATUS_LIVE counts as not
    // recording, so it leads to a start request, as a stopped one does.
    for (const auto& [mode, status, request] : cases) {
        dashHubInfo.recordMode = mode;
        dashHubInfo.recordStatus = status;
        AppDispatch({.type = APP_MSG_TYPE_UI, .id = APP_MSG_ID_UI_TIMER, .param = APP_TIMER_ID_AUTO_START_STOP});
        EXPECT_EQ(SystemMessageReceive(APP_MSG_TYPE_UI).value().id, request) << mode << " " << status;
    }
    // This global outlives the fixture, so it is cleared for the tests that follow.
    dashHubInfo = {};
}

}  // namespace
