/*
 * Plays the far end of the serial line against CMicom, with Posted() and the log as further
 * witnesses. The Micom tests exchange eight-byte frames: NextFrame() takes what the driver sent,
 * ReplyTo() makes the matching reply and Answer() does both. MicomUpgrade goes on from there:
 * Begin() answers frames until the queue is empty, after which the driver speaks the upgrade
 * protocol and Expect() follows it step by step.
 */
#include <fstream>
#include <numeric>

#include "controller/drv/CMicom.h"
#include "platform/os/file.h"
#include "tests/controller/drv_unused/driver_fixture.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kAck[] = "\x79", kNack[] = "\x1f";

struct Micom : DriverFixture {
    Micom() { m_micom.Enable(); }

    std::string NextFrame() { return m_peer.Take(100ms); }

    // `values` replace the command's bytes from its data on.
    static std::string ReplyTo(std::string frame, const std::string& values = "") {
        // Drops the checksum, or pads a shorter frame with zeros, to get seven bytes. The eighth
        // is the inverted sum: 1 + 2 + 3 = 6 gives 0xf9. Only its low byte counts, so the sign of
        // char does not matter.
        frame.resize(7);
        frame.replace(3, values.size(), values);
        return frame + static_cast<char>(~std::accumulate(frame.begin(), frame.end(), 0));
    }

    std::string Answer(const std::string& values = "") {
        const std::string frame = NextFrame();
        m_peer.Send(ReplyTo(frame, values));
        return frame;
    }

    // The peer comes first because the port must exist before the driver opens it, and it outlives
    // the driver.
    SerialPeer m_peer{m_board, "/dev/ttyAMA2"};
    CMicom m_micom{1, "micom"};
};

TEST_F(Micom, StartsUpAndThenPollsTheInputsWithIdsThatSkipZero) {
    // 0xc8 comes back as a temperature of 200, so the byte is read as unsigned.
    EXPECT_EQ(Answer("\x09\xc8"), "\x01\x02\x03\0\0\0\0\xf9"s);
    EXPECT_TRUE(m_micom.GetMicomDC());
    EXPECT_FALSE(m_micom.GetMicomACC());
    EXPECT_TRUE(m_micom.GetMicomKey());
    EXPECT_EQ(m_micom.GetMicomTemperature(), 200);

    EXPECT_EQ(Answer("\0\xff\xff\xff"s)[1], MICOM_CMD_VERSION);
    EXPECT_EQ(m_micom.GetVersion(), "255.255255");
    EXPECT_EQ(Answer().substr(1, 2), "\x02\0"s);
    EXPECT_EQ(Answer().substr(1, 2), "\x03\x02");
    EXPECT_EQ(Answer().substr(1, 3), "\x03\x09\x3c");
    // Five frames came before this loop, hence the 6. After 255 the next id is 1, as 0 is what a
    // notice begins with.
    for (int id = 6; id <= 255; ++id)
        ASSERT_EQ(Answer().substr(0, 3), static_cast<char>(id) + "\x02\x03"s);
    EXPECT_EQ(Answer()[0], 1);
}

TEST_F(Micom, IgnoresBadRepliesAndGarbageAndAsksAgainAfterTwentySeconds) {
    const std::string first = NextFrame();
    std::string damaged = ReplyTo(first);
    ++damaged.back();
    // In turn a wrong checksum, a wrong id, a wrong command and noise. None may count as the
    // reply, so ACC keeps its value from before any reply.
    for (const std::string& bytes : {damaged, ReplyTo("\x09\x02\x03"), ReplyTo("\x01\x03\x03"), Garbage(2003, 1)})
        m_peer.Send(bytes);
    EXPECT_EQ(m_peer.Take(19950ms), "");
    EXPECT_TRUE(m_micom.GetMicomACC());

    m_board.Advance(50ms);
    // The question is the same but has a new id.
    EXPECT_EQ(Answer().substr(0, 3), "\x02\x02\x03");
    EXPECT_FALSE(m_micom.GetMicomACC());
}

TEST_F(Micom, LogsTheSixCharactersOfANotice) {
    NextFrame();
    testing::internal::CaptureStdout();
    // A notice has no checksum: two bytes and six characters fill the eight.
    m_peer.Send("\0\x0cwakeup"s);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("[DEBUG] - wakeup\n"));
}

TEST_F(Micom, AReplyToACommandThatOverflowDroppedRemovesNoOther) {
    const std::string dropped = NextFrame();
    // Twenty writes on top of the waiting command are one more than the queue holds, so the
    // oldest, which has already been sent, is dropped.
    for (uint8_t reg = 100; reg < 120; ++reg)
        m_micom.Send(MICOM_CMD_REG_WRITE, reg, 1);
    // This is not queued, or it would have pushed out register 100, which has to be the next frame
    // below.
    m_micom.Send(MICOM_CMD_NOTIFY + 1);
    m_peer.Send(ReplyTo(dropped));
    EXPECT_EQ(m_micom.GetQueueCount(), 20);
    EXPECT_EQ(NextFrame()[2], 100);
}

struct MicomUpgrade : Micom {
    void Begin(const std::string& image) {
        std::ofstream(m_path) << image;
        m_micom.MicomUpgrade(m_path);
        m_micom.Send(MICOM_CMD_UPGRADE_RESET);
        // Commands leave the queue as they are answered. The time limit ends the loop should one
        // never do so.
        while (m_micom.GetQueueCount() > 0 && board::Now() < board::Instant(10s))
            Answer();
    }

    void Expect(const std::string& bytes, const std::string& answer = kAck) {
        EXPECT_EQ(m_peer.Take(5ms), bytes);
        m_peer.Send(answer);
    }

    void ExpectGreeting() {
        Expect("\x7f");
        Expect("\0\xff"s, "\x79\x05\x10\0\x11\x21\x31\x43\x79"s);
    }

    void ExpectBlock(const std::string& address, const std::string& block, const std::string& answer = kAck) {
        // A command is followed by its complement: 0x31 and 0xce add up to 0xff, as do 0x21 and
        // 0xde later.
        Expect("\x31\xce");
        Expect(address);
        Expect(block, answer);
    }

    // Four bytes of address and their XOR: 0x89 ^ 0x40 = 0xc9. The second block lies 64 bytes
    // after the first.
    const std::string kFirstAddress = "\0\0\x89\0\x89"s, kSecondAddress = "\0\0\x89\x40\xc9"s;
    TempDir m_dir;
    const std::string m_path = m_dir / "micom.bin";
};

TEST_F(MicomUpgrade, WritesPaddedBlocksAndStartsOverAfterARefusalOrSilence) {
    Begin(std::string(99, 'a') + 'b');
    // A block is its length less one, 64 bytes of data and the XOR of it all. An even number of
    // equal letters cancels out, which leaves 0x3f.
    const std::string first = '\x3f' + std::string(64, 'a') + '\x3f';
    // The 36 bytes left of the image are filled up with 28 zeros. 35 times 'a' leaves one 'a', and
    // 'a' ^ 'b' is 3, so the XOR is 0x3f ^ 3 = 0x3c.
    const std::string second = '\x3f' + std::string(35, 'a') + 'b' + std::string(28, '\0') + '\x3c';

    Expect("\x7f", kNack);
    ExpectGreeting();
    ExpectBlock(kFirstAddress, first);
    ExpectBlock(kSecondAddress, second, kNack);
    // A refused block sends the driver back to the first block, but not to the greeting.
    ExpectBlock(kFirstAddress, first);
    ExpectBlock(kSecondAddress, second, "noise");
    // Noise without an acknowledgement counts as silence and is waited out. Noise followed by one,
    // as in the next line, is accepted.
    EXPECT_EQ(m_peer.Take(20s), "");
    ExpectBlock(kFirstAddress, first, "noise"s + kAck);
    ExpectBlock(kSecondAddress, second);
    Expect("\x21\xde", kNack);
    Expect("\x21\xde");
    // The image may go only once the address after this command is acknowledged as well.
    EXPECT_TRUE(ExistsFile(m_path));
    EXPECT_THAT(Posted(), IsEmpty());

    Expect(kFirstAddress);
    EXPECT_EQ(SystemMessageReceiveBlocked(APP_MSG_TYPE_UI, 1min).value().id, APP_MSG_ID_UI_MICOM_UPGRADE_DONE);
    EXPECT_FALSE(ExistsFile(m_path));
}

TEST_F(MicomUpgrade, TellsTheServiceLogOfEachStepOnce) {
    testing::internal::CaptureStdout();
    Begin(std::string(64, 'a'));
    const std::string block = '\x3f' + std::string(64, 'a') + '\x3f';
    ExpectGreeting();
    // Disabling during an upgrade only logs an error, and the blocks go on.
    m_micom.Disable();
    ExpectBlock(kFirstAddress, block, kNack);
    ExpectBlock(kFirstAddress, block);
    Expect("\x21\xde");
    Expect(kFirstAddress);
    SystemMessageReceiveBlocked(APP_MSG_TYPE_UI, 1min);
    m_micom.Destroy();
    const std::string log = testing::internal::GetCapturedStdout();

    // The 66 bytes sent are the length, 64 of data and the XOR.
    for (const char* line : {"Upgrade thread - create ok", "start Upgrade Thread - 1\n",
                             "Command thread disable error - already destroy\n", "Upgrade thread - destroy\n",
                             "write data(8900) command send ok - 66\n", "write data(8900) ack receive NACK error(1f)\n",
                             "write data ack receive ok 0/64\n", "go address ack receive ok\n"})
        EXPECT_THAT(log, HasSubstr(line));
    EXPECT_THAT(log, Not(HasSubstr("get command ack receive ok\n")));
    EXPECT_THAT(log, Not(HasSubstr("write data(8900) ack receive ok")));
}

TEST_F(MicomUpgrade, RefusesAnEmptyImage) {
    Begin("");
    EXPECT_EQ(m_peer.Take(1min), "");
    EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(MicomUpgrade, IsNotReportedCompleteWhenAborted) {
    Begin("image");
    ExpectGreeting();
    testing::internal::CaptureStdout();
    m_micom.Destroy();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(testing::ContainsRegex("Complete|COMPLETE")));
    EXPECT_THAT(Posted(), IsEmpty());
    // The image is deleted only by an upgrade that ran to its end.
    EXPECT_TRUE(ExistsFile(m_path));
}

}  // namespace
