#include "recorder/vvr/isp.h"

#include <fnmatch.h>

#include <filesystem>

#include "common/product.h"
#include "common/text.h"
#include "platform/os/file.h"
#include "platform/os/ini.h"
#include "recorder/state.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/media.h"

namespace {

constexpr char kCardTuningDir[] = "/mnt/mmc/isp_config/";
constexpr char kCardTuningFile[] = "/mnt/mmc/isp_config/v5_qz_normal_isp_data.ini";
constexpr char kCardApiDir[] = "/mnt/mmc/apifile";
constexpr int kDebugModeApiFile = 8;
constexpr size_t kVersionMax = 31;

struct Lighting {
    const char* name;
    const char* key;
};

// By night, then by time-lapse.
constexpr Lighting kLightings[2][2] = {{{"day", "NORMAL"}, {"day_tlap", "TIMELAPSE"}},
                                       {{"night", "NORMAL_NV"}, {"night_tlap", "TIMELAPSE_NV"}}};

struct Isp {
    std::optional<IniFile> table;  // the first request chooses it
    std::optional<std::string> opdTestPath;
    std::optional<IspType> last;
};
Guarded<Isp> g_isp;
std::atomic<int> g_debugMode = 0;

std::string BuiltInDir(bool wdr) { return std::string(kBinDir) + (wdr ? "isp-ini/wdr" : "isp-ini/linear"); }
std::string Marker(const char* name) { return Format("%s/%s", kCardConfigDir, name); }

std::optional<std::string> FindFile(const std::string& folder, const char* pattern) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (fnmatch(pattern, entry->path().filename().c_str(), 0) == 0)
            return entry->path();
    return std::nullopt;
}

std::string LastValue(const IniFile& table, std::string_view key) {
    std::string value;
    for (const IniLine& line : table.lines())
        if (line.key == key && line.value)
            value = *line.value;
    return value;
}

// Megahertz. Our encoders take no clock, so it is only told.
std::optional<int> CodecClock() {
    constexpr int kDefault = 408, kStep = 24, kLowest = 312, kHighest = 1 << 20;
    const std::string marker = Marker("codec-clk.txt");
    const int wanted = ExistsFile(marker) ? std::min(ReadValueFromPath(marker).value_or(0), kHighest) : kDefault;
    return wanted < 1 ? std::nullopt : std::optional(std::max((wanted + kStep - 1) / kStep * kStep, kLowest));
}

std::string RECORD_VVR_GetIspTuningVersion(bool wdr) {
    const auto path = FindFile(ExistsFile(kCardTuningDir) ? kCardTuningDir : BuiltInDir(wdr), "*ver*.txt");
    const auto text = path ? ReadFile(*path, kVersionMax) : std::nullopt;
    if (!text)
        return "";
    const std::string version(Trim(text->substr(0, text->find('\n'))));
    Print(GREEN "ISP Tuning Version: %s" PLAIN "\n", version.c_str());
    return version;
}

}  // namespace

void RECORD_VVR_IspConfigCheck() {
    const std::string debugMarker = Marker("isp_debug.txt");
    g_debugMode = ExistsFile(debugMarker) ? std::max(ReadValueFromPath(debugMarker).value_or(1), 1) : 0;
    RecordLog(kLogInfo, ">>>>>>>record_isp_debug_mode:%d<<<<<<<<\n", g_debugMode.load());

    const auto opd = FindFile(kCardTuningDir, "*_opd_*.ini");
    g_isp.With([&](Isp& isp) { isp.opdTestPath = opd; });
    if (opd)
        RecordLog(kLogInfo, " record_isp_opd_test_mode: %s\n", opd->c_str());
    if (const auto clock = CodecClock())
        RecordLog(kLogInfo, YELLOW "Codec Clock Set:%d" PLAIN "\n", *clock);
    RecordLog(kLogInfo, YELLOW "Codec Tricky %s!" PLAIN "\n",
              ExistsFile(Marker("codec-trick.txt")) ? "Set" : "Enabled");
}

int RECORD_VVR_IspDebugMode() { return g_debugMode; }

void RECORD_VVR_SetIspData(IspType type) {
    const Lighting& lighting = kLightings[type.night][type.timelapse];
    KvxbbIsp tuning = g_isp.With([&](Isp& isp) {
        isp.last = type;
        if (!isp.table)
            isp.table = ZRLUtil_INIOpen(BuiltInDir(type.wdr) + "/isp-config.ini").value_or(IniFile(""));
        return KvxbbIsp{.dataPath = LastValue(*isp.table, lighting.key),
                        .opdPath = isp.opdTestPath.value_or(LastValue(*isp.table, "OPD"))};
    });
    if (const auto apiFile = FindFile(kCardApiDir, "*.bin")) {
        tuning.dataPath = *apiFile;
        g_debugMode = kDebugModeApiFile;
        MediaShowTuningText();
    } else if (ExistsFile(kCardTuningFile)) {
        tuning.dataPath = kCardTuningFile;
    }

    RECORD_VVR_Log(kLogError, GREEN "ISP[0] Data : %s (%s)\n" PLAIN,
                   tuning.dataPath.empty() ? "NONE" : tuning.dataPath.c_str(), lighting.name);
    if (!tuning.opdPath.empty())
        RECORD_VVR_Log(kLogError, GREEN "ISP Set OPD: %s\n" PLAIN, tuning.opdPath.c_str());
    if (g_debugMode)
        tuning.tuningVersion = RECORD_VVR_GetIspTuningVersion(type.wdr);
    CallEngine(KVXBB_SetISP, tuning);
}

void RECORD_VVR_IspUpdate() {
    if (const auto last = g_isp.With([](Isp& isp) { return isp.last; }))
        RECORD_VVR_SetIspData(*last);
}
