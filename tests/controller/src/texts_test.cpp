/*
 * Checks three small parsers of system texts, which answer 0 when they find nothing.
 */
#include <gtest/gtest.h>

#include "controller/src/suspend.h"
#include "controller/src/trigger_files.h"

TEST(HubTexts, ChipId) {
    EXPECT_EQ(ChipIdIn("0x00001a04\n"), 0x1A);
    EXPECT_EQ(ChipIdIn("0x00001"), 0);
    EXPECT_EQ(ChipIdIn(""), 0);
}

TEST(HubTexts, TimeZone) {
    // The minutes take the sign of the hours: -(3 * 3600 + 30 * 60) is -12600.
    EXPECT_EQ(GmtOffsetIn("-03:30"), -12600);
    EXPECT_EQ(GmtOffsetIn("GMT+9"), 32400);
    EXPECT_EQ(GmtOffsetIn(""), 0);
    EXPECT_GT(GmtOffsetIn("99999999999999999999"), 0);
}

TEST(HubTexts, InterruptCount) {
    constexpr char kTable[] = "      CPU0  CPU1\n 71:   12   3  edge  gsensor\n 72:    0   9  edge  acc\n";
    // Only the first CPU's column counts: 12, not 12 + 3.
    EXPECT_EQ(InterruptCountIn(kTable, "gsensor"), 12);
    EXPECT_EQ(InterruptCountIn(kTable, "acc"), 0);
    EXPECT_EQ(InterruptCountIn(kTable, "radar"), 0);
}
