/*
 * Checks how the file manager shares out a small simulated card between drive and event
 * recordings. The fixture opens a manager over two folders, and Record() plays the recorder: it
 * asks for both names, fills the files and reports them closed. The tests then look at the indices
 * left in the folders, at refusals and at what was offered for repair. A test must call Open()
 * before Record() or Name().
 */
#include "platform/media/fileman/file_manager.h"

#include <gmock/gmock.h>

#include "platform/board/card.h"
#include "platform/os/file.h"
#include "platform/os/guarded.h"
#include "tests/support/test_board.h"

namespace {

using testing::ElementsAre;
using Paths = std::vector<std::string>;

// Six recordings of two such files take 12 MB and four take 8, which makes 20 of the card's 21.
constexpr int64_t kFileSize = 1 << 20;

// 21 MB, in which the drive folder holds six recordings of both cameras and the event folder four.
class Card : public testing::Test {
protected:
    Card() { m_board.Do("card size 21"); }

    // Files left on the card beforehand are there for the new manager to find, so a test that
    // needs some must make them first.
    void Open(bool overwrite = true) {
        const auto kind = [&](RecordType type, const char* folder, int ratio) {
            return FileKindInfo{.recMode = type,
                                .mainPath = folder,
                                .ratio = ratio,
                                .fileSize = {kFileSize, kFileSize},
                                .useRename = true,
                                .overwrite = overwrite,
                                .recover = [this](const std::string& path) {
                                    // Notes the path, so that a test can tell which files were
                                    // offered and how often.
                                    m_offered.With([&](Paths& paths) { paths.push_back(path); });
                                    return 1;
                                }};
        };
        // The old manager goes first, so that two never work on the card at once.
        m_manager.reset();
        m_manager = FileManager::ZRL_FileMan_Init(
            "/mnt/mmc", std::vector{kind(RECORD_TYPE_DRIVE, "NOML", 60), kind(RECORD_TYPE_EVENT, "EVGR", 40)});
        m_board.Advance(1s);
    }

    FileName Name(RecordType kind, int channel) {
        // Each recording is a year older than the one before, so that only the index gives their order.
        const DateTime time{m_year--, 1, 1};
        // The path is made from the request's time and not from `time`. The year falls with each
        // call, so camera 2 passes 2899 after camera 1 passed 2900, yet both names are expected to
        // say 2900.
        return m_manager->Name({kind, channel, channel == 1, time, "NOML", "tmp"}, [&](auto& folder, auto& request) {
            // Channels count from 0 here but from 1 in the file name. On an empty card both
            // cameras get index 1.
            const int index = m_manager->ZRL_FileMan_GetLastIndex(kind, channel - 1) + 1;
            return folder + "/" + RecordFileName{index, request.time, request.mark, channel, "tmp"}.str();
        });
    }

    // The closed files; none when the recording was refused.
    Paths Record(RecordType kind) {
        Paths closed;
        // Both names are asked for before either file is written, as the list is complete before
        // the loop begins.
        for (const FileName& name : {Name(kind, 1), Name(kind, 2)}) {
            if (name.result != NameResult::Named)
                continue;
            board::CardFile file = board::CardFile::Open(name.path);
            // The full size makes the card fill up as planned, and the mark lets a later test see
            // whether old content is gone.
            EXPECT_TRUE(file.Resize(kFileSize) && file.WriteAt(0, BytesOf("RIFF")));
            closed.push_back(m_manager->FileDone(name.path, "avi", 0));
        }
        m_board.Advance(1s);
        return closed;
    }

    // Counts camera 1 only, so that each recording appears once. Names that do not parse are
    // passed over.
    static std::vector<int> IndicesIn(const std::string& folder) {
        std::vector<int> indices;
        const Paths names = ListFolder("/mnt/mmc/" + folder).value();
        for (const std::string& name : names)
            if (const auto parsed = RecordFileName::Parse(name); parsed && parsed->channel == 1)
                indices.push_back(parsed->index);
        return indices;
    }

    TestBoard m_board;
    Guarded<Paths> m_offered;
    int m_year = 2900;
    // Declared last and so destroyed first, while the list that its callback writes to still
    // exists.
    std::unique_ptr<FileManager> m_manager;
};

// Of 20 drive recordings the last six stay, 15 to 20. The event from before them must survive, so
// three more make 1 to 4.
TEST_F(Card, DrivingReusesItsOwnOldestByIndexAndNeverAnEventsRoom) {
    Open();
    Record(RECORD_TYPE_EVENT);
    for (int count = 0; count < 20; ++count)
        Record(RECORD_TYPE_DRIVE);
    EXPECT_THAT(IndicesIn("NOML"), ElementsAre(15, 16, 17, 18, 19, 20));

    for (int count = 0; count < 3; ++count)
        Record(RECORD_TYPE_EVENT);
    EXPECT_THAT(IndicesIn("EVGR"), ElementsAre(1, 2, 3, 4));
}

// The number left falls by one for each pair of files. A full event folder must not stop drive
// recordings.
TEST_F(Card, WithoutOverwriteAFullFolderRefusesBothCameras) {
    Open(false);
    for (int left = 4; left > 0; --left) {
        EXPECT_EQ(m_manager->ZRL_FileMan_GetFixedFileNum(RECORD_TYPE_EVENT), left);
        EXPECT_EQ(Record(RECORD_TYPE_EVENT).size(), 2u);
    }
    EXPECT_EQ(m_manager->ZRL_FileMan_GetFixedFileNum(RECORD_TYPE_EVENT), 0);
    EXPECT_EQ(Name(RECORD_TYPE_EVENT, 1).result, NameResult::MayNotOverwrite);
    EXPECT_EQ(Name(RECORD_TYPE_EVENT, 2).result, NameResult::MayNotOverwrite);
    EXPECT_EQ(Record(RECORD_TYPE_DRIVE).size(), 2u);
}

TEST_F(Card, BothCamerasNamesDifferOnlyInTheirDigit) {
    Open();
    EXPECT_THAT(Record(RECORD_TYPE_DRIVE), ElementsAre("/mnt/mmc/NOML/00000001_29000101_000000_NOML_1.avi",
                                                       "/mnt/mmc/NOML/00000001_29000101_000000_NOML_2.avi"));
}

// Only six recordings fit, so after eight the next name belongs to a reused file. Asking for the
// name must already have cleared the old RIFF mark, as nothing has been written since.
TEST_F(Card, AReusedFileIsNoRecordingUntilItIsWrittenAgain) {
    Open();
    for (int count = 0; count < 8; ++count)
        Record(RECORD_TYPE_DRIVE);
    EXPECT_EQ(ReadFile(Name(RECORD_TYPE_DRIVE, 1).path, 4), std::string(4, '\0'));
}

// Lower-case letters in the mark and an upper-case extension still count as a recording's name,
// while stray.tmp does not. The refresh must not offer the file a second time, and the next index
// after 41 is 42.
TEST_F(Card, AnUnfinishedFileIsOfferedForRepairOnceAndTheIndexGoesOn) {
    const std::string unfinished = "/mnt/mmc/NOML/00000041_20240101_000000_noml_1.TMP";
    MakeFolder("/mnt/mmc/NOML");
    TouchFile(unfinished);
    TouchFile("/mnt/mmc/NOML/stray.tmp");
    Open();
    m_manager->ZRL_FileMan_Refresh();
    Record(RECORD_TYPE_DRIVE);
    EXPECT_THAT(m_offered.Load(), ElementsAre(unfinished));
    EXPECT_THAT(IndicesIn("NOML"), ElementsAre(41, 42));
}

TEST_F(Card, OneThatOthersHaveFilledNeedsFormatting) {
    // Leaves 3 MB, far less than the 20 that the two folders want.
    ASSERT_TRUE(board::CardFile::Open("/mnt/mmc/holiday.mp4").Resize(18 * kFileSize));
    Open();
    EXPECT_TRUE(m_manager->ZRL_FileMan_IsNeedFormat());
}

}  // namespace
