/*
 * Tests the queue shared between programs, the private queue between threads, and the pumps that
 * hand their messages to a callback. Flood() sends numbered messages, so the numbers received show
 * what was kept and in which order.
 */
#include <gtest/gtest.h>

#include "platform/os/pump.h"
#include "tests/support/test_board.h"

namespace {

// A failed ASSERT leaves only this function; the calling test goes on.
void Flood(IpcType type, int count) {
    for (int number = 0; number < count; ++number)
        ASSERT_TRUE(IPCMessageSend(IPCMessage::Make(type, type, number)));
}

TEST(SharedQueue, MessagesForADeadProgramDoNotCrowdOutOthers) {
    ASSERT_TRUE(IPCMessageInit("DashHub"));
    Flood(IPC_MSG_TYPE_DASHHUB, 5);
    // Nobody receives these. The ten messages around them must still arrive, as 0 to 4 twice.
    Flood(IPC_MSG_TYPE_DASHCAPTURE, 5000);
    Flood(IPC_MSG_TYPE_DASHHUB, 5);
    for (int number = 0; number < 10; ++number)
        EXPECT_EQ(IPCMessageReceive(IPC_MSG_TYPE_DASHHUB).value().Word(), number % 5);
}

TEST(SharedQueue, AProgramThatHangsHoldsUpNoSender) {
    ASSERT_TRUE(IPCMessageInit("DashHub"));
    Flood(IPC_MSG_TYPE_DASHHUB, 1400);
    int last = 0;
    while (const auto message = IPCMessageReceive(IPC_MSG_TYPE_DASHHUB))
        last = message->Word();
    // Sending never fails though nobody reads, and the newest message must be among those kept.
    // Older ones may be lost.
    EXPECT_EQ(last, 1399);
}

TEST(SharedQueue, ABlockingReceiveReturnsWithoutAMessage) {
    ASSERT_TRUE(IPCMessageInit("DashHub"));
    // A waiting message of another type must not end the wait early.
    Flood(IPC_MSG_TYPE_DASHVIEW, 1);
    const board::Instant start = board::Now();
    EXPECT_FALSE(IPCMessageReceiveBlocked(IPC_MSG_TYPE_DASHHUB, 50ms));
    EXPECT_GE(board::Now() - start, 50ms);
}

TEST(SharedQueue, ThePumpDropsImpossibleSizes) {
    ASSERT_TRUE(IPCMessageInit("DashHub"));
    std::vector<int> ids;
    board::Event done;
    IpcPump pump;
    pump.Start("pump", IPC_MSG_TYPE_DASHHUB, [&](const IPCMessage& message) {
        ids.push_back(message.id);
        done.Set();
    });
    // The bad message goes first, so the pump has passed it by the time the good one sets `done`.
    // 810 is the largest size let through.
    IPCMessageSend({.type = IPC_MSG_TYPE_DASHHUB, .id = 1, .size = 811});
    IPCMessageSend({.type = IPC_MSG_TYPE_DASHHUB, .id = 2, .size = 810});
    done.Wait();
    pump.Stop();
    EXPECT_EQ(ids, std::vector{2});
}

TEST(PrivateQueue, EachThreadGetsItsOwnTypeInOrder) {
    TestBoard board;
    SystemMessageInit("Test");
    std::vector<std::string> texts;
    SystemPump pump;
    pump.Start("pump", 200, [&](const SystemMessage& message) { texts.push_back(message.Text()); });

    SystemMessageSend({.type = 200, .data = bbMemAlloc("first")});
    SystemMessageSend({.type = 100, .id = 7});
    SystemMessageSend({.type = 200, .data = bbMemAlloc("second")});
    EXPECT_EQ(SystemMessageReceiveBlocked(100).value().id, 7);
    // The only message of type 100 is gone, and those of type 200 must not be returned in its
    // place.
    EXPECT_FALSE(SystemMessageReceiveBlocked(100));
    // The texts are read only after the pump has stopped, and both must have been delivered by
    // then.
    pump.Stop();
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
