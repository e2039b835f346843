/*
 * Lets CObd replay a recorded log from the memory card and waits until the speeds in it have come
 * round.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "controller/drv/CObd.h"

TEST(ObdReplay, PlaysTheCardsFileOverAndOverPastItsGarbage) {
    std::filesystem::create_directories("/mnt/mmc/CONFIG");
    // The line between the two reports holds printf conversions and bytes that are not valid text.
    // Replay has to get past it to reach the 60.
    std::ofstream("/mnt/mmc/CONFIG/obd.log") << "OBD+SBR+MES=50,1500,12600,1000,20,OFF,ON,OFF,-15,D,ON\r\n\r\n"
                                             << "\xff%s%n=\xfe\r\n"
                                             << "OBD+SBR+MES=60,1500,12600,1000,20,OFF,ON,OFF,-15,D,ON\r\n";
    setenv("BB_DEBUG_OBD", "3", 1);
    testing::internal::CaptureStdout();
    CObd obd(1, "obd");
    obd.StartReplay();

    // Nothing signals this event, so waiting on it is just a pause.
    const board::Event never;
    const board::Instant deadline = board::Now() + 1min;
    // The second 50 can only come from starting the file over.
    for (const int speed : {50, 60, 50})
        while (obd.GetObdInfo().speed != speed) {
            ASSERT_LT(board::Now(), deadline) << "waiting for " << speed;
            never.WaitFor(20ms);
        }
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_THAT(log, testing::HasSubstr("OBD Simulation step:12\n"));
    EXPECT_THAT(log, testing::HasSubstr("OBD Simulation step:16\n"));
}
