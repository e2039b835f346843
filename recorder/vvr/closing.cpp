#include "recorder/vvr/closing.h"

#include "common/record_file_name.h"
#include "common/text.h"
#include "recorder/events.h"
#include "recorder/state.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/naming.h"
#include "recorder/vvr/recording.h"

namespace {

struct Reporter {
    FileClose close;
    const char* name;
};
constexpr Reporter kStillReporter = {FILE_CLOSE_USER_JPEG, "EventJpgRecDone"};

Reporter ReporterOf(RecordType type) {
    switch (type) {
    case RECORD_TYPE_EVENT: return {FILE_CLOSE_GSENSOR, "EvtRecDone"};
    case RECORD_TYPE_PARK: return {FILE_CLOSE_PARK, "ParkRecDone"};
    case RECORD_TYPE_MANUAL: return {FILE_CLOSE_USER, "UserRecDone"};
    default: return {FILE_CLOSE_INFINITE, "InfRecDone"};
    }
}

void Report(Reporter reporter, RecordType type, KvxbbFileError error, int channel, const std::string& name) {
    RECORD_VVR_Log(kLogDetail, "RECORD_VVR_FileMan_%s. fast:%d, mode:%d, bad:%d, channel:%d, name:%s\n", reporter.name,
                   RECORD_VVR_IsFastStop(), type, error, channel, name.c_str());
    RecordFileClose(reporter.close, channel, name);
}

void NoteError(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error) {
    const bool removed = error == KVXBB_FILE_EMPTY;
    RECORD_VVR_Log(kLogError, RED "RecDone(%d) error(%d): %s (%s)" PLAIN "\n", RECORD_VVR_IsFastStop(), error,
                   name.c_str(), removed ? "remove... too short or some reason" : "file size over");
    if (!removed)
        return;
    RECORD_VVR_Log(kLogError, "channel(%d), status(%d), g_isSdFull(%d)\n", file.channel, file.type, g_isSdFull.load());

    // The room the file held is free again, whatever it was to hold: until the next count, the drive folder is not
    // taken as full.
    if (file.channel == kFrontChannel && !g_isSdFull)
        g_recorder.fileData.With([](FileDataRecord& counts) { counts.drive = counts.drive == 0 ? 1 : counts.drive; });
}

std::string CloseAsRearCollision(FileManager& manager, const std::string& name, KvxbbFileError error) {
    RecordDecRearCollisionCount();
    const size_t mark = name.find(kMarkImpact, name.rfind('/'));
    if (mark == std::string::npos) {
        RECORD_VVR_Log(kLogError, "No %s mark in filename!\n", kMarkImpact);
        return manager.FileDone(name, kExtensionVideo, error);
    }
    const std::string renamed = std::string(name).replace(mark, std::strlen(kMarkImpact), kMarkRearCollision);
    return manager.RenameAndClose(name, renamed, kExtensionVideo, error);
}

// The name under which it stays.
std::string Close(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error) {
    const auto manager = FileManagerOf(file.storage);
    if (!manager)
        return name;
    if (file.type == RECORD_TYPE_EVENT && RecordIsDriveMode() && RecordGetRearCollisionCount() > 0)
        return CloseAsRearCollision(*manager, name, error);
    return manager->FileDone(name, kExtensionVideo, error);
}

}  // namespace

void RECORD_VVR_RecDone(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error,
                        bool parkTimelapse) {
    if (error != KVXBB_FILE_GOOD)
        NoteError(file, name, error);
    const std::string closed = Close(file, name, error);

    OpenEventFiles* open = EventFilesOf(file.type, parkTimelapse);
    if (!open)
        return Report(ReporterOf(file.type), file.type, error, file.channel, closed);

    // A file that failed counts too, or its event would never end.
    const int left = --open->count;
    RECORD_VVR_Log(kLogDebug, "RECORD_VVR_RecDone %s%s (%d).\n", left > 0 ? "File Close Not " : "", open->name, left);
    if (left <= 0)
        Report(ReporterOf(file.type), file.type, error, kFrontChannel, closed);
}

void RECORD_VVR_StillDone(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error) {
    // Half a still cannot be repaired.
    const auto manager = FileManagerOf(file.storage);
    const int outcome = error == KVXBB_FILE_GOOD ? KVXBB_FILE_GOOD : KVXBB_FILE_EMPTY;
    Report(kStillReporter, file.type, error, file.channel,
           manager ? manager->FileDone(name, kExtensionStill, outcome) : name);
}
