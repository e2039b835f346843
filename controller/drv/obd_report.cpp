#include "controller/drv/obd_report.h"

#include <limits>
#include <vector>

#include "common/text.h"

namespace {

enum Key { kSpeed, kRpm, kBattery, kDistance, kPedal, kBrake, kRightLamp, kLeftLamp, kSteering, kGear, kSideBrake };

// In place of the engine's speed: it runs, and the vehicle does not tell how fast.
constexpr int kRunningWithoutFigure = 'E';
constexpr int kLowestRunningRpm = 350;
constexpr int kBadReport = 13;

struct EcoBand {
    int upToSpeed, thriftyRpm, fairRpm;
};
constexpr EcoBand kEcoBands[] = {{0, INT32_MIN, 900}, {30, 1600, 2000},  {70, 1800, 2400},
                                 {90, 2000, 2600},    {120, 2200, 2800}, {INT32_MAX, 2400, 3000}};

std::optional<int> Decode(const Logger& log, size_t key, std::string_view text) {
    if (text == "*" || text == "X")
        return std::nullopt;
    switch (key) {
    case kBrake:
    case kRightLamp:
    case kLeftLamp:
    case kSideBrake: return text == "ON" || text == "OFF" ? std::optional<int>(text == "ON") : std::nullopt;
    case kGear:
        return text.size() == 1 && text.find_first_of("DSRNP") == 0 ? std::optional<int>(text[0]) : std::nullopt;
    case kRpm: return text == "E" ? kRunningWithoutFigure : ValidationCheck(log, text);
    default: return ValidationCheck(log, text);
    }
}

void LogValue(const Logger& log, size_t key, std::string_view text, int value) {
    if (key == kGear)
        log(kLogTrace, "OBD Message %s:%c\n", kObdKeys[key], value);
    else if (key == kRpm && text == "E")
        log(kLogTrace, "OBD Message %s:E\n", kObdKeys[key]);
    else
        log(kLogTrace, "OBD Message %s:%d\n", kObdKeys[key], value);
}

template <class T>
void Keep(T& field, std::optional<int> value) {
    if (value)
        field =
            static_cast<T>(std::clamp<int64_t>(*value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

void Store(const std::vector<std::optional<int>>& values, ObdInfo& info, bool& engineRunning) {
    Keep(info.speed, values[kSpeed]);
    if (const auto rpm = values[kRpm]) {
        Keep(info.rpm, rpm == kRunningWithoutFigure ? 0 : rpm);
        engineRunning = IsEngineRunning(*rpm);
    }
    Keep(info.battery, values[kBattery]);
    Keep(info.distance, values[kDistance]);
    Keep(info.pedal, values[kPedal]);
    Keep(info.brake, values[kBrake]);
    if (values[kRightLamp] && values[kLeftLamp])
        Keep(info.lamps, *values[kRightLamp] * OBD_LAMP_RIGHT | *values[kLeftLamp] * OBD_LAMP_LEFT);
    Keep(info.steering, values[kSteering]);
    Keep(info.gear, values[kGear]);
    Keep(info.sideBrake, values[kSideBrake]);
    if (values[kSpeed] && values[kRpm])
        Keep(info.ecoLevel, EcoLevel(info.rpm, info.speed));
}

}  // namespace

int EcoLevel(int rpm, int speed) {
    const EcoBand& band = *std::ranges::lower_bound(kEcoBands, speed, {}, &EcoBand::upToSpeed);
    return (rpm > band.thriftyRpm) + (rpm > band.fairRpm);
}

bool IsEngineRunning(int rpm) { return rpm == kRunningWithoutFigure || rpm >= kLowestRunningRpm; }

std::optional<int> ValidationCheck(const Logger& log, std::string_view text) {
    const size_t wrong = text.find_first_not_of("0123456789", text.starts_with('-'));
    if (wrong == text.npos)
        return ParseInt(text);
    log(kLogError, "ValidationCheck Error. Type:0, Char:%c Str:%s\n", text[wrong], std::string(text).c_str());
    return std::nullopt;
}

bool ApplyObdReport(const Logger& log, std::string_view text, ObdInfo& info, bool& engineRunning) {
    std::vector<std::optional<int>> values;
    while (!text.empty() && values.size() < kObdKeys.size()) {
        const std::string value(text.substr(0, text.find(',')));
        text.remove_prefix(std::min(value.size() + 1, text.size()));
        if (value == "ERROR") {
            log(kLogError, "OBD Message - error message. Invalid:%s\n", value.c_str());
            return false;
        }
        const size_t key = values.size();
        if (const auto decoded = values.emplace_back(Decode(log, key, value)))
            LogValue(log, key, value, *decoded);
        else
            log(kLogDebug, "OBD Message Invalid %s:%s\n", kObdKeys[key], value.c_str());
    }
    if (values.size() < kObdKeys.size()) {
        log(kLogError, "Broadcasting Message is underlow error(%d):%zu/%zu\n", kBadReport, values.size(),
            kObdKeys.size());
        return false;
    }
    if (!text.empty()) {
        log(kLogError, "Broadcasting Message is overlow error(%d):%s\n", kBadReport, std::string(text).c_str());
        return false;
    }

    Store(values, info, engineRunning);
    log(kLogDebug, "%d km/h, %d RPM, %u km, %d mVolt, ACP=%d, FBK=%d, LAMP:%d, SWA:%d, GEAR:%c, SBK:%d, ECO:%d\n",
        info.speed, info.rpm, info.distance, info.battery, info.pedal, info.brake, info.lamps, info.steering,
        info.gear ? info.gear : '-', info.sideBrake, info.ecoLevel);
    return true;
}
