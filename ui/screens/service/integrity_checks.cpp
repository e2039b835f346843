#include "ui/screens/service/integrity_checks.h"

#include <fcntl.h>

#include <fstream>

#include "common/avi_check.h"
#include "common/product.h"
#include "common/record_file_name.h"
#include "common/text.h"
#include "platform/board/fd.h"
#include "platform/os/file.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/folder.h"

namespace {

constexpr char kDeleteLog[] = "/mnt/userdata/logfile.txt";
constexpr char kDeleteList[] = "/mnt/mmc/delete_list.txt";

constexpr size_t kMostRecords = 30000;
constexpr size_t kLongestLine = 127;
constexpr size_t kLinesPerKeepAlive = 1000;

// False when the list is full.
bool Add(IntegrityList& list, KSIntegrityRecord record, const char* check, const Logger& log) {
    log(kLogDebug, "%s. %s File is %s.\n", check, record.name.c_str(), StatusText(record.status));
    list.push_back(std::move(record));
    if (list.size() == kMostRecords)
        log(kLogError, "%s. total list number is out of range.(%zu)\n", check, list.size());
    return list.size() < kMostRecords;
}

void Report(const IntegrityList& list, const char* check, const Logger& log) {
    const int total = static_cast<int>(list.size()), failures = CountFailures(list);
    log.Framed(kLogInfo, '-', 55, "%s Report. List:%d, OK:%d, Fail:%d", check, total, total - failures, failures);
}

// With its line end. What a line has too much counts as the next.
std::string ReadLine(std::istream& file) {
    std::string line;
    for (char character; line.size() < kLongestLine && !line.ends_with('\n') && file.get(character);)
        line += character;
    return line;
}

// A repaired recording has no digest.
IntegrityStatus Judge(const std::string& path) {
    const board::Fd file = board::Fd::Open(path, O_RDONLY);
    const FileReader read = std::bind_front(&board::Fd::ReadAt, &file);
    const bool sound = IsGoodAvi(read, path) && CheckAviDigest(read) != AviIntegrity::Altered;
    return sound ? IntegrityStatus::Ok : IntegrityStatus::Changed;
}

// False when the check is to end.
bool CheckFolder(const std::string& folder, IntegrityList& list, const Logger& log) {
    for (const std::string& name : ListFiles(folder, log).value_or(std::vector<std::string>())) {
        if (!RecordFileName::HasForm(name))
            continue;
        log(kLogDebug, "Check - %s\n", name.c_str());
        GuiSendAlive();
        if (GuiIsStopping() || !Add(list, {name, Judge(folder + "/" + name)}, "ChangeIntegirity", log))
            return false;
    }
    return true;
}

}  // namespace

const char* StatusText(IntegrityStatus status) {
    return status == IntegrityStatus::Ok ? "OK" : status == IntegrityStatus::Deleted ? "DELETED" : "CHANGED";
}

int CountFailures(const IntegrityList& list) {
    return static_cast<int>(list.size() - std::ranges::count(list, IntegrityStatus::Ok, &KSIntegrityRecord::status));
}

IntegrityList DeleteIntegirity(const Logger& log) {
    std::ifstream file(kDeleteLog, std::ios::binary);
    if (!file)
        log(kLogError, "%s. delete log(%s) %s.\n", __func__, kDeleteLog,
            ExistsFile(kDeleteLog) ? "open fail" : "is not found");

    IntegrityList list;
    std::string missing;
    for (std::string line; !(line = ReadLine(file)).empty();) {
        if (list.size() % kLinesPerKeepAlive == 0)
            GuiSendAlive();
        const std::string path = line.substr(0, line.find_first_of("\r\n"));
        const bool exists = ExistsFile(path);
        if (!exists)
            missing += line;
        const IntegrityStatus status = exists ? IntegrityStatus::Ok : IntegrityStatus::Deleted;
        if (!Add(list, {std::string(BaseName(path)), status}, __func__, log))
            break;
    }
    if (!write_file(kDeleteList, missing))
        log(kLogError, "%s. %s write error:%d(%s)\n", __func__, kDeleteList, errno, ErrorText());
    Report(list, __func__, log);
    return list;
}

IntegrityList ChangeIntegirity(const Logger& log) {
    IntegrityList list;
    for (const char* folder : {kFolderEvent, kFolderManual})
        if (!CheckFolder(Format("%s/%s", kCardDir, folder), list, log))
            break;
    Report(list, __func__, log);
    return list;
}
