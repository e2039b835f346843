#include "recorder/vvr/naming.h"

#include "platform/os/file.h"
#include "recorder/messages.h"
#include "recorder/reports.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/engine.h"

namespace {

struct Kind {
    RecordType shelf;
    const char* mark;
};

Kind KindOf(RecordType type, bool parkTimelapse) {
    switch (type) {
    case RECORD_TYPE_EVENT: return {RECORD_TYPE_EVENT, kMarkImpact};
    case RECORD_TYPE_MANUAL: return {RECORD_TYPE_MANUAL, kMarkManual};
    case RECORD_TYPE_PARK:
        return parkTimelapse ? Kind{RECORD_TYPE_DRIVE, kMarkParkTimelapse} : Kind{RECORD_TYPE_EVENT, kMarkParkMotion};
    default: break;
    }
    const DashCaptureInfo info = RecordInfo();
    if (info.recordMode == RECORD_MODE_DRIVE)
        return {RECORD_TYPE_DRIVE, RecordIsTimelapse(info) ? kMarkDriveTimelapse : kMarkDrive};
    return {RECORD_TYPE_DRIVE, RecordIsTimelapse(info) ? kMarkParkTimelapse : kMarkPark};
}

FileName AskForName(const KvxbbFileRequest& file, Kind kind, const char* extension) {
    const auto manager = FileManagerOf(file.storage);
    if (!manager)
        return {NameResult::Failed};
    const FileName name = manager->Name(
        {kind.shelf, file.channel, file.first, DateTime::From(board::LocalTime(file.time)), kind.mark, extension},
        [&](const std::string& folder, const FileNameRequest& request) {
            return RECORD_VVR_MakeFileName(folder, request,
                                           manager->ZRL_FileMan_GetLastIndex(request.kind, request.channel - 1));
        });
    if (name.result == NameResult::MayNotOverwrite)
        RECORD_VVR_Log(kLogError, "RECORD_VVR_GetFileName(%d) can not overwrite.\n", kind.shelf);
    return name;
}

DateTime SecondAfter(const DateTime& time) {
    std::tm fields = time.ToTm();
    return DateTime::From(board::LocalTime(std::mktime(&fields) + 1));
}

}  // namespace

std::string RECORD_VVR_GetFileName(const KvxbbFileRequest& file, bool parkTimelapse) {
    if (OpenEventFiles* open = EventFilesOf(file.type, parkTimelapse))
        RECORD_VVR_Log(kLogDebug, "RECORD_VVR_GetFileName %s (%d).\n", open->name, ++open->count);

    const FileName name = AskForName(file, KindOf(file.type, parkTimelapse), kExtensionOpen);
    g_isSdFull = name.result == NameResult::MayNotOverwrite;
    if (file.first) {
        constexpr int kNotCounted = -1;
        const FileDataRecord counts = RECORD_VVR_FileMan_FileData(kNotCounted);
        g_recorder.fileData.Store(counts);
        if (g_isSdFull)
            RecordSendFileData(IPC_MSG_ID_DASHHUB_ENCODING_ALL_FILE_DATA, counts);
    }
    return name.path;
}

std::string RECORD_VVR_GetStillName(const KvxbbFileRequest& file) {
    if (file.type != RECORD_TYPE_EVENT && file.type != RECORD_TYPE_MANUAL)
        return "";
    const Kind kind = file.type == RECORD_TYPE_EVENT ? Kind{RECORD_TYPE_EVENT_STILL, kMarkImpact}
                                                     : Kind{RECORD_TYPE_MANUAL_STILL, kMarkManual};
    const FileName name = AskForName(file, kind, kExtensionStill);
    if (name.result == NameResult::MayNotOverwrite)
        RecordStopOverwrite();
    return name.path;
}

std::optional<std::string> RECORD_VVR_MakeFileName(const std::string& folder, const FileNameRequest& request,
                                                   int lastIndex) {
    RecordFileName name{lastIndex + 1, request.time, request.mark, request.channel, request.extension};
    if (name.index > kMaxFileIndex) {
        RECORD_VVR_Log(kLogError, YELLOW "File index (%d) exceeds max (%d) !!" PLAIN "\n", name.index, kMaxFileIndex);
        RecordMessage(RECORD_MSG_ID_DASHCAPTURE_SD_INDEX_FULL);
        return std::nullopt;
    }

    const auto path = [&] { return folder + "/" + name.str(); };
    const char* closedExtension = request.extension == kExtensionStill ? kExtensionStill : kExtensionVideo;
    while (ExistsFile(WithExtension(path(), closedExtension)))
        name.time = SecondAfter(name.time);
    RECORD_VVR_Log(kLogInfo, GREEN "MAKE NAME: %s" PLAIN "\n", path().c_str());
    return path();
}

OpenEventFiles* EventFilesOf(RecordType type, bool parkTimelapse) {
    switch (type) {
    case RECORD_TYPE_EVENT: return &REC_GSENSOR_EVENT_CNT;
    case RECORD_TYPE_PARK: return parkTimelapse ? nullptr : &REC_MOTION_EVENT_CNT;
    case RECORD_TYPE_MANUAL: return &REC_MANUAL_EVENT_CNT;
    default: return nullptr;
    }
}

void RECORD_VVR_ResetEventCount() {
    REC_GSENSOR_EVENT_CNT.count = REC_MOTION_EVENT_CNT.count = REC_MANUAL_EVENT_CNT.count = 0;
}
