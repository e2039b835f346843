/*
 * Fills folders under /mnt/mmc with empty files and checks what the file list makes of their
 * names. A scan reads the folders, MakePlayList then picks a type and an order from what was
 * scanned, and entries are fetched by a number that starts at 1. Files changed after a scan do not
 * alter the list until the next one, which several cases rely on.
 */
#include "ui/core/file_list.h"

#include <gmock/gmock.h>

#include <fstream>

#include "common/text.h"
#include "platform/os/file.h"

namespace {

using testing::ElementsAre;

std::string Put(const std::string& folder, const std::string& name) {
    MakeFolder("/mnt/mmc/" + folder);
    const std::string path = "/mnt/mmc/" + folder + "/" + name;
    // The braces make a temporary that creates the file and closes it at once; with parentheses
    // this would declare a variable called path.
    std::ofstream{path};
    return path;
}

// The later the number, the earlier the time, as after the clock has been set back.
std::string Record(const char* folder, int number, const char* mark, int channel = 1) {
    // Number 1 gets the year 8999 and number 4000 the year 5000, so sorting by time would turn the
    // expected order round. The number must stay below 9000.
    return Put(folder, Format("%08d_%04d0101_120000_%s_%d.avi", number, 9000 - number, mark, channel));
}

std::vector<std::string> PlayList(int type, int sort) {
    std::vector<std::string> paths;
    for (int index = 1, total = MakePlayList(type, sort); index <= total; ++index)
        paths.push_back(GetPlayListFilePath(index).value());
    return paths;
}

TEST(FileList, FourThousandRecordingsAmongStrayFilesAreListedInOrderAndOnce) {
    constexpr std::pair<const char*, const char*> kKinds[] = {{"NOML", "NOML"}, {"EVGR", "EVGS"}, {"NOML", "PRKT"},
                                                              {"EVSW", "EVSW"}, {"EVGR", "PRKM"}, {"NOML", "TIME"},
                                                              {"EVGR", "EVRC"}, {"NOML", "PRKN"}};
    std::vector<std::string> recordings;
    for (int number = 1; number <= 4000; ++number) {
        const auto [folder, mark] = kKinds[number % std::size(kKinds)];
        recordings.push_back(Record(folder, number, mark));
        // The second camera's file must not become an entry of its own.
        Record(folder, number, mark, 2);
    }
    // Near misses: a wrong ending, a mark or ending in the wrong case, a mark of another folder,
    // 31 February, an impossible time and too long a number. The folder made below bears a
    // perfectly good recording's name.
    for (const char* stray : {"00005000_20240101_120000_NOML_1.tmp", "00005001_20240101_120000_noml_1.avi",
                              "00005002_20240101_120000_NOML_1.AVI", "00005003_20240101_120000_EVGS_1.avi",
                              "00005004_20240231_120000_NOML_1.avi", "00005005_20240101_246000_NOML_1.avi",
                              "0000500600005006_20240101_120000_NOML_1.avi", ".hidden", "notes.txt"})
        Put("NOML", stray);
    MakeFolder("/mnt/mmc/NOML/00005007_20240101_120000_NOML_1.avi");

    PlaySDScanInit(0);
    // The second scan must replace the first; otherwise entries would come up twice.
    PlaySDScanInit(0);
    EXPECT_EQ(PlayList(PLAY_FILE_LIST_ALL, PLAY_SORT_OLDEST_FIRST), recordings);
    std::ranges::reverse(recordings);
    EXPECT_EQ(PlayList(PLAY_FILE_LIST_ALL, PLAY_SORT_NEWEST_FIRST), recordings);
    // Three of the eight kinds lie in EVGR, and 4000 / 8 = 500 of each makes 1500.
    EXPECT_EQ(MakePlayList(PLAY_FILE_LIST_EVENT, PLAY_SORT_OLDEST_FIRST), 1500);
    EXPECT_EQ(GetPlayListType(1), PLAY_FILE_LIST_EVENT);
    EXPECT_FALSE(GetPlayListFileName(0));
    EXPECT_FALSE(GetPlayListFileName(1501));
    EXPECT_EQ(MakePlayList(PLAY_FILE_LIST_SNAPSHOT, PLAY_SORT_OLDEST_FIRST), 0);
}

TEST(FileList, AFullListLeavesOutTheOldest) {
    for (int number = 1; number <= kFileListCapacity + 2; ++number)
        Record("NOML", number, "NOML");
    PlaySDScanInit(0);
    EXPECT_EQ(MakePlayList(PLAY_FILE_LIST_DRIVE, PLAY_SORT_OLDEST_FIRST), kFileListCapacity);
    // Two more than fit, so numbers 1 and 2 drop out and 3 comes first.
    EXPECT_EQ(GetFileListSortItem(1)->name.index, 3);
}

TEST(FileList, DeletingTakesThatRecordingAndNoneOfTheSameSecond) {
    const std::string first = Put("EVGR", "00000001_20240101_120000_EVGS_1.avi");
    const std::string twin = Put("EVGR", "00000001_20240101_120000_PRKM_1.avi");
    const std::string last = Put("EVGR", "00000002_20240101_120000_EVGS_1.avi");
    for (const std::string& victim : {first, twin, last}) {
        // The victim's file stays on the card, as the last check of the round shows, so a new scan
        // brings back all three entries.
        PlaySDScanInit(0);
        std::vector<std::string> left = PlayList(PLAY_FILE_LIST_EVENT, PLAY_SORT_OLDEST_FIRST);
        // The position found counts from 0, the list from 1.
        EXPECT_EQ(DeletePlayListFile(std::ranges::find(left, victim) - left.begin() + 1), victim);
        std::erase(left, victim);
        EXPECT_EQ(GetPlayListTotal(), 2);
        EXPECT_EQ(PlayList(PLAY_FILE_LIST_EVENT, PLAY_SORT_OLDEST_FIRST), left);
        EXPECT_TRUE(ExistsFile(victim));
    }
}

TEST(FileList, WhatCouldNotBeReadOrRemovedIsAFailure) {
    // Makes NOML a plain file, so it cannot be read as a folder; EVGR does not exist at all.
    Put(".", "NOML");
    EXPECT_FALSE(FolderScan(0, PLAY_FILE_LIST_DRIVE));
    EXPECT_FALSE(FolderScan(0, PLAY_FILE_LIST_EVENT));

    const std::string gone = Record("EVSW", 1, "EVSW"), there = Record("EVSW", 2, "EVSW");
    ASSERT_TRUE(FolderScan(0, PLAY_FILE_LIST_MANUAL));
    RemoveFile(gone);
    // The file is already gone, so removal fails and the entry stays, which keeps number 2 valid
    // for the next call. Unlike DeletePlayListFile, this call removes the file itself.
    EXPECT_FALSE(DeleteListFile(PLAY_FILE_LIST_MANUAL, 1));
    EXPECT_TRUE(DeleteListFile(PLAY_FILE_LIST_MANUAL, 2));
    EXPECT_FALSE(ExistsFile(there));
    EXPECT_THAT(PlayList(PLAY_FILE_LIST_MANUAL, PLAY_SORT_OLDEST_FIRST), ElementsAre(gone));
}

}  // namespace
