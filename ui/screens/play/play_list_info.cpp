#include "ui/screens/play/play_list_info.h"

#include "common/record_file_name.h"
#include "platform/os/file.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/screens/play/play_ids.h"

namespace {

constexpr int kFarMove = 3 * kPageMax;

// Gives the recorder a head start on whoever looks at the card next.
constexpr board::Duration kPauseAfterDelete = 100ms;

int TargetOf(const ListPosition& at, int move) {
    const int first = 1, last = at.totalNum;
    const bool severalPages = at.totalNum > kPageMax;
    switch (move) {
    case PLAY_LIST_ID_LIST_TOP: return first;
    case PLAY_LIST_ID_LIST_BOTTOM: return last;
    case PLAY_LIST_ID_LIST_FAR_UP: return std::max(at.currNum - kFarMove, first);
    case PLAY_LIST_ID_LIST_FAR_DOWN: return std::min(at.currNum + kFarMove, last);
    case PLAY_LIST_ID_LIST_PAGE_UP:
        return at.Selected() == first && severalPages ? last : std::max(at.currNum - kPageMax, first);
    case PLAY_LIST_ID_LIST_PAGE_DOWN:
        if (at.currNum + kPageMax <= last || !severalPages)
            return std::min(at.currNum + kPageMax, last);
        return at.Selected() == last ? first : at.Selected();
    default: return at.Selected();
    }
}

struct FolderClass {
    int folder;
    RecordType type;
};
constexpr FolderClass kFolderClasses[] = {
    {PLAY_FILE_LIST_DRIVE, RECORD_TYPE_DRIVE},
    {PLAY_FILE_LIST_EVENT, RECORD_TYPE_EVENT},
    {PLAY_FILE_LIST_PARK, RECORD_TYPE_PARK},
    {PLAY_FILE_LIST_MANUAL, RECORD_TYPE_MANUAL},
    {PLAY_FILE_LIST_SNAPSHOT, RECORD_TYPE_MANUAL_STILL},
};

struct MarkClass {
    std::string_view mark;
    RecordType type;
};
constexpr MarkClass kMarkClasses[] = {
    {kMarkDrive, RECORD_TYPE_DRIVE},         {kMarkDriveTimelapse, RECORD_TYPE_DRIVE},
    {kMarkPark, RECORD_TYPE_DRIVE},          {kMarkImpact, RECORD_TYPE_EVENT},
    {kMarkRearCollision, RECORD_TYPE_EVENT}, {kMarkParkMotion, RECORD_TYPE_PARK},
    {kMarkParkTimelapse, RECORD_TYPE_PARK},  {kMarkManual, RECORD_TYPE_MANUAL},
};

std::optional<RecordType> ClassOf(int folder, const std::string& mark) {
    if (const auto* row = std::ranges::find(kFolderClasses, folder, &FolderClass::folder);
        row != std::end(kFolderClasses))
        return row->type;
    if (const auto* row = std::ranges::find(kMarkClasses, mark, &MarkClass::mark); row != std::end(kMarkClasses))
        return row->type;
    return std::nullopt;
}

void RequestRemoval(RecordType type, int channel, const std::string& path) {
    FileRemoveCommand command{.type = type, .channel = channel};
    command.path = path;
    GuiFileRemoveCommand(GUI_MSG_ID_UI_PLAY_FILE_REMOVE, command);
}

}  // namespace

bool ListPosition::Move(int id) {
    const int target = TargetOf(*this, id);
    if (totalNum == 0 || target == Selected())
        return false;
    Select(target);
    return true;
}

void PlayListInfo::GetPlayFileInfo(int entry) {
    playFilePath = GetPlayListFilePath(entry).value_or("");
    playListType = GetPlayListType(entry).value_or(PLAY_FILE_LIST_DRIVE);
}

PlayListInfo& GetPlayListInfo() {
    static PlayListInfo info;
    return info;
}

std::optional<std::string> PlayRearFileName(const std::string& frontPath, const Logger& debug) {
    const std::string path = frontPath.substr(0, frontPath.rfind('_')) + "_2." + kExtensionVideo;
    if (ExistsFile(path))
        return path;
    debug(kLogInfo, "PlayRearFileName Check() ... failed: %s\n", path.c_str());
    return std::nullopt;
}

bool DeleteRecording(int entry, const Logger& debug) {
    const auto item = GetFileListSortItem(entry);
    if (!item)
        return false;
    const std::string path = MakeFileNamePath(*item);
    const auto type = ClassOf(GetPlayListInfo().fileListType, item->name.mark);
    if (!type) {
        debug(kLogError, "%s file delete error Not Found %d(%s)\n", path.c_str(), errno, ErrorText());
        return false;
    }

    DeletePlayListFile(entry);
    const bool still = type == RECORD_TYPE_MANUAL_STILL;
    RequestRemoval(*type, still ? item->name.channel : kFrontChannel, path);
    if (const auto rear = still ? std::nullopt : PlayRearFileName(path, debug))
        RequestRemoval(*type, kRearChannel, *rear);
    else if (!still)
        debug(kLogInfo, "rear file not %s .\n", path.c_str());
    GuiPause(kPauseAfterDelete);
    return true;
}
