/*
 * Tests the SD card driver on a simulated slot: commands change the card, and the posted status or
 * ids show what the driver made of it. Where a format or mount has to fail, or succeed late, the
 * test puts its own function in the place of the command that the driver runs.
 */
#include "controller/drv/CSDcard.h"
#include "tests/controller/drv/driver_test.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    // Going on one character later counts overlapping matches too: \"==\" is found three times in
    // \"====\".
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

class SdCard : public DriverTest {
protected:
    // What the first examination posts.
    SdStatus Examine() {
        m_card.emplace(7, "SDcard Driver");
        m_card->Enable();
        m_board.Advance(10s);
        // Takes only the first message. value() throws when nothing was posted or the message
        // holds something else, which fails the test.
        return SystemMessageReceive(APP_MSG_TYPE_UI).value().As<SdStatusInfo>().value().sd1Status;
    }

    std::optional<CSDcard> m_card;
};

TEST_F(SdCard, EachStateGetsItsStatus) {
    for (const auto& [state, status] : {std::pair{"card good", SD_STATUS_READY},
                                        {"card size 14335", SD_STATUS_NOT_SUPPORTED},
                                        {"card size 14336", SD_STATUS_READY},
                                        {"card fat 16", SD_STATUS_NEED_FORMAT},
                                        {"card blank", SD_STATUS_NEED_FORMAT},
                                        {"card exfat", SD_STATUS_EXFAT},
                                        {"card protected", SD_STATUS_WRITE_PROTECTED},
                                        {"card readonly", SD_STATUS_NEED_FORMAT},
                                        {"card broken", SD_STATUS_ERROR},
                                        {"card out", SD_STATUS_EMPTY}}) {
        // The old driver goes before the card changes, so it cannot post about the steps in
        // between.
        m_card.reset();
        // Each case first restores a good FAT card of size 30000, or the state before would carry
        // over. Sizes 14335 and 14336 lie on either side of the smallest supported one.
        for (const char* command : {"card good", "card fat", "card size 30000", state})
            m_board.Do(command);
        EXPECT_EQ(Examine(), status) << state;
    }
}

TEST_F(SdCard, PullingAndPluggingAreReportedOnceEach) {
    // Uses up the first status message, so that only the changes are left to compare.
    Examine();
    EXPECT_THAT(PostedAfter("card out", 1s), ElementsAre(APP_MSG_ID_UI_SD_REMOVE));
    EXPECT_THAT(PostedAfter("card in", 1s), ElementsAre(APP_MSG_ID_UI_SD_RE_INSERT));
    EXPECT_EQ(m_card->IsMount(0), CardSlot::Mounted::Yes);
}

TEST_F(SdCard, FormattingMakesItReady) {
    m_board.Do("card exfat");
    Examine();
    EXPECT_TRUE(m_card->Format(0));
    EXPECT_TRUE(m_card->SDReady(0));
    EXPECT_EQ(m_card->GetDiskInfo(0).clusterSizeKB, 32);
}

TEST_F(SdCard, AFormatThatFailedIsNotDone) {
    m_board.Do("card fat 16");
    for (const char* failing : {"mkfs.fat", "umount"}) {
        Examine();
        // The succeeding mkfs.fat is set first: in the first round the failing one replaces it,
        // and in the second it is whole again, so that only umount fails.
        AddCommand("mkfs.fat", [](const sim::Words&) { return sim::Reply{}; });
        AddCommand(failing, [](const sim::Words&) { return sim::Reply{EIO}; });
        EXPECT_FALSE(m_card->Format(0)) << failing;
        EXPECT_EQ(m_card->GetSDStatus(0), SD_STATUS_NEED_FORMAT) << failing;
    }
}

// After a failed unmount the slot no longer takes the card for mounted, and a second format must not go ahead either.
TEST_F(SdCard, ACardThatStaysMountedIsNeverFormatted) {
    Examine();
    // Counts the runs of mkfs.fat over both attempts; one run would mean that a mounted card was
    // formatted.
    int formats = 0;
    AddCommand("mkfs.fat", [&](const sim::Words&) {
        ++formats;
        return sim::Reply{};
    });
    AddCommand("umount", [](const sim::Words&) { return sim::Reply{EBUSY}; });
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Captured anew for each attempt, so the counts below hold for one attempt and not for the
        // sum.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(m_card->Format(0));
        const std::string log = testing::internal::GetCapturedStdout();

        // Each retry, but not the last failure, shows who holds the card.
        EXPECT_EQ(Occurrences(log, "umount retry["), 10) << attempt;
        // Two ruled lines for each of the ten retries. The newline in the pattern makes a line
        // count once, although Occurrences counts overlaps.
        EXPECT_EQ(Occurrences(log, std::string(56, '=') + "\n"), 20) << attempt;
        EXPECT_THAT(log, testing::HasSubstr("Fail, umount(11).\n")) << attempt;

        // The mount type as the attempt found it: FAT, then none.
        EXPECT_THAT(log, testing::HasSubstr(attempt == 0 ? "path:/mnt/mmc, 1\n" : "path:/mnt/mmc, 0\n")) << attempt;
    }
    EXPECT_EQ(formats, 0);
    EXPECT_EQ(m_card->IsMount(0), CardSlot::Mounted::Yes);
}

TEST_F(SdCard, AMountOnTheLastPassCounts) {
    m_board.Do("card blank");
    // The function outlives this statement, so it keeps a reference to the board's card state and
    // its own count of passes.
    AddCommand("mount", [&card = m_board.With([](sim::Hardware& hardware) { return &hardware.board(); })->state.card,
                         passes = 0](const sim::Words& words) mutable {
        // Only tries with \"fat\" are counted, because || stops at the first true side. The first
        // 19 fail and the 20th succeeds.
        if (words.at(2) != "fat" || ++passes < 20)
            return sim::Reply{EIO};
        // Since this function replaces the mount command, it has to record the mount in the card's
        // state itself.
        card.mount = 1;
        return sim::Reply{};
    });
    EXPECT_EQ(Examine(), SD_STATUS_READY);
}

}  // namespace
