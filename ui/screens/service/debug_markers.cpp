#include "ui/screens/service/debug_markers.h"

#include <algorithm>
#include <cerrno>

#include "common/product.h"
#include "common/text.h"
#include "platform/os/file.h"
#include "platform/os/log.h"

namespace {

std::vector<int> Steps(int first, int last, int step) {
    std::vector<int> values;
    for (int value = first; value <= last; value += step)
        values.push_back(value);
    return values;
}

std::vector<DebugComponent> AllComponents() {
    const std::vector<int> eventSeconds = {20, 30, 40, 50, 60, 120, 180};
    return {
        {"OPT SENS CHECK", "option_sensor_check.txt"},
        {"BOOT LOG", "bootlog.txt", {}, {"vmbootcount.txt"}, {"boot.log"}},
        {"AUTO EVENT", "autoevent.txt", eventSeconds},
        {"AUTO G EVENT", "autogsensor.txt", eventSeconds},
        {"AUTO P CHANGE", "autopark.txt", {30, 60, 120, 300, 600}},
        {"VOLT LOG", "voltagelog.txt"},
        {"TEMP LOG", "templog.txt"},
        {"PARK ONLY", "park.txt"},
        {"VOLUME SET", "volume.txt", {1, 20, 40, 60, 80, 100}},
        {"LCD ALWAYS ON", "lcdon.txt"},
        {"BRIGHTNESS", "brightness.txt", Steps(10, 100, 10)},
        {"ACC VOLT CHECK", "acc_check_voltage.txt", Steps(3000, 7000, 200)},  // mV
    };
}

std::string PathOf(const char* file) { return Format("%s/%s", kCardConfigDir, file); }

std::string Describe(const DebugComponent& component) {
    return Format("strDebugName(%s), index(%d), isEnable(%d), strFile(%s)", component.strDebugName,
                  component.state.index, component.state.isEnable, PathOf(component.file).c_str());
}

void ReadComponentFile(DebugComponent& component) {
    DEBUG_INFO("%s\n", Describe(component).c_str());
    const std::string path = PathOf(component.file);
    DebugState& state = component.state;
    state.isEnable = ExistsFile(path);
    DEBUG_INFO("%s.\n", state.isEnable ? "enable" : "disable");

    const std::vector<int>& values = component.values;
    if (const auto value = values.empty() ? std::nullopt : ReadValueFromPath(path)) {
        const auto found = std::ranges::find(values, *value);
        state.index = found == values.end() ? 0 : static_cast<int>(found - values.begin());
        DEBUG_INFO("index(%d), value(%d)\n", state.index, *value);
    }
    component.onCard = state;
}

bool Touch(const char* file) {
    DEBUG_INFO("touch file.(%s)\n", PathOf(file).c_str());
    if (TouchFile(PathOf(file)))
        return true;
    DEBUG_ERROR("TouchFile error! %s\n", ErrorText());
    return false;
}

bool Remove(const char* file) {
    DEBUG_INFO("remove file.(%s)\n", PathOf(file).c_str());
    if (RemoveFile(PathOf(file)) || errno == ENOENT)
        return true;
    DEBUG_ERROR("RemoveFile error! %s\n", ErrorText());
    return false;
}

bool Write(const DebugComponent& component) {
    if (!component.state.isEnable)
        return Remove(component.file) && std::ranges::all_of(component.companions, Remove) &&
               std::ranges::all_of(component.leftovers, Remove);
    const auto value = component.Value();
    if (!value)
        return Touch(component.file) && std::ranges::all_of(component.companions, Touch);

    DEBUG_INFO("save value(%d)\n", *value);
    if (WriteValueToPath(PathOf(component.file), *value))
        return true;
    DEBUG_ERROR("WriteValueToPath error!\n");
    return false;
}

}  // namespace

std::optional<int> DebugComponent::Value() const {
    return state.isEnable && state.index >= 0 ? std::optional(values[state.index]) : std::nullopt;
}

std::vector<DebugComponent> ReadDebugComponents() {
    std::vector<DebugComponent> components = AllComponents();
    std::ranges::for_each(components, ReadComponentFile);
    return components;
}

// After a failure nobody knows what the card holds, so even a return to the old state is written.
void WriteComponentFile(DebugComponent& component) {
    DEBUG_INFO("%s\n", Describe(component).c_str());
    if (component.state == component.onCard && !component.writeFailed)
        return DEBUG_INFO("Component is not changed. so skip this.\n");
    component.writeFailed = !Write(component);
    if (!component.writeFailed)
        component.onCard = component.state;
}

void RotationValue(DebugComponent& component) {
    DebugState& state = component.state;
    DEBUG_INFO("strDebugName(%s), isEnable(%d), size(%zu), index(%d)\n", component.strDebugName, state.isEnable,
               component.values.size(), state.index);
    if (state.index + 1 < std::ssize(component.values))
        state = {true, state.index + 1};
    else
        state = {.isEnable = !state.isEnable};
}

void PrintDebugLine(const char* kind, const char* function, int line, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatV(format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "[DEBUG %s]:[%s][%d] %s", kind, function, line, text.c_str());
}
