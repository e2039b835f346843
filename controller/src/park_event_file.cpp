#include "controller/src/park_event_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "common/text.h"
#include "controller/src/context.h"
#include "controller/src/utilities.h"
#include "platform/board/fd.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

namespace {

constexpr char kPath[] = "/mnt/mmc/CONFIG/parkevent.txt";
constexpr size_t kRecordSize = 128;
constexpr int kFileMode = 0666;

DateTime Now() { return DateTime::From(board::LocalTime()); }
std::string TextOf(const DateTime& time) { return DateTimeText(time.ToTm(), " "); }

std::optional<DateTime> ParseTime(const std::string& line) {
    std::tm fields{};
    const char* end = strptime(line.c_str(), "%Y/%m/%d %H:%M:%S", &fields);
    return end && Trim(end).empty() ? std::optional(DateTime::From(fields)) : std::nullopt;
}

std::vector<std::string> LinesIn(const std::string& record) { return SplitLines(record.substr(0, record.find('\0'))); }

// In place and in one write: the file keeps its cluster, so a power cut cannot take it away.
bool WriteRecord(std::string text) {
    text.resize(kRecordSize);
    const board::Fd file = board::Fd::Open(kPath, O_RDWR | O_SYNC);
    return file && file.Write(text);
}

void AppParkEventFileCreate() {
    MakeFolder(kCardConfigDir);
    const board::Fd file = board::Fd::Open(kPath, O_WRONLY | O_CREAT | O_APPEND, kFileMode);
    if (!file)
        AppDebug(kLogError, "[Park Event] %s create failed errno(%d)\n", kPath, errno);
    else if (ftruncate(file.get(), kRecordSize) != 0)
        AppDebug(kLogError, "[Park Event] %s truncate error (%d)\n", kPath, errno);
    else
        AppDebug(kLogInfo, "[Park Event] %s create\n", kPath);
}

void Clear() {
    if (WriteRecord(""))
        AppDebug(kLogInfo, "Park Event Clear\n");
    else
        AppDebug(kLogError, "Park Event Clear Open Error. error:%d(%s)\n", errno, ErrorText());
}

std::optional<DateTime> StoredStartTime() {
    const auto record = ReadFile(kPath, kRecordSize);
    if (!record) {
        AppDebug(kLogError, "Park Event File Open Error:%d(%s)\n", errno, ErrorText());
        return std::nullopt;
    }
    const std::vector<std::string> lines = LinesIn(*record);
    const auto start = record->size() == kRecordSize && !lines.empty() ? ParseTime(lines.front()) : std::nullopt;
    if (start)
        AppDebug(kLogInfo, "Park Event File is exist. power on:%s\n", TextOf(*start).c_str());
    return start;
}

bool ReadPeriod() {
    const auto record = ReadFile(kPath, kRecordSize);
    if (!record) {
        AppDebug(kLogError, "Park Event File Open(%s) Error:%d(%s)\n", kPath, errno, ErrorText());
        return true;
    }
    enum { kStart, kImpacts, kMotions, kEnd };
    constexpr std::array kLineNames = {"On Time", "Gsensor Num", "Motion Num", "Off Time"};
    const std::vector<std::string> lines = LinesIn(*record);
    if (lines.size() < kLineNames.size()) {
        AppDebug(kLogError, "Park Event File %s Rear Error:%d(%s)\n", kLineNames[lines.size()], errno, ErrorText());
        return false;
    }
    const auto count = [](const std::string& line) { return std::clamp(ParseInt(line).value_or(0), 0, INT32_MAX / 2); };
    dashHubInfo.parkStartTime = ParseTime(lines[kStart]).value_or(dashHubInfo.parkStartTime);
    dashHubInfo.parkGsensorEventNum = count(lines[kImpacts]);
    dashHubInfo.parkMotionEventNum = count(lines[kMotions]);
    dashHubInfo.parkEndTime = ParseTime(lines[kEnd]).value_or(dashHubInfo.parkEndTime);
    return true;
}

}  // namespace

void AppParkEventSave() {
    const bool exists = ExistsFile(kPath);
    if (!IsPark() && !app.parkEventInfoPending)
        return exists ? Clear() : void();

    if (app.parkEventInfoPending) {
        app.parkGsensorCount = dashHubInfo.parkGsensorEventNum;
        app.parkMotionCount = dashHubInfo.parkMotionEventNum;
    }
    DateTime start = dashHubInfo.parkStartTime;
    if (exists) {
        start = StoredStartTime().value_or(start);
    } else {
        AppParkEventFileCreate();
        AppDebug(kLogInfo, "Park Event File is not exist.\n");
    }

    const std::string now = TextOf(Now());
    if (WriteRecord(
            Format("%s\n%d\n%d\n%s\n", TextOf(start).c_str(), app.parkGsensorCount, app.parkMotionCount, now.c_str())))
        AppDebug(kLogInfo, "Park Event Save. G:%d, M:%d, %s\n", app.parkGsensorCount, app.parkMotionCount, now.c_str());
    else
        AppDebug(kLogError, "Park Event Create Error. error:%d(%s)\n", errno, ErrorText());
}

bool AppParkEventLoad(bool keep) {
    DashHubInfo& info = dashHubInfo;
    info.parkStartTime = Now();
    info.parkGsensorEventNum = info.parkMotionEventNum = app.parkGsensorCount = app.parkMotionCount = 0;
    if (!ExistsFile(kPath)) {
        AppDebug(kLogInfo, "Park Event File is not exist.\n");
        return false;
    }
    if (!ReadPeriod())
        return false;

    AppDebug(kLogInfo, "Park Event Load. G:%d, M:%d, %s ~ %s\n", info.parkGsensorEventNum, info.parkMotionEventNum,
             TextOf(info.parkStartTime).c_str(), TextOf(info.parkEndTime).c_str());
    if (keep) {
        app.parkGsensorCount = info.parkGsensorEventNum;
        app.parkMotionCount = info.parkMotionEventNum;
        AppDebug(kLogInfo, "Park Event Start Number G:%d, M:%d\n", app.parkGsensorCount, app.parkMotionCount);
    } else {
        Clear();
    }
    return info.parkGsensorEventNum > 0 || info.parkMotionEventNum > 0;
}

void AppParkEventDelete() {
    DashHubInfo& info = dashHubInfo;
    info.parkEndTime = Now();
    info.parkGsensorEventNum = std::exchange(app.parkGsensorCount, 0);
    info.parkMotionEventNum = std::exchange(app.parkMotionCount, 0);
    AppDebug(kLogInfo, "Park Event:%d, Motion:%d, ON:%s ~ OFF:%s\n", info.parkGsensorEventNum, info.parkMotionEventNum,
             TextOf(info.parkStartTime).c_str(), TextOf(info.parkEndTime).c_str());
    if (!ExistsFile(kPath))
        return;
    if (RemoveFile(kPath))
        AppDebug(kLogInfo, "Park Event File Delete Success. - %s\n", kPath);
    else
        AppDebug(kLogError, "Park Event File Delete(%s) Error:%d(%s)\n", kPath, errno, ErrorText());
    sync_qzn();
}
