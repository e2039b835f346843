#include "ui/core/file_list.h"

#include <fnmatch.h>

#include <deque>
#include <functional>
#include <map>
#include <ranges>

#include "common/product.h"
#include "common/record_file_name.h"
#include "common/text.h"
#include "platform/os/file.h"
#include "ui/core/folder.h"

namespace {

const Logger FileListDebug("[FileList] ", "BB_DEBUG_FILESCAN");

constexpr char kReservedFile[] = "?TFF_REC_RESERVERECORDING0[0-9][0-9][0-9][0-9][0-9].SYS";

// Where the recordings of a type are, and how they are marked.
struct Source {
    PlayListType type;
    const char* name;
    const char* folder;
    std::array<std::string_view, 4> marks;
};

// In the order in which the play list of all recordings takes them.
constexpr Source kSources[] = {
    {PLAY_FILE_LIST_DRIVE, "DRIVE", kFolderDrive, {kMarkDrive, kMarkPark, kMarkDriveTimelapse, kMarkParkTimelapse}},
    {PLAY_FILE_LIST_PARK, "PARK", kFolderDrive, {kMarkParkMotion}},
    {PLAY_FILE_LIST_EVENT, "EVENT", kFolderEvent, {kMarkImpact, kMarkRearCollision, kMarkParkMotion}},
    {PLAY_FILE_LIST_MANUAL, "MANUAL", kFolderManual, {kMarkManual}},
};

using List = std::deque<FileListItem>;
std::map<PlayListType, List> g_lists;  // each by file number
List g_playList;

const Source* SourceOf(PlayListType type) {
    const Source* source = std::ranges::find(kSources, type, &Source::type);
    return source == std::end(kSources) ? nullptr : source;
}

std::string FolderOf(int card, const Source& source) {
    return Format("%s/%s", card > 0 ? kSecondCardDir : kCardDir, source.folder);
}

int FileNumber(const FileListItem& item) { return item.name.index; }

bool IsSame(const FileListItem& a, const FileListItem& b) { return a.sdNum == b.sdNum && a.name.str() == b.name.str(); }

// How the log numbers the lists: from 0, in the order of the play-list types.
int ListNumber(PlayListType type) { return type - PLAY_FILE_LIST_DRIVE; }

// The name's time, taken without a zone.
long long SecondsOf(const RecordFileName& name) {
    std::tm time = name.time.ToTm();
    return timegm(&time);
}

int ChannelCharacter(const RecordFileName& name) { return '0' + name.channel; }

// Whatever is accepted here gives the same name back, or play and delete would address another file.
std::optional<RecordFileName> MakeItem(const Source& source, const std::string& file) {
    auto name = RecordFileName::Parse(file);
    FileListDebug(kLogTrace, "PatternMatch %s  - %s\n", name ? "success" : "not match", file.c_str());
    if (!name || name->channel != kFrontChannel)
        return std::nullopt;
    if (!std::ranges::count(source.marks, name->mark)) {
        FileListDebug(kLogError, "prefix error:%s, prefix:%s\n", file.c_str(), name->mark.c_str());
        return std::nullopt;
    }
    if (name->extension != kExtensionVideo) {
        FileListDebug(kLogError, "extension error:%s, extension:%s\n", file.c_str(), name->extension.c_str());
        return std::nullopt;
    }
    if (FileListDebug.Prints(kLogTrace)) {
        FileListDebug(kLogTrace, "MakeItem. input name:%s\n", file.c_str());
        FileListDebug(kLogTrace, "MakeItem. make name:%s\n", name->str().c_str());
        FileListDebug(kLogTrace, "MakeItem. item.type:%d, item.myType:%d, item.time:%lld, item.channel:0x%x\n",
                      ListNumber(source.type), 0, SecondsOf(*name), ChannelCharacter(*name));
    }
    return name;
}

bool FileListInsert(FileListItem item) {
    List& list = g_lists[item.type];
    if (std::ssize(list) >= kFileListCapacity) {
        FileListDebug(kLogError, "FileListInsert. item is overflow:%zu\n", list.size());
        return false;
    }
    const auto place = std::ranges::upper_bound(list, FileNumber(item), {}, FileNumber);
    const FileListItem& inserted = *list.insert(place, std::move(item));
    FileListDebug(kLogTrace, "Insert. sdNum:%d, type:%d, total:%zu[item type:%d, time:%lld, channel:0x%x]\n",
                  inserted.sdNum, ListNumber(inserted.type), list.size(), ListNumber(inserted.type),
                  SecondsOf(inserted.name), ChannelCharacter(inserted.name));
    return true;
}

void FileListDeleteItem(const FileListItem& item) {
    List& list = g_lists[item.type];
    FileListDebug(kLogTrace, "delete item type:%d, total:%zu\n", ListNumber(item.type), list.size());
    const auto [first, last] = std::ranges::equal_range(list, FileNumber(item), {}, FileNumber);
    const auto found = std::find_if(first, last, [&](const FileListItem& other) { return IsSame(item, other); });
    if (found == last)
        return;
    FileListDebug(kLogInfo, "FileListDeleteItem. %tdth, sdNum:%d, type:%d, channel:0x%x\n", found - list.begin() + 1,
                  item.sdNum, ListNumber(item.type), ChannelCharacter(item.name));
    list.erase(found);
}

bool Shows(int playListType, PlayListType type) {
    switch (playListType) {
    case PLAY_FILE_LIST_ALL: return true;
    case PLAY_FILE_LIST_DRIVE_ONLY: return type == PLAY_FILE_LIST_DRIVE;
    case PLAY_FILE_LIST_PARK_ONLY: return type == PLAY_FILE_LIST_PARK;
    default: return type == playListType;
    }
}

// What `read` makes of an entry. `who` begins the error line.
template <class Read>
auto ReadEntry(const List& list, int index, const std::string& who, Read read)
    -> std::optional<std::decay_t<std::invoke_result_t<Read, const FileListItem&>>> {
    if (index >= 1 && index <= std::ssize(list))
        return std::invoke(read, list[index - 1]);
    FileListDebug(kLogError, "%s index error:%d/%zu\n", who.c_str(), index, list.size());
    return std::nullopt;
}

auto ReadPlayList(const char* caller, int index, const char* who, auto read) {
    FileListDebug(kLogDebug, "%s - %d\n", caller, index);
    return ReadEntry(g_playList, index, Format("%s.", who), read);
}

auto ReadTypeList(PlayListType type, int index, const char* who, auto read) {
    return ReadEntry(g_lists[type], index, Format("%s. type:%d,", who, type), read);
}

std::string MakeFileName(const FileListItem& item) {
    std::string name = item.name.str();
    if (FileListDebug.Prints(kLogTrace)) {
        FileListDebug(kLogTrace, "MakeFileName. item.type:%d, item.myType:%d, item.time:%lld, channel:0x%x\n",
                      ListNumber(item.type), 0, SecondsOf(item.name), ChannelCharacter(item.name));
        FileListDebug(kLogTrace, "MakeFileName. output name:%s\n", name.c_str());
    }
    return name;
}

std::tm MakeTM(const FileListItem& item) {
    const DateTime& time = item.name.time;
    if (FileListDebug.Prints(kLogTrace)) {
        FileListDebug(kLogTrace, "MakeTM. item.type:%d, item.time:%lld\n", ListNumber(item.type), SecondsOf(item.name));
        FileListDebug(kLogTrace, "MakeTM. name:%04d%02d%02d_%02d%02d%02d\n", time.year, time.month, time.day, time.hour,
                      time.minute, time.second);
    }
    return time.ToTm();
}

}  // namespace

void FileListInit() {
    FileListDebug(kLogInfo, "Init(item size:%zu, total:%zu)\n", sizeof(FileListItem),
                  sizeof(FileListItem) * kFileListCapacity * std::size(kSources) * 2);
}

void FileListClear() {
    g_lists.clear();
    g_playList.clear();
    FileListDebug(kLogInfo, "Clear\n");
}

void FileListDeinit() {
    g_lists.clear();
    g_playList.clear();
    FileListDebug(kLogInfo, "Deinit\n");
}

void PlaySDScanInit(int card) {
    FileListDebug(kLogInfo, "PlaySDScanInit - %d\n", card);
    if (card == 0)
        FileListClear();
    for (const PlayListType type : {PLAY_FILE_LIST_DRIVE, PLAY_FILE_LIST_MANUAL, PLAY_FILE_LIST_EVENT})
        FolderScan(card, type);
}

bool FolderScan(int card, PlayListType type) {
    const Source* source = SourceOf(type);
    if (!source) {
        FileListDebug(kLogError, "type error - %d\n", type);
        return false;
    }
    FileListDebug(kLogDebug, "FolderScan - PLAY_FILE_LIST_%s\n", source->name);
    const auto files = ListFiles(FolderOf(card, *source), FileListDebug);
    if (!files)
        return false;

    // From the newest, so that it is the oldest that a full list leaves out.
    for (const std::string& file : *files | std::views::reverse)
        if (auto name = MakeItem(*source, file); name && FileListInsert({card > 0, type, std::move(*name)}))
            FileListDebug(kLogDebug, "insert - %s\n", file.c_str());
    return true;
}

int MakePlayList(int playListType, int sortType) {
    FileListDebug(kLogInfo, "MakePlayList - type:%d, sortType:%d\n", playListType, sortType);
    if (playListType < 0 || playListType > PLAY_FILE_LIST_LAST) {
        FileListDebug(kLogError, "FileListMakePlayList. type error:%d\n", playListType);
        return 0;
    }
    g_playList.clear();
    for (const Source& source : kSources) {
        if (!Shows(playListType, source.type))
            continue;
        const List& list = g_lists[source.type];
        std::ranges::copy(list, std::back_inserter(g_playList));
        FileListDebug(kLogInfo, "Copy. type:%d, total:%zu, sort total:%d\n", ListNumber(source.type), list.size(),
                      GetPlayListTotal());
    }
    if (sortType == PLAY_SORT_NEWEST_FIRST)
        std::ranges::stable_sort(g_playList, std::greater(), FileNumber);
    else
        std::ranges::stable_sort(g_playList, std::less(), FileNumber);

    FileListDebug(kLogInfo, "Play List. type:%d, sortType:%d, sort total:%d\n", playListType, sortType,
                  GetPlayListTotal());
    return GetPlayListTotal();
}

int GetPlayListTotal() { return static_cast<int>(g_playList.size()); }

std::optional<FileListItem> GetFileListSortItem(int index) {
    return ReadEntry(g_playList, index, "GetFileListSortItem.", std::identity());
}

std::optional<std::string> GetPlayListFileName(int index) {
    return ReadPlayList(__func__, index, "GetFileListSortItemFileName", MakeFileName);
}

std::optional<std::string> GetPlayListFilePath(int index) {
    return ReadPlayList(__func__, index, "GetFileListSortItemFileNamePath", MakeFileNamePath);
}

std::optional<std::tm> GetPlayListTM(int index) {
    return ReadPlayList(__func__, index, "GetFileListSortItemTM", MakeTM);
}

std::optional<PlayListType> GetPlayListType(int index) {
    return ReadPlayList(__func__, index, "GetFileListSortItemType", &FileListItem::type);
}

std::optional<int> GetPlayListSDNum(int index) {
    return ReadPlayList(__func__, index, "GetFileListSortItemSDNum", &FileListItem::sdNum);
}

std::optional<std::string> DeletePlayListFile(int index) {
    const auto item = ReadPlayList(__func__, index, "FileListDeletePlayList", std::identity());
    if (!item)
        return std::nullopt;
    FileListDebug(kLogDebug, "GetPlayListFilePath - %d\n", index);
    std::string path = MakeFileNamePath(*item);
    FileListDebug(kLogInfo, "%s file delete.\n", path.c_str());
    FileListDebug(kLogInfo, "delete index:%d/%d, sdNum:%d, type:%d, channel:0x%x\n", index, GetPlayListTotal(),
                  item->sdNum, ListNumber(item->type), ChannelCharacter(item->name));
    FileListDeleteItem(*item);
    g_playList.erase(g_playList.begin() + (index - 1));
    return path;
}

std::optional<FileListItem> GetFileListItem(PlayListType type, int index) {
    return ReadTypeList(type, index, __func__, std::identity());
}

std::optional<std::string> GetListFileName(PlayListType type, int index) {
    FileListDebug(kLogDebug, "%s - %d\n", __func__, index);
    return ReadTypeList(type, index, "GetFileListItemFileName", MakeFileName);
}

std::optional<std::string> GetListFilePath(PlayListType type, int index) {
    FileListDebug(kLogDebug, "%s - %d\n", __func__, index);
    return ReadTypeList(type, index, "GetFileListItemFileNamePath", MakeFileNamePath);
}

bool DeleteListFile(PlayListType type, int index) {
    const auto item = GetFileListItem(type, index);
    if (!item)
        return false;
    const std::string path = MakeFileNamePath(*item);
    if (!RemoveFile(path)) {
        FileListDebug(kLogError, "%s file delete error:%d(%s)\n", path.c_str(), errno, ErrorText());
        return false;
    }
    FileListDebug(kLogInfo, "%s file delete success.\n", path.c_str());
    FileListDeleteItem(*item);
    return true;
}

std::string MakeFileNamePath(const FileListItem& item) {
    const Source* source = SourceOf(item.type);
    return source ? FolderOf(item.sdNum, *source) + "/" + MakeFileName(item) : "";
}

// Not by ListFiles(), because the reserved files are hidden ones.
int FolderFileCount(int card, PlayListType type) {
    const Source* source = SourceOf(type);
    const auto names = source ? ListFolder(FolderOf(card, *source)) : std::nullopt;
    const auto counts = [](const std::string& name) {
        return RecordFileName::Parse(name) || fnmatch(kReservedFile, name.c_str(), FNM_CASEFOLD) == 0;
    };
    return names ? static_cast<int>(std::ranges::count_if(*names, counts)) : 0;
}

std::array<int, 4> PlaySDFileCount() {
    return {FolderFileCount(0, PLAY_FILE_LIST_DRIVE), FolderFileCount(0, PLAY_FILE_LIST_PARK),
            FolderFileCount(0, PLAY_FILE_LIST_MANUAL), FolderFileCount(0, PLAY_FILE_LIST_EVENT)};
}
