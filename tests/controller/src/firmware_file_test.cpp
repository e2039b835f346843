/*
 * Checks how an upgrade file is found on a card, judged and read. The tests write sample files
 * into a temporary folder that stands for the card, spoil them in one way at a time, and look at
 * both the answer and what is left in the folder. An accepted header gives the places from which
 * the images are read.
 */
#include <gtest/gtest.h>

#include "platform/os/file.h"
#include "tests/controller/src/firmware_sample.h"
#include "tests/support/test_board.h"

namespace {

class Firmware : public testing::Test {
protected:
    TestBoard m_board;
    TempDir m_card;
};

std::string Changed(std::string file, size_t at, int by) {
    file[at] = static_cast<char>(file[at] + by);
    return file;
}

TEST_F(Firmware, ASoundFileGivesItsImages) {
    const std::string path = m_card / "firmware.bin";
    // The version is filled to its last character, so no zero ends it, and the file must still be
    // accepted.
    write_file(path, FirmwareSample([](FWUpgradeHeader& header) { std::ranges::fill(header.version.chars, 'x'); }));
    const auto header = FWUpgradeFileAnalyze(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(TextFrom(FWUpgradeImageRead(path, header->kernel).value()), "new kernel\n");
}

TEST_F(Firmware, AnUnsoundFileIsRefusedAndDeleted) {
    const std::string good = FirmwareSample();
    const size_t last = good.size() - 1;
    // Each file breaks one rule. For another product, the mark's last character goes up by one and
    // the checksum after it down by one, so the sum still holds and only the mark can give the
    // file away. The header changes are made before sealing, so those sums are right too.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"only a header", good.substr(0, sizeof(FWUpgradeHeader))},
        {"a flipped bit", Changed(good, sizeof(FWUpgradeHeader), 1)},
        {"another product", Changed(Changed(good, last - 1, 1), last, -1)},
        {"another model", FirmwareSample([](FWUpgradeHeader& h) { h.model = "K-58T2"; })},
        {"an image into the trailer", FirmwareSample([](FWUpgradeHeader& h) { ++h.rootfs.size; })},
        {"an image whose end wraps", FirmwareSample([](FWUpgradeHeader& h) {
             // The end is 0xffffff00 + 0x170, which in 32 bits wraps to 0x70 and would seem to lie
             // inside the file.
             h.logo = {0xffffff00, 0x170};
         })},
    };
    for (const auto& [what, file] : files) {
        const std::string path = m_card / "firmware.bin";
        write_file(path, file);
        EXPECT_FALSE(FWUpgradeFileAnalyze(path)) << what;
        EXPECT_FALSE(ExistsFile(path)) << what;
    }
}

TEST_F(Firmware, OnlyTheRightNamesAreTakenAndOnlyOnce) {
    MakeFolder(m_card / "K-58T_firmware_v1.00.dat");
    for (const char* name : {"K-58T_firmware_v1.123.dat", " K-58T_firmware_v1.12.dat", "k-58t_FIRMWARE_v1;17.dat"})
        TouchFile(m_card / name);
    // The answer is the path firmware.bin, not the name that was found. The second search must
    // find nothing, so neither the folder nor the remaining names count as a match.
    EXPECT_EQ(FWUpgradeFileFind(m_card.path()).value().path, m_card / "firmware.bin");
    EXPECT_FALSE(FWUpgradeFileFind(m_card.path()));

    TouchFile(m_card / "K-58T_firmware_v1.17_keep.dat");
    // A name with _keep is found again at the next start, unlike the one above.
    for (int start = 0; start < 2; ++start)
        EXPECT_TRUE(FWUpgradeFileFind(m_card.path()).value().keep);
}

}  // namespace
