/*
 * Tests how two files on the card are read when they are empty or damaged: the boot log with its
 * count, and the GPS log that is replayed into the GPS driver.
 */
#include "controller/drv/CGps.h"
#include "controller/drv/boot_log.h"
#include "platform/os/file.h"
#include "tests/controller/drv/driver_test.h"

namespace {

constexpr char kBootLog[] = "/mnt/mmc/CONFIG/boot.log", kGpsLog[] = "/mnt/mmc/CONFIG/gps.log";

class CardFiles : public DriverTest {
protected:
    CardFiles() { MakeFolder("/mnt/mmc/CONFIG"); }

    const Logger m_log{"Log", "BB_DEBUG_LOG"};
};

TEST_F(CardFiles, ABootLogWithABadCountIsStillWritten) {
    // A count that cannot be read is taken as 0, so the first save stores 0001. After 9999 comes
    // 0800, which keeps the count at four digits.
    for (const auto& [header, after] :
         {std::pair{"-001", "0001"}, {"\xff\xfe%s", "0001"}, {"", "0001"}, {"0007", "0008"}, {"9999", "0800"}}) {
        write_file(kBootLog, header);
        BootLogFile file(m_log);
        ASSERT_TRUE(file.Load());
        // This counts the records in the file, not the header's number, so it starts at 0 even
        // after 0007.
        EXPECT_EQ(file.Count().boots, 0);
        file.SaveBootRecord("[2026/01/01-00:00:00] BOOT");
        EXPECT_EQ(file.Count().boots, 1);

        const std::string stored = ReadFile(kBootLog).value();
        EXPECT_EQ(stored.substr(0, 4), after) << header;
        EXPECT_EQ(std::ssize(stored), BootLogFile::kSize);
    }
}

// Were the replay to spin, the board's time would never pass.
TEST_F(CardFiles, AReplayWaitsOutAnEmptyFileAndGarbage) {
    write_file(kGpsLog, "");
    CGps gps(3, "GPS Driver");
    gps.RunSimulation();
    EXPECT_THAT(Posted(3s), IsEmpty());

    // The replay is already running and must pick up the new content by itself. Behind the garbage
    // stands one good fix: 43.2 knots times 1.852 is 80 km/h.
    write_file(kGpsLog, std::string(3000, '\0') + std::string(3000, '$') +
                            "\n$GPRMC,%n*\n"
                            "$GPGSA,A,3,04,05,09,12,24,,,,,,,,2.5,1.3,2.1*39\n"
                            "$GPRMC,120000.00,A,4807.0380,N,01131.0000,E,43.2,84.4,010626,,,A*51\n");
    m_board.Advance(5s);
    EXPECT_EQ(gps.GetPosition().speed, 80);
}

}  // namespace
