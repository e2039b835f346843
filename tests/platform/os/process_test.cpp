/*
 * Tests how programs are started, found, timed out and killed, how a program finds its own folder
 * and ends after a crash, and how INI text is read. The process tests run real commands such as sh
 * and sleep, so they depend on those being installed and on no other sleep running.
 */
#include "platform/os/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <mutex>

#include "platform/board/clock.h"
#include "platform/os/ini.h"
#include "platform/os/program.h"

namespace {

TEST(Processes, AreFoundAndKilledByName) {
    EXPECT_EQ(AppIsRunning("sleep"), -1);
    // An ignored TERM stays ignored across exec, so ending this sleep takes a stronger signal.
    // exec also turns the shell itself into sleep.
    ASSERT_TRUE(LaunchApp({"sh", "-c", "trap '' TERM; exec sleep 100"}));
    // The shell may not have become sleep yet when LaunchApp returns.
    while (AppIsRunning("sleep") < 0)
        board::Sleep(10ms);

    // Name and process number must both match: neither -1 nor the test's own number may end the
    // sleep.
    KillApp("sleep", -1);
    KillApp("sleep", getpid());
    ASSERT_GT(AppIsRunning("sleep"), 0);
    KillApp("sleep", AppIsRunning("sleep"));
    EXPECT_EQ(AppIsRunning("sleep"), -1);
}

TEST(Processes, ArgumentsReachNoShell) {
    EXPECT_EQ(board::OutputOf({"echo", "$(id); `id`"}), "$(id); `id`\n");
    EXPECT_EQ(board::Run({"no-such-program"}), board::kCannotStart);
    // Death by a signal is reported as a shell does it, so SIGKILL gives 128 + 9 = 137.
    EXPECT_EQ(board::Run({"sh", "-c", "kill -9 $$"}), 128 + SIGKILL);
}

TEST(Processes, ThatOverstayTheirTimeAreKilled) {
    const board::Instant start = board::Now();
    EXPECT_EQ(RunApp({"sleep", "100"}, 500ms), 128 + SIGKILL);
    EXPECT_LT(board::Now() - start, 10s);
    EXPECT_EQ(RunApp({"sh", "-c", "exit 3"}, 100s), 3);
    EXPECT_EQ(RunApp({"no-such-program"}, 100s), board::kCannotStart);
}

TEST(Program, FindsItsSiblings) {
    ASSERT_EQ(chdir("/mnt"), 0);
    // A bare name gives the fixed folder. Relative paths are joined to the current folder, and
    // ".." is kept as it is.
    const std::pair<const char*, const char*> cases[] = {{"dashhub", "/mnt/blackbox/bin/"},
                                                         {"/opt/dashhub", "/opt"},
                                                         {"./dashhub", "/mnt"},
                                                         {"./bin/dashhub", "/mnt/bin"},
                                                         {"../bin/dashhub", "/mnt/../bin"}};
    for (const auto& [given, directory] : cases)
        EXPECT_EQ(LocateProgram(given).directory, directory);
}

TEST(Program, EndsAfterACrashEvenWhenItsCleanUpHangs) {
    // The handler waits for a lock that the crashing thread itself holds and so never returns. The
    // process must still end, with code 1.
    const auto crashHoldingTheLock = [] {
        static std::mutex mutex;
        CatchSignals("Test", {SIGABRT}, [](int) { mutex.lock(); });
        mutex.lock();
        std::abort();
    };
    EXPECT_EXIT(crashHoldingTheLock(), testing::ExitedWithCode(1), "");
}

TEST(Ini, ReadsKeysUnderTheirSections) {
    // Only entries count as lines, so there are three. One without "=" has no value, and a value
    // runs on after its first "=".
    const IniFile ini("; note\r\n[ch0]\r\nwidth\t=\t1920\r\nflag\r\npath = a=b\n");
    ASSERT_EQ(ini.lines().size(), 3u);
    EXPECT_EQ(ini.lines()[0].section, "ch0");
    EXPECT_EQ(ini.Find("width"), "1920");
    EXPECT_EQ(ini.Find("flag"), std::nullopt);
    EXPECT_EQ(ini.Find("path"), "a=b");
}

}  // namespace
