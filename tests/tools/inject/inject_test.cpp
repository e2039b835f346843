/*
 * Runs the msgprobe and keyinject tools as a user would, with typed input and an XML file on the
 * card, and checks the messages that arrive in the IPC queues. A test writes the file, feeds the
 * tool through Type() and then empties a queue with Received(). The queues are read after the tool
 * has ended, so the messages must wait there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "platform/board/child.h"
#include "platform/os/file.h"
#include "platform/os/ipc_queue.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the tool printed, and its status.
std::string Type(const std::string& input, const std::string& tool) {
    // The shell's printf turns each \n in the input into a line end. The status is that of the
    // tool, the last command of the pipe.
    return board::OutputOf({"sh", "-c", "printf '" + input + "' | " + tool + " 2>&1; echo status $?"}).value();
}

// "id:payload", in hexadecimal.
std::vector<std::string> Received(IpcType type) {
    IPCMessageInit("test");
    std::vector<std::string> messages;
    // Reads until the queue is empty, so no message is left for a later call.
    while (const auto message = IPCMessageReceive(type)) {
        messages.push_back(Format("%d:", message->id));
        for (const std::byte byte : message->Payload())
            messages.back() += Format("%02x", static_cast<int>(byte));
    }
    return messages;
}

void ListMessages(const std::string& elements) {
    MakeFolder("/mnt/mmc/CONFIG");
    write_file("/mnt/mmc/CONFIG/ipc_test.xml", "<root>" + elements + "</root>");
}

TEST(Msgprobe, SendsTheChosenMessagesWithTheirParametersPacked) {
    ListMessages(
        "<IPC_MSG_ID_DASHHUB_LCD_OFF><int>5</int><note/><string>abc</string></IPC_MSG_ID_DASHHUB_LCD_OFF>"
        "<ipc_1003><short>-2</short><unsigned_char>300</unsigned_char><double>1.5</double><bool>true</bool>"
        "<long>1</long></ipc_1003>"
        "<IPC_MSG_ID_DASHVIEW_LCD_ON_OFF_TEST/>");
    // Entries are numbered from 0 in the file's order. "1abc" still picks entry 1, "abc" is
    // rejected, 3 and -1 are outside the list, and q ends the tool before the last 0 is read.
    const std::string output = Type("0\\n1abc\\nabc\\n3\\n-1\\n2\\nq\\n0\\n", "msgprobe");
    EXPECT_THAT(output, HasSubstr("[0]IPC_MSG_ID_DASHHUB_LCD_OFF(1012), IPC_MSG_TYPE_DASHHUB(1000), param size(8)"));
    EXPECT_THAT(output, HasSubstr("Can't convert to command(your input : abc)!!"));
    // Values are packed without gaps, low byte first: -2 is feff, 300 is cut to one byte, 300 -
    // 256 = 44 = 2c, then come 8 bytes of double, 1 of bool and 4 of long. A string keeps its
    // final zero, and the note adds nothing.
    EXPECT_THAT(Received(IPC_MSG_TYPE_DASHHUB),
                ElementsAre("1012:0500000061626300", "1003:feff2c000000000000f83f0101000000"));
    EXPECT_THAT(Received(IPC_MSG_TYPE_DASHCAPTURE), ElementsAre("4061:"));
}

TEST(Msgprobe, LeavesOutWhatItCannotSend) {
    EXPECT_THAT(Type("", "msgprobe"), HasSubstr("status 255"));

    ListMessages(
        "<IPC_MSG_ID_DASHHUB_VIRTUAL_KEY/><ipc_1012><int>x</int></ipc_1012>"
        "<ipc_1012><string>" +
        std::string(812, 'x') + "</string></ipc_1012><ipc_9010/><ipc_1013/>");
    const std::string output = Type("0\\n1\\n", "msgprobe");
    // The first three entries are missing from the list, so ipc_9010 becomes number 0. Neither of
    // the two that remain reaches the queue.
    EXPECT_THAT(output, HasSubstr("[0]ipc_9010(9010), (-1), param size(0)\n[1]ipc_1013"));
    EXPECT_THAT(output, HasSubstr("ipc msg removed. EINVAL"));
    EXPECT_THAT(Received(IPC_MSG_TYPE_DASHHUB), IsEmpty());
}

TEST(Keyinject, PressesAndReleasesTheKeysOfTheCardsFile) {
    write_file("/mnt/mmc/virtual_key.xml",
               "<root><KEY_VALUE_REC assign='R'/><other assign='x'>4096</other><KEY_VALUE_CH assign='ab'/>"
               "<KEY_VALUE_CH assign='7'/><KEY_VALUE_CH/></root>");
    // Case doesn't matter for the keys: r and X work, 7 and a do nothing, and Q ends the tool
    // before the last r.
    const std::string output = Type("r\\nX7aQr", "keyinject");
    EXPECT_THAT(output, HasSubstr("=\n[r] KEY_VALUE_REC : 16384(0x4000)\n[x] other : 4096(0x1000)\n="));
    // Each key gives two messages, de and then df, with its value low byte first: 0x4000 shows as
    // 0040.
    EXPECT_THAT(Received(IPC_MSG_TYPE_DASHHUB), ElementsAre("1003:de00000000400001", "1003:df00000000400001",
                                                            "1003:de00000000100001", "1003:df00000000100002"));
}

}  // namespace
