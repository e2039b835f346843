/*
 * Checks the integrity screen in its two roles: verifying recordings against the digest stored in
 * them, and listing the files named in a log that are no longer on the card. The fixture builds
 * small but complete recordings byte by byte, which the tests then damage in different ways.
 * Results are read from the returned records, the printed report, the delete list on the card and
 * the pixels of the screen. Long checks must also keep sending messages to the hub, and these are
 * counted.
 */
#include "ui/screens/service/integrity.h"

#include "common/avi_layout.h"
#include "common/text.h"
#include "tests/ui/support/gui_test.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Integrity : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Add<CKSIntegrity>(GUI_APP_ID_KS_INTEGRITY);
    }

    // Also creates the folder, but not the file, so a path from here names a missing file until a
    // test writes it.
    static std::string Path(const char* folder, int number) {
        MakeFolder(Format("/mnt/mmc/%s", folder));
        return Format("/mnt/mmc/%s/%08d_20240101_120000_EVGS_1.avi", folder, number);
    }

    // A finished recording with one frame.
    static std::string Recording(const std::string& path, bool withDigest = true) {
        const auto text = [](const auto& record) {
            return std::string(reinterpret_cast<const char*>(&record), sizeof record);
        };
        // The 6 is the length of "pixels"; being even, it needs no RIFF padding byte.
        const std::string media = text(RiffChunkHeader{"00dc", 6}) + "pixels";
        AviDigestChunk digest;
        Sha256 sha;
        // The digest covers the frame's chunk header and its data, but not the list header in
        // front of them.
        sha.Add(std::as_bytes(std::span(media)));
        if (withDigest)
            digest.digest = sha.Finish();
        // A RIFF list size counts the four-byte type and the content, but not the id and size
        // fields: 4 + 14 = 18 for this one frame. The trailer is made from the path, which ties a
        // recording to its name.
        const std::string body = text(digest) + text(RiffListHeader{"LIST", uint32_t(4 + media.size()), "movi"}) +
                                 media + text(AviTrailer::For(path));
        return text(RiffListHeader{"RIFF", uint32_t(4 + body.size()), "AVI "}) + body;
    }

    // Taps the middle of one of several equally wide buttons. On a panel 320 wide, place 2 of 4
    // gives 5 * 320 / 8 = 200.
    void TapButton(int place, int places) { Tap((2 * place + 1) * kPanelWidth / (2 * places), 215); }
};

// Service staff know it by the id in its first line, which is not the one that reaches it.
TEST_F(Integrity, CallsItselfByTheSettingsIdAndIsReachedByItsOwn) {
    // The constructor prints the line, so a second instance is made just to capture it.
    EXPECT_THAT(Printed([] { CKSIntegrity another; }), HasSubstr("KS Integrity App, ID:6, Dbg:"));
    GoToKSIntegrityFromSetting(KS_CHECK_DELETE);
    EXPECT_TRUE(GuiFindApp(GUI_APP_ID_KS_INTEGRITY)->IsActive());
    EXPECT_EQ(GuiFindApp(GUI_APP_ID_KS_INTEGRITY)->GetID(), GUI_APP_ID_LIST_SETTING);
}

TEST_F(Integrity, OneChangedByteIsFoundAndARepairedFileIsNotAccused) {
    std::string edited = Recording(Path("EVGR", 2));
    edited[edited.find("pixels")] = 'P';
    write_file(Path("EVGR", 1), Recording(Path("EVGR", 1)));
    write_file(Path("EVGR", 2), edited);
    // With no digest filled in there is nothing to compare, and the file counts as Ok.
    write_file(Path("EVGR", 3), Recording(Path("EVGR", 3), false));
    write_file(Path("EVSW", 4), Recording(Path("EVSW", 4)).substr(0, 80));
    // The bytes are intact, but they belong to another file's name, so the copy counts as Changed.
    write_file(Path("EVSW", 5), Recording(Path("EVGR", 1)));
    write_file("/mnt/mmc/EVSW/notes.txt", "");

    using enum IntegrityStatus;
    std::vector<IntegrityStatus> verdicts;
    for (const KSIntegrityRecord& record : ChangeIntegirity(GuiDebug))
        verdicts.push_back(record.status);
    EXPECT_THAT(verdicts, ElementsAre(Ok, Changed, Ok, Changed, Changed));
    // One sign of life for each recording checked; notes.txt adds neither a verdict nor a message.
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHHUB), testing::AllOf(SizeIs(5), Each(IPC_MSG_ID_DASHHUB_GUI_ALIVE)));

    EXPECT_THAT(Printed([] { GoToKSIntegrityFromRecording(KS_CHECK_BOTH); }),
                HasSubstr("ChangeIntegirity Report. List:5, OK:2, Fail:3"));
    const auto result = Look();
    TapButton(0, 2);
    EXPECT_NE(Look(), result);
    TapButton(2, 4);
    EXPECT_THAT(Requests(), ElementsAre(Request{GUI_MSG_ID_UI_RECORD_START_REQUEST, 0}));
}

TEST_F(Integrity, TheLinesOfMissingFilesGoToTheCardAsTheyWere) {
    write_file("/mnt/mmc/delete_list.txt", "old\n");
    GoToKSIntegrityFromSetting(KS_CHECK_DELETE);
    // With nothing to list, the old list is emptied and not left behind.
    EXPECT_EQ(ReadFile("/mnt/mmc/delete_list.txt"), "");

    const std::string there = Path("EVGR", 1);
    // Being there is enough: an empty file is not reported as missing.
    write_file(there, "");
    std::string log = there + "\r\n/mnt/mmc/EVGR/gone.avi\r\n";
    for (int line = 0; line < 2500; ++line)
        log += there + "\n";
    write_file("/mnt/userdata/logfile.txt", log + "last");
    GoToKSIntegrityFromSetting(KS_CHECK_DELETE);
    // Line ends are kept as found, and the last line counts even without one.
    EXPECT_EQ(ReadFile("/mnt/mmc/delete_list.txt"), "/mnt/mmc/EVGR/gone.avi\r\nlast");
    // The log has 2503 lines, so the messages go out once for many lines, not for each.
    EXPECT_THAT(SentTo(IPC_MSG_TYPE_DASHHUB), SizeIs(3));
}

TEST_F(Integrity, TheListPagesToItsEndsAndLeadsBackToTheSettings) {
    std::string log;
    for (int number = 1; number <= 10; ++number)
        log += Path("EVGR", number) + "\n";
    write_file("/mnt/userdata/logfile.txt", log);
    GoToKSIntegrityFromSetting(KS_CHECK_DELETE);
    TapButton(0, 2);

    const auto rowsAfter = [&](int button) {
        TapButton(button, 4);
        // Only the rows are compared, since the buttons below them may change their look when
        // tapped.
        return Look({0, 33, kPanelWidth, 160});
    };
    // The order matters because each call taps: the first tap tries to go back from the first
    // page, the second goes forward.
    const auto first = rowsAfter(0), second = rowsAfter(1);
    EXPECT_NE(second, first);
    EXPECT_EQ(rowsAfter(1), second);
    EXPECT_EQ(rowsAfter(0), first);

    TapButton(3, 4);
    EXPECT_EQ(GuiGetActiveAppId(), GUI_APP_ID_LIST_SETTING);
    EXPECT_THAT(Requests(), testing::IsEmpty());
}

}  // namespace
