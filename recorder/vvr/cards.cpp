#include "recorder/vvr/cards.h"

#include "common/product.h"
#include "common/text.h"
#include "platform/os/file.h"
#include "platform/os/process.h"
#include "recorder/reports.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/recording.h"

namespace {

constexpr const char* kMountPaths[kCards] = {kCardDir, kSecondCardDir};
constexpr char kRepairTool[] = "clipmend";
// A repair reads the headers of one recording and writes a few of its own: seconds, even for the longest recording on
// a slow card. What keeps it longer was not written by a camera, and must not hold up the file manager.
constexpr board::Duration kRepairTimeLimit = 60s;
constexpr int kCamerasOnCard = 2;
constexpr int kMiB = 1 << 20;
constexpr int64_t kFreeAfterStills = 5 * kMiB;
constexpr int kFileCountUnknown = 9999;

using Managers = std::array<std::shared_ptr<FileManager>, kCards>;
Guarded<Managers> g_managers;

using Sizes = const int32_t (&)[kChannels];

// A size below zero would give room back to the other cameras' files, and the folder would outgrow its share.
std::vector<int64_t> SizesOnCard(Sizes sizes) {
    std::vector<int64_t> bytes;
    for (const int32_t size : std::span(sizes).first(kCamerasOnCard))
        bytes.push_back(std::max(size, 0));
    return bytes;
}

std::vector<FileKindInfo> KindsOn(int card, const DashCaptureInfo& info) {
    std::vector<FileKindInfo> kinds;
    const auto video = [&](bool enable, RecordType type, const char* folder, int ratio, Sizes sizes, bool overwrite) {
        if (enable && ratio > 0)
            kinds.push_back({.recMode = type,
                             .mainPath = folder,
                             .ratio = std::min(ratio, 100),
                             .fileSize = SizesOnCard(sizes),
                             .useRename = info.fixedEnable > 0,
                             .overwrite = overwrite,
                             .recover = RECORD_VVR_FileMan_Recovery});
    };
    const auto stills = [&](bool enable, RecordType type, const char* mark, int count) {
        if (enable && count > 0)
            kinds.push_back({.recMode = type,
                             .mainPath = kFolderStill,
                             .mark = mark,
                             .fileNum = count,
                             .minFreeSize = kFreeAfterStills,
                             .fileSize = SizesOnCard(info.fixedSize.fixedJpeg)});
    };

    const SdRatio& share = info.sdRatio[card];
    const FixedSizes& size = info.fixedSize;
    video(share.infEnable, RECORD_TYPE_DRIVE, kFolderDrive, share.ratioDrive, size.fixedDrv, info.overWrite.drive);
    video(share.evtEnable, RECORD_TYPE_EVENT, kFolderEvent, share.ratioEvent, size.fixedEvt, info.overWrite.event);
    video(share.parkEnable, RECORD_TYPE_PARK, kFolderDrive, share.ratioPark, size.fixedPark, info.overWrite.park);
    video(share.userEnable, RECORD_TYPE_MANUAL, kFolderManual, share.ratioManual, size.fixedUser,
          info.overWrite.manual);
    stills(share.ejpegEnable, RECORD_TYPE_EVENT_STILL, kMarkImpact, share.numEventJpeg);
    stills(share.ujpegEnable, RECORD_TYPE_MANUAL_STILL, kMarkManual, share.numUserJpeg);
    return kinds;
}

void DumpParameters(const DashCaptureInfo& info) {
    const auto line = [](const std::string& name, int value) {
        RECORD_VVR_Log(kLogDebug, "FileMan param.%-16s = %d\n", name.c_str(), value);
    };
    line("fixedEnable", info.fixedEnable);
    for (int card = 1; const SdRatio& share : info.sdRatio) {
        const std::pair<const char*, int> fields[] = {
            {"ratioDrive", share.ratioDrive},   {"ratioPark", share.ratioPark},   {"ratioEvent", share.ratioEvent},
            {"ratioManual", share.ratioManual}, {"numManual", share.numManual},   {"numEventJpeg", share.numEventJpeg},
            {"numUserJpeg", share.numUserJpeg}, {"infEnable", share.infEnable},   {"evtEnable", share.evtEnable},
            {"parkEnable", share.parkEnable},   {"userEnable", share.userEnable}, {"ejpegEnable", share.ejpegEnable},
            {"ujpegEnable", share.ujpegEnable}};
        for (const auto& [name, value] : fields)
            line(Format("sd%d_%s", card, name), value);
        ++card;
    }
    const FixedSizes& size = info.fixedSize;
    const std::pair<const char*, Sizes> sizes[] = {{"fixedDrv", size.fixedDrv},
                                                   {"fixedEvt", size.fixedEvt},
                                                   {"fixedPark", size.fixedPark},
                                                   {"fixedUser", size.fixedUser},
                                                   {"fixedJpeg", size.fixedJpeg}};
    for (const auto& [name, bytes] : sizes)
        for (int channel = 0; channel < kChannels; ++channel)
            line(Format("%s[%d]", name, channel), bytes[channel]);
    line("memoryManage", info.memoryManage);
}

void LogParameters(RecordType startType, const DashCaptureInfo& info) {
    RECORD_VVR_Log(kLogInfo, BOLD_RED "<< 1th Cam QHD + 2th Cam FHD + 3th Cam NON + 4th Cam NON Fixed >>\n" PLAIN);
    DumpParameters(info);
    RECORD_VVR_Log(kLogInfo, "FileMan Init - Start(0x%x). Manage:%d, Fixed:%d\n", startType, info.memoryManage,
                   info.fixedEnable);
    for (int card = 1; const SdRatio& share : info.sdRatio) {
        RECORD_VVR_Log(kLogInfo, "SD%d ratio - Drive:%d, Event:%d, Park:%d, Manual:%d(%d), EJpeg:%d, UJpeg:%d\n", card,
                       share.ratioDrive, share.ratioEvent, share.ratioPark, share.ratioManual, share.numManual,
                       share.numEventJpeg, share.numUserJpeg);
        RECORD_VVR_Log(kLogInfo, "SD%d enable - Drive:%d, Event:%d, Park:%d, Manual:%d, EJpeg:%d, UJpeg:%d\n", card++,
                       share.infEnable, share.evtEnable, share.parkEnable, share.userEnable, share.ejpegEnable,
                       share.ujpegEnable);
    }
    const FixedSizes& size = info.fixedSize;
    RECORD_VVR_Log(kLogInfo, "size Drive:%d(%dM), Evt:%d(%dM), Park:%d(%dM), User:%d(%dM), Jpeg:%d(%dK)\n",
                   size.fixedDrv[0], size.fixedDrv[0] / kMiB, size.fixedEvt[0], size.fixedEvt[0] / kMiB,
                   size.fixedPark[0], size.fixedPark[0] / kMiB, size.fixedUser[0], size.fixedUser[0] / kMiB,
                   size.fixedJpeg[0], size.fixedJpeg[0] / 1024);
}

void LogKinds(int card, const std::vector<FileKindInfo>& kinds) {
    const auto position = [&](RecordType type) {
        const auto found = std::ranges::find(kinds, type, &FileKindInfo::recMode);
        return found == kinds.end() ? 0 : static_cast<int>(found - kinds.begin());
    };
    for (const FileKindInfo& kind : kinds) {
        const std::string name = Format("filemanInfoSD%d[%d]", card + 1, position(kind.recMode));
        RECORD_VVR_Log(kLogDebug, "%s.m_mainPath         - %s\n", name.c_str(), kind.mainPath.c_str());
        const std::pair<const char*, int64_t> fields[] = {
            {"m_ratio", kind.ratio},         {"m_fileSize", kind.fileSize.at(0)},
            {"m_fileNum", kind.fileNum},     {"m_minFreeSize", kind.minFreeSize},
            {"m_useRename", kind.useRename}, {"m_recMode", kind.recMode},
            {"m_overwrite", kind.overwrite}};
        for (const auto& [field, value] : fields)
            RECORD_VVR_Log(kLogDebug, "%s.%-18s - %lld\n", name.c_str(), field, static_cast<long long>(value));
    }
    RECORD_VVR_Log(kLogInfo, "SD%d Info - Total:%zu, Drive:%d, Event:%d, Park:%d, Manual:%d, EJpeg:%d, UJpeg:%d\n",
                   card + 1, kinds.size(), position(RECORD_TYPE_DRIVE), position(RECORD_TYPE_EVENT),
                   position(RECORD_TYPE_PARK), position(RECORD_TYPE_MANUAL), position(RECORD_TYPE_EVENT_STILL),
                   position(RECORD_TYPE_MANUAL_STILL));
}

// Null when the card needs formatting.
std::unique_ptr<FileManager> OpenCard(int card, const std::vector<FileKindInfo>& kinds) {
    RECORD_VVR_Log(kLogInfo, "File manager set fixed type\n");
    auto manager = FileManager::ZRL_FileMan_Init(kMountPaths[card], kinds);
    if (!manager && card == 0)
        RECORD_VVR_Log(kLogError, YELLOW "\n\nZRL_FileMan_Init SD1 Fail!!. check SD card!\n\n" PLAIN);
    else if (!manager)
        RECORD_VVR_Log(kLogError, "ZRL_FileMan_Init SD2 Fail!!. check SD2 is empty.\n");
    if (manager && !manager->ZRL_FileMan_IsNeedFormat())
        return manager;
    RECORD_VVR_Log.Framed(kLogError, '-', 40, " FileMan Init - Error. SD%d need format. ", card + 1);
    return nullptr;
}

// The continuous recordings may take from the park ones, but leave them this much, and the other way round.
void DumpSharedArea(RecordType startType) {
    constexpr int kDriveKept = 1 << 30, kParkKept = 1 << 29;
    RECORD_VVR_Log(kLogDebug, "filemanSharredInfo.m_sharedRecMode_0    - 0x%x\n", RECORD_TYPE_DRIVE);
    RECORD_VVR_Log(kLogDebug, "filemanSharredInfo.m_minRetentionSize_0 - %d\n", kDriveKept);
    RECORD_VVR_Log(kLogDebug, "filemanSharredInfo.m_sharedRecMode_1    - 0x%x\n", RECORD_TYPE_PARK);
    RECORD_VVR_Log(kLogDebug, "filemanSharredInfo.m_minRetentionSize_1 - %d\n", kParkKept);
    RECORD_VVR_Log(kLogDebug, "filemanSharredInfo.m_activeRecMode      - 0x%x\n",
                   startType == RECORD_TYPE_DRIVE ? RECORD_TYPE_DRIVE : RECORD_TYPE_PARK);
}

// Reads the time of the card's newest recording. A later one than `latest` takes its place.
void TakeLatestFileTime(int card, const FileManager& manager, DateTime& latest) {
    const auto path = manager.ZRL_FileMan_GetLatestFilePath();
    RECORD_VVR_Log(kLogInfo, "SD%d Filemanager last file:%s\n", card + 1, path.value_or("NULL").c_str());
    if (!path)
        return;
    const DateTime time = RecordFileName::Parse(*path).value_or(RecordFileName{}).time;
    RECORD_VVR_Log(kLogInfo, "RECORD_VVR_GetFileTime() %s %d-%d-%d %d:%d:%d\n", path->c_str(), time.year, time.month,
                   time.day, time.hour, time.minute, time.second);
    RECORD_VVR_Log(kLogInfo, "RECORD_VVR_FileMan_Init() filetime %d-%d-%d %d:%d:%d struct %d-%d-%d %d:%d:%d\n",
                   time.year, time.month, time.day, time.hour, time.minute, time.second, latest.year, latest.month,
                   latest.day, latest.hour, latest.minute, latest.second);
    if (latest <= time) {
        latest = time;
        RECORD_VVR_Log(kLogInfo, "RECORD_VVR_FileMan_Init() TMCompare not zero\n");
    } else {
        RECORD_VVR_Log(kLogInfo, "RECORD_VVR_FileMan_Init() TMCompare is zero\n");
    }
}

// All cards or none are kept, so that the next start does not take a card that needs formatting for ready.
CardSetup RECORD_VVR_FileMan_Init(RecordType startType, const DashCaptureInfo& info, DateTime& latest) {
    Managers managers;
    for (int card = 0; card < kCards; ++card) {
        const std::vector<FileKindInfo> kinds = KindsOn(card, info);
        LogKinds(card, kinds);
        if (card == 0)
            DumpSharedArea(startType);
        if (kinds.empty()) {
            RECORD_VVR_Log(kLogInfo, "ZRL_FileMan_Init SD%d Skip. Total:0\n", card + 1);
            continue;
        }
        if (!(managers[card] = OpenCard(card, kinds)))
            return {.result = std::ranges::any_of(kMountPaths, IsCardMounted) ? card + 1 : kNoUsableCard};
        TakeLatestFileTime(card, *managers[card], latest);
    }
    g_managers.Store(managers);
    RECORD_VVR_Log(kLogDebug, "last file %04d-%02d-%02d %02d:%02d:%02d\n", latest.year, latest.month, latest.day,
                   latest.hour, latest.minute, latest.second);
    const int fileCount = managers[0] ? managers[0]->ZRL_FileMan_GetTotalFileNum() : kFileCountUnknown;
    RECORD_VVR_Log(kLogInfo, "FileMan Init - End(fileCount:%d)\n", fileCount);
    return {.fileCount = fileCount};
}

void ReportLatest(const DateTime& latest) {
    if (latest.year != 0)
        RECORD_VVR_Log(kLogInfo, "Last file time : %4d-%02d-%02d %02d:%02d:%02d\n", latest.year, latest.month,
                       latest.day, latest.hour, latest.minute, latest.second);
    RecordSendRtcUpdate(IPC_MSG_ID_DASHHUB_ENCODING_RTC_UPDATE, latest.year != 0 ? latest.ToTm() : std::tm{});
}

void UpdateOverwrite(const OverwriteFlags& flags) {
    for (const auto& manager : g_managers.Load()) {
        if (!manager)
            continue;
        manager->ZRL_FileMan_SetOverwrite(RECORD_TYPE_DRIVE, flags.drive);
        manager->ZRL_FileMan_SetOverwrite(RECORD_TYPE_EVENT, flags.event);
        manager->ZRL_FileMan_SetOverwrite(RECORD_TYPE_MANUAL, flags.manual);
    }
}

void RemoveRecording(const std::string& path) {
    if (!IsInRecordingFolder(path))
        return RECORD_VVR_Log(kLogError, "Not a recording. Remove skip.(%s)\n", path.c_str());
    const size_t slash = path.rfind('/');
    if (const auto manager = FileManagerOf(path.starts_with(kSecondCardDir) ? 1 : 0))
        manager->ZRL_FileMan_DeleteFile(path.substr(0, slash), path.substr(slash + 1));
    else
        RemoveFile(path);
}

// The path changes with the name of the file.
int Repair(std::string& path) {
    const int status = RunApp({std::string(kBinDir) + kRepairTool, path}, kRepairTimeLimit);
    if (status == board::kCannotStart) {
        Print("[%s] can't execute /bin/sh!\n", kRepairTool);
        return 1;
    }
    if (status != 0) {
        RECORD_VVR_Log(kLogError, YELLOW "[%s] %s failed!" PLAIN "\n", kRepairTool, path.c_str());
        return status;
    }
    if (path.ends_with(kExtensionOpen)) {
        const std::string closed = WithExtension(path, kExtensionVideo);
        Print("changed name (%s)\n", closed.c_str());
        if (std::rename(path.c_str(), closed.c_str()) != 0) {
            RECORD_VVR_Log(kLogError, YELLOW "[%s] %s failed!" PLAIN "\n", kRepairTool, path.c_str());
            return 1;
        }
        path = closed;
    }
    sync_qzn();
    return 0;
}

}  // namespace

CardSetup RECORD_VVR_SD_Init(RecordType startType) {
    RECORD_VVR_Log(kLogDebug, "SD Init - Start(0x%x)\n", startType);
    const DashCaptureInfo info = RecordInfo();
    if (HasFileManager()) {
        RECORD_VVR_Log(kLogError, "FileMan is already initialized.\n");
        UpdateOverwrite(info.overWrite);
        return {};
    }

    LogParameters(startType, info);
    DateTime latest;
    RecordStartVpm();
    const CardSetup setup = RECORD_VVR_FileMan_Init(startType, info, latest);
    RecordStopVpm();
    ReportLatest(latest);

    if (setup.result > 0) {
        RECORD_VVR_Log(kLogError, "SD Init - Error. Need Format(%d)\n", setup.result);
    } else if (setup.result < 0) {
        RECORD_VVR_Log(kLogError, "SD Init - Error. Check SD card(%d)\n", setup.result);
    } else if (!HasFileManager()) {
        RECORD_VVR_Log(kLogError, "check out storage\n");
        RECORD_VVR_Log(kLogError, "SD Error. Check or Format SD\n");
        return {.result = kNoUsableCard};
    } else {
        RECORD_VVR_Log(kLogDebug, "SD Init - End(fileCount:%d)\n", *setup.fileCount);
    }
    return setup;
}

void RECORD_VVR_FileMan_Refresh() {
    for (const auto& manager : g_managers.Load())
        if (manager)
            manager->ZRL_FileMan_Refresh();
}

void RECORD_VVR_FileMan_DeInit() {
    RECORD_VVR_Log(kLogDebug, "FileMan DeInit - Start\n");
    for (const auto& manager : g_managers.With([](Managers& managers) { return std::exchange(managers, {}); }))
        if (manager)
            manager->ZRL_FileMan_DeInit();
    RECORD_VVR_Log(kLogDebug, "FileMan DeInit - End\n");
}

std::shared_ptr<FileManager> FileManagerOf(int card) { return g_managers.Load().at(card); }

bool HasFileManager() { return FileManagerOf(0) || FileManagerOf(1); }

FileDataRecord RECORD_VVR_FileMan_FileData(int unused) {
    const auto manager = FileManagerOf(0);
    const auto left = [&](RecordType kind) { return manager ? manager->ZRL_FileMan_GetFixedFileNum(kind) : -1; };
    return {left(RECORD_TYPE_DRIVE), left(RECORD_TYPE_EVENT), unused, left(RECORD_TYPE_MANUAL), unused};
}

void RECORD_VVR_FileMan_SendFileData() {
    const FileDataRecord counts = RECORD_VVR_FileMan_FileData(0);
    RECORD_VVR_Log(kLogDebug, "RECORD_VVR_FileMan_SendFileData - files(%d), eventFiles(%d), userEventFiles(%d)\n",
                   counts.drive, counts.event, counts.manual);
    RecordSendFileData(IPC_MSG_ID_DASHHUB_ENCODING_ALL_FILE_DATA, counts);
}

void RECORD_VVR_RecRemove(const FileRemoveCommand& command) {
    RECORD_VVR_Log(kLogInfo, "RECORD_VVR_RecRemove(%d) type:%d, ch:%d, path:%s\n", RECORD_VVR_IsFastStop(),
                   command.type, command.channel, command.path.str().c_str());
    RemoveRecording(command.path.str());
}

void RECORD_VVR_RecRemoveSimple(const std::string& path) {
    const size_t dot = BaseName(path).rfind('.');
    if (path.find('/') == std::string::npos || dot == std::string::npos)
        return RECORD_VVR_Log(kLogError, "%s parsing error (%s)\n", __func__, path.c_str());
    RemoveRecording(path);
    const std::string_view extension = BaseName(path).substr(dot + 1);
    if (EqualsIgnoreCase(extension, kExtensionVideo))
        RemoveRecording(WithExtension(path, kExtensionOpen));
    else if (EqualsIgnoreCase(extension, kExtensionOpen))
        RemoveRecording(WithExtension(path, kExtensionVideo));
}

int RECORD_VVR_FileMan_Recovery(const std::string& path) {
    RECORD_VVR_Log(kLogError, "RECORD_VVR_FileMan_Recovery. path:%s Start\n", path.c_str());
    std::string repaired = path;
    const int result = Repair(repaired);
    RECORD_VVR_Log(kLogError, "RECORD_VVR_FileMan_Recovery. path:%s End\n", repaired.c_str());
    return result;
}
