/*
 * Checks the table of how many files of each kind fit on a card, whole rows at a time.
 */
#include "tools/sdbudget/budget.h"

#include <gtest/gtest.h>

namespace {

// An int, so products from 2048 MiB up would overflow.
constexpr int kMiB = 1 << 20;

const RecordFixedSize kFiles = {
    .sizes = {.fixedDrv = {100 * kMiB}, .fixedUser = {10 * kMiB}, .fixedJpeg = {2'000'000}},
    .durations = {.driveDuration = 60'000, .driveTimelapseDuration = 300'000, .userDuration = {10'000, 20'000}}};

TEST(Budget, SharesOutWhatTheCountedFilesLeave) {
    // Less 150 MiB and the pictures, about 31.64 GB remain. Half of that holds 150 files, and one
    // is kept spare: 149, or 149 * 60 = 8940 seconds.
    EXPECT_EQ(BudgetRows(32'000'000'000, kFiles, {SdRatio{.ratioDrive = 50, .numEventJpeg = 100}}),
              "INF,50,104857600 (100.00 MB),149,60,8940,300,44700\n"
              "EVENT_JPG,100,2000000 (1.91 MB),100,0,0,0,0\n");
}

TEST(Budget, TheFirstRecordDecidesOnManualFilesAndReservesForBoth) {
    // 150 MiB, and ten manual files with their spare, leave 1000 MiB.
    EXPECT_EQ(BudgetRows(1260 * kMiB, kFiles, {SdRatio{.ratioManual = 5, .numManual = 10}, SdRatio{.ratioDrive = 100}}),
              "MANUAL,10,10485760 (10.00 MB),10,20,200,0,0\n"
              "INF,100,104857600 (100.00 MB),9,60,540,300,2700\n");
    // The first record sets no count, so nothing is reserved and 1000 MiB remain. 5 percent holds
    // 5 files, less the spare 4.
    EXPECT_EQ(BudgetRows(1150 * kMiB, kFiles, {SdRatio{.ratioManual = 5}, SdRatio{.ratioManual = 7, .numManual = 20}}),
              "MANUAL,5,10485760 (10.00 MB),4,20,80,0,0\n"
              "MANUAL,20,10485760 (10.00 MB),19,20,380,0,0\n");
}

TEST(Budget, AShareThatHoldsNoFileGivesZero) {
    // The smaller card is below the 150 MiB reserve, so the remainder must stop at 0. Events have
    // no file size here, which must not lead to a division by zero.
    for (const uint64_t cardSize : {200 * kMiB, 100 * kMiB})
        EXPECT_EQ(BudgetRows(cardSize, kFiles, {SdRatio{.ratioDrive = 50, .ratioEvent = 50}}),
                  "INF,50,104857600 (100.00 MB),0,60,0,300,0\n"
                  "EVENT,50,0 (0.00 MB),0,0,0,0,0\n");
}

}  // namespace
