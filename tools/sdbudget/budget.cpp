#include "tools/sdbudget/budget.h"

#include <cinttypes>
#include <vector>

#include "common/text.h"

namespace {

constexpr uint64_t kMiB = 1 << 20;
constexpr uint64_t kBaseReserve = 150 * kMiB;
constexpr uint64_t kStillsReserve = 5 * kMiB;

// By the values of their settings.
constexpr const char* kBitrateNames[] = {"BITRATE_LOW", "BITRATE_MIDDLE", "BITRATE_HIGH"};
constexpr const char* kAssignNames[] = {"DriveFirst", "EventFirst", "ParkFirst", "DriveOnly"};

constexpr char kColumns[] =
    "RecName,ratio,fileSize,fileCount,fileDuration,totalFileDuration,timelapsfileDuration,totalTimelapsFileDuration\n";

// The front camera's.
struct FileKind {
    uint32_t size;
    uint32_t milliseconds = 0, timelapseMilliseconds = 0;

    FileKind(const int32_t (&sizes)[kChannels], int32_t duration = 0, int32_t timelapseDuration = 0)
        : size(sizes[0]), milliseconds(duration), timelapseMilliseconds(timelapseDuration) {}
};

enum class Unit { Percent, Recordings, Stills };

struct Share {
    const char* name;
    FileKind kind;
    Unit unit;
    int32_t value;
};

// The first record decides whether manual files are counted, for both.
std::vector<Share> SharesOf(const RecordFixedSize& files, const SdRatio& ratio, bool isFirst, bool manualCounted) {
    const auto& [sizes, times] = files;
    return {
        {"INF", {sizes.fixedDrv, times.driveDuration, times.driveTimelapseDuration}, Unit::Percent, ratio.ratioDrive},
        {"EVENT", {sizes.fixedEvt, times.eventDuration.after}, Unit::Percent, ratio.ratioEvent},
        {"PARK",
         {sizes.fixedPark, times.parkDuration.after, times.parkTimelapseDuration},
         Unit::Percent,
         ratio.ratioPark},
        {"MANUAL",
         {sizes.fixedUser, times.userDuration.after},
         manualCounted ? Unit::Recordings : Unit::Percent,
         isFirst && !manualCounted ? ratio.ratioManual : ratio.numManual},
        {"EVENT_JPG", {sizes.fixedJpeg}, Unit::Stills, ratio.numEventJpeg},
        {"USER_JPG", {sizes.fixedJpeg}, Unit::Stills, ratio.numUserJpeg},
        {"PARK_EVENT", {sizes.fixedParkEvt, times.parkEvtDuration.after}, Unit::Percent, ratio.ratioParkEvent},
    };
}

uint64_t RoomReservedFor(const Share& share) {
    if (share.unit == Unit::Percent || share.value == 0)
        return 0;
    return uint64_t{share.kind.size} * share.value + (share.unit == Unit::Stills ? kStillsReserve : share.kind.size);
}

// A share keeps the room of one file spare.
int32_t FileCount(const Share& share, uint64_t available) {
    if (share.unit != Unit::Percent)
        return share.value;
    const auto room = static_cast<uint64_t>(static_cast<double>(share.value * available) / 100);
    const uint64_t fitting = share.kind.size ? room / share.kind.size : 0;
    return static_cast<int32_t>(std::max<uint64_t>(fitting, 1) - 1);
}

std::string Row(const Share& share, uint64_t available) {
    const int32_t count = FileCount(share, available);
    const uint32_t seconds = share.kind.milliseconds / 1000;
    const uint32_t timelapseSeconds = share.kind.timelapseMilliseconds / 1000;
    return Format("%s,%d,%u (%.2f MB),%d,%u,%u,%u,%u\n", share.name, share.value, share.kind.size,
                  static_cast<float>(share.kind.size) / kMiB, count, seconds, count * seconds, timelapseSeconds,
                  count * timelapseSeconds);
}

}  // namespace

std::string BudgetRows(uint64_t cardSize, const RecordFixedSize& files, const std::array<SdRatio, kCards>& ratios) {
    std::string rows;
    uint64_t reserve = kBaseReserve;  // what the first record counts is missing from the second one's room too
    for (const SdRatio& ratio : ratios) {
        const auto shares = SharesOf(files, ratio, &ratio == &ratios[0], ratios[0].numManual != 0);
        for (const Share& share : shares)
            reserve += RoomReservedFor(share);
        for (const Share& share : shares)
            if (share.value != 0)
                rows += Row(share, cardSize - std::min(reserve, cardSize));
    }
    return rows;
}

std::string BudgetReport(uint64_t cardSize) {
    const int bitrateBefore = GetSettingValue(SETTING_ID_REC_BITRATE);
    const int assignBefore = GetSettingValue(SETTING_ID_MEMORY_ASSIGN);

    std::string report = Format("sdSize(%" PRIu64 " (%d MB))\n\n", cardSize, static_cast<int>(cardSize / kMiB));
    for (int bitrate = 0; bitrate < std::ssize(kBitrateNames); ++bitrate) {
        SaveSettingValue(SETTING_ID_REC_BITRATE, bitrate);
        report += Format("Bitrate(%s)\n", kBitrateNames[bitrate]);
        for (int assign = 0; assign < std::ssize(kAssignNames); ++assign) {
            SaveSettingValue(SETTING_ID_MEMORY_ASSIGN, assign);
            report += Format("TypeName(%s)\n", kAssignNames[assign]) + kColumns;
            report += BudgetRows(cardSize, GetRecordFixedSize(), GetMemorySpaceAssignRatio()) + "\n";
        }
    }

    SaveSettingValue(SETTING_ID_REC_BITRATE, bitrateBefore);
    SaveSettingValue(SETTING_ID_MEMORY_ASSIGN, assignBefore);
    return report;
}
