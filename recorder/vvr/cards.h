// The cards' file managers. The record thread sets them up and takes them down; any thread may use them.
#pragma once

#include "common/capture_info.h"
#include "common/file_records.h"
#include "platform/media/fileman/file_manager.h"

inline constexpr int kNoUsableCard = -1;
inline constexpr int kSecondCardNeedsFormat = 2;

struct CardSetup {
    int result = 0;                // above 0: the card, from 1, that needs formatting; or kNoUsableCard
    std::optional<int> fileCount;  // nothing when the cards had been set up already
};

// When they are set up already, only the overwrite switches are taken anew.
CardSetup RECORD_VVR_SD_Init(RecordType startType);
void RECORD_VVR_FileMan_Refresh();
void RECORD_VVR_FileMan_DeInit();

// Null for a card that is not in use.
std::shared_ptr<FileManager> FileManagerOf(int card);
bool HasFileManager();

// The room that is left in the first card's folders, with `unused` in the other fields.
FileDataRecord RECORD_VVR_FileMan_FileData(int unused);
void RECORD_VVR_FileMan_SendFileData();

// These remove nothing outside the cards' recording folders. The second also takes the file's unfinished or closed
// twin.
void RECORD_VVR_RecRemove(const FileRemoveCommand& command);
void RECORD_VVR_RecRemoveSimple(const std::string& path);

// Runs the repair tool on a file and waits. 0 when the file is whole and has its final name.
int RECORD_VVR_FileMan_Recovery(const std::string& path);
