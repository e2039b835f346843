// What the play screens share. Only on the IPC thread.
#pragma once

#include "common/play_request.h"
#include "platform/os/log.h"
#include "ui/core/file_list.h"

enum PlayListView : int { PLAY_VIEW_NAMES = 0, PLAY_VIEW_THUMBNAILS = 1 };

inline constexpr int kPageMax = 4;
inline constexpr int kNormalSpeed = 1;

// Where the user is in the play list, whose entries count from 1.
struct ListPosition {
    int totalNum = 0;
    int currNum = 0;          // on the list the page's first entry, on the video screen the one that plays
    int listSelectIndex = 0;  // the row, from 0

    int Selected() const { return currNum + listSelectIndex; }
    int RowsOnPage() const { return totalNum > 0 ? std::min(kPageMax, totalNum - currNum + 1) : 0; }

    // Goes to the entry's page.
    void Select(int entry) {
        listSelectIndex = (entry - 1) % kPageMax;
        currNum = entry - listSelectIndex;
    }

    // One of the moves from PLAY_LIST_ID_LIST_TOP to PLAY_LIST_ID_LIST_BOTTOM. False when it changes nothing.
    bool Move(int id);
};

struct PlayListInfo : ListPosition {
    enum class ThumbStatus { NotLoaded, Loaded, Failed };
    struct Row {
        std::string fileName;
        ThumbStatus thumbStatus{};
    };

    PlayListView listType{};
    int fileListType = PLAY_FILE_LIST_ALL;
    PlayListSort sortType{};
    std::array<Row, kPageMax> rows;
    int thumbIndex = 0;  // the row whose thumbnail is next

    // The entry that plays, or whose thumbnail is next.
    std::string playFilePath;
    PlayListType playListType{};

    // The player, as the video screen sees it.
    PlayStatus playState{};
    bool playerReady = false;  // it has answered the play request
    int playTime = 0, totalTime = 0;
    int playSpeed = kNormalSpeed;
    int pipPos = 0, pipType = 0;
    PlayZoom zoom;
    int chNum = 0;
    int width[kChannels]{}, height[kChannels]{};

    void GetPlayFileInfo(int entry);
};

PlayListInfo& GetPlayListInfo();
inline void ClearPlayListInfo() { GetPlayListInfo() = {}; }

// Nothing, with a log line, when the recording has no rear camera's file.
std::optional<std::string> PlayRearFileName(const std::string& frontPath, const Logger& debug);

// Takes the entry off the play list and has the recorder remove its files. False when nothing was changed.
bool DeleteRecording(int entry, const Logger& debug);
