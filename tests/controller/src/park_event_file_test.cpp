/*
 * Checks the small file that carries a parking period over a restart. Saving merges into a period
 * that is already there, loading with true only restores the running count, and loading with false
 * hands the period to dashHubInfo and blanks the file.
 */
#include "controller/src/park_event_file.h"

#include <gtest/gtest.h>

#include "controller/src/context.h"
#include "platform/os/file.h"

namespace {

constexpr char kPath[] = "/mnt/mmc/CONFIG/parkevent.txt";
constexpr DateTime kMorning{2023, 10, 30, 8, 45, 34}, kNoon{2023, 10, 30, 12, 0, 0};

void SavePeriod(DateTime start, int impacts) {
    dashHubInfo.recordMode = RECORD_MODE_PARK;
    dashHubInfo.parkStartTime = start;
    app.parkGsensorCount = impacts;
    AppParkEventSave();
}

TEST(ParkEventFile, KeepsThePeriodUntilTheDriverHasBeenTold) {
    SavePeriod(kMorning, 1);
    SavePeriod(kNoon, 3);
    // The second save keeps the first start time and brings the count up to 3.
    EXPECT_TRUE(ReadFile(kPath).value().starts_with("2023/10/30 08:45:34\n3\n0\n"));

    app = {};
    EXPECT_TRUE(AppParkEventLoad(true));
    EXPECT_EQ(app.parkGsensorCount, 3);

    EXPECT_TRUE(AppParkEventLoad(false));
    // The last save left noon in this field, so the morning can only come from the file.
    EXPECT_EQ(dashHubInfo.parkStartTime, kMorning);
    EXPECT_EQ(dashHubInfo.parkGsensorEventNum, 3);
    EXPECT_EQ(ReadFile(kPath), std::string(128, '\0'));
    EXPECT_FALSE(AppParkEventLoad(false));
}

TEST(ParkEventFile, DoesNotKeepAFirstLineThatIsNoTime) {
    MakeFolder("/mnt/mmc/CONFIG");
    write_file(kPath, std::string(127, 'x') + "\n");
    EXPECT_FALSE(AppParkEventLoad(true));
    SavePeriod(kNoon, 2);
    EXPECT_TRUE(ReadFile(kPath).value().starts_with("2023/10/30 12:00:00\n2\n0\n"));
}

}  // namespace
