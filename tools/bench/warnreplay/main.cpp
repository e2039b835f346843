// warnreplay: plays clips through driver assistance, as the recorder would have seen them.
#include <filesystem>

#include "platform/board/child.h"
#include "platform/board/system.h"
#include "platform/os/file.h"
#include "tools/bench/skeleton.h"
#include "tools/bench/warnreplay/replay.h"

using namespace bench;
namespace fs = std::filesystem;

namespace {

constexpr const char* kModule = kWarnreplayModule;
constexpr int kFewestWords = 4;
constexpr int kUsualPan = 270, kUsualTilt = 35;

void print_usage(const char* program) {
    Print(
        "\nDecode and run ADAS.\n"
        "\nUsage 1. Normal\n$ %s dir_or_file speed channel(0/1)\n\n"
        "\nUsage 2. 360\n$ %s dir_or_file speed channel(0/1) [option: pan tilt]\n\n",
        program, program);
}

void warnreplay_int_signal(int) { ZRL_TRACE(kModule, kTraceError, "Interrupted!"); }

// Links to folders are not followed, as they can lead in a circle.
void warnreplay_scan_recursive(const std::string& folder, Words& clips) {
    const auto names = ListFolder(folder);
    if (!names)
        return ZRL_TRACE(kModule, kTraceError, "open (%s) failed! (errno %d)", folder.c_str(), errno);
    for (const std::string& name : *names) {
        if (name.starts_with('.'))
            continue;
        const std::string path = folder + "/" + name;
        if (std::error_code error; !fs::is_directory(path, error))
            clips.push_back(path);
        else if (!fs::is_symlink(path, error))
            warnreplay_scan_recursive(path, clips);
    }
}

std::optional<ReplaySettings> warnreplay_init_config(const std::string& modelName, bool single, Arguments& arguments) {
    const int speed = arguments.Number(), channel = arguments.Number();
    const bool pointed = arguments.HasMore();
    const int pan = pointed ? arguments.Number() : kUsualPan, tilt = pointed ? arguments.Number() : kUsualTilt;
    const Model* model = Model::Find(modelName);
    if (!model || (channel != kFrontChannel && channel != kRearChannel))
        return std::nullopt;
    if (model->LensOf(channel).dewarp && (pan == 0 || tilt == 0)) {
        ZRL_TRACE(kModule, kTraceError, "No pan or tilt assigned for 360 front!");
        return std::nullopt;
    }
    return ReplaySettings{*model, speed, channel, pan, tilt, single};
}

int ReplayAll(const std::string& path, const ReplaySettings& settings) {
    const Framework framework;
    if (!framework.started()) {
        ZRL_TRACE(kModule, kTraceError, "kvx_init failed cache path(%s)",
                  Framework::CachePath() ? Framework::CachePath() : "");
        return kFailure;
    }
    Words clips;
    if (settings.single)
        clips.push_back(path);
    else
        warnreplay_scan_recursive(path, clips);
    ZRL_TRACE(kModule, kTraceProgress, settings.single ? "single file %s" : "file list in %s", path.c_str());

    for (const std::string& clip : clips)
        if (!StopFlag().IsSet() && !Replay(clip, settings))
            return kFailure;
    return kSuccess;
}

std::optional<int> Run(Arguments& arguments) {
    if (arguments.count() < kFewestWords)
        return std::nullopt;
    board::ClearInterface();
    board::Run({std::string(kBinDir) + "alsa_init.sh"});

    const std::string path = arguments.Text();
    if (!ExistsFile(path)) {
        ZRL_TRACE(kModule, kTraceError, "No such file or directory! (%s)", path.c_str());
        return kFailure;
    }
    const std::string modelName = board::HostName();
    if (modelName.empty()) {
        ZRL_TRACE(kModule, kTraceError, "Cannot find model name!");
        return kFailure;
    }
    std::error_code error;
    const auto settings = warnreplay_init_config(modelName, !fs::is_directory(path, error), arguments);
    return settings ? std::optional(ReplayAll(path, *settings)) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    return Main({"warnreplay", kModule, print_usage, Run, {}, warnreplay_int_signal}, argc, argv);
}
