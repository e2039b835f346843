// The recordings on the cards, and the play list that is made of them. The lists change only through these calls: they
// do not watch the folders. Positions count from 1. Only on the IPC thread once that runs.
#pragma once

#include <array>
#include <ctime>

#include "common/record_file_name.h"

// What a play list shows, and what a scan reads. No scan fills the lists from 5 on, so those are always empty.
enum PlayListType : int {
    PLAY_FILE_LIST_ALL = 0,
    PLAY_FILE_LIST_DRIVE = 1,
    PLAY_FILE_LIST_EVENT = 2,
    PLAY_FILE_LIST_PARK = 3,
    PLAY_FILE_LIST_MANUAL = 4,
    PLAY_FILE_LIST_SNAPSHOT = 5,
    PLAY_FILE_LIST_PARK_EVENT = 7,
    PLAY_FILE_LIST_DRIVE_ONLY = 8,
    PLAY_FILE_LIST_PARK_ONLY = 9,
    PLAY_FILE_LIST_LAST = 14,
};

// By file number, since the clock can go backwards.
enum PlayListSort : int { PLAY_SORT_NEWEST_FIRST = 0, PLAY_SORT_OLDEST_FIRST = 1 };

inline constexpr int kFileListCapacity = 4000;  // of each type

// A recording, by the name of its front camera's file.
struct FileListItem {
    int sdNum = 0;
    PlayListType type{};  // drive, event, park or manual
    RecordFileName name;
};

void FileListInit();
void FileListClear();
void FileListDeinit();

// Reads the drive, manual and event folders. Card 0 begins the lists anew, and card 1 adds to them.
void PlaySDScanInit(int card);

// Adds one folder. False when it is missing or cannot be opened.
bool FolderScan(int card, PlayListType type);

// Gives the number of entries.
int MakePlayList(int playListType, int sortType);
int GetPlayListTotal();

// Nothing, with a log line, for a position that is not on the play list.
std::optional<FileListItem> GetFileListSortItem(int index);
std::optional<std::string> GetPlayListFileName(int index);
std::optional<std::string> GetPlayListFilePath(int index);
std::optional<std::tm> GetPlayListTM(int index);
std::optional<PlayListType> GetPlayListType(int index);
std::optional<int> GetPlayListSDNum(int index);

// Takes the entry off the lists and gives its path. The file stays: the recorder has to remove it.
std::optional<std::string> DeletePlayListFile(int index);

// The same for the list of one type, whatever the play list shows.
std::optional<FileListItem> GetFileListItem(PlayListType type, int index);
std::optional<std::string> GetListFileName(PlayListType type, int index);
std::optional<std::string> GetListFilePath(PlayListType type, int index);

// Removes the file too. When that fails, the entry stays.
bool DeleteListFile(PlayListType type, int index);

std::string MakeFileNamePath(const FileListItem& item);

// The recordings of any camera and the reserved files in a type's folder; for the first card's drive, park, manual and
// event folders.
int FolderFileCount(int card, PlayListType type);
std::array<int, 4> PlaySDFileCount();
