#include "recorder/options.h"

#include <unistd.h>

#include "common/product.h"
#include "common/text.h"
#include "recorder/state.h"
#include "recorder/vvr/media.h"

namespace {

constexpr int kFps = 30;

void PrintUsage() {
    const std::string rule(40, '-');
    Print("%s\nUsage: ./dashcapture [OPTION]\n%s\n", rule.c_str(), rule.c_str());
    Print(
        "-h       : help\n"
        "-r [0~2] : 0-drive,1-park,2-live\n"
        "-c [0,1] : 0-front,1-front+rear,2-front+rear+rear\n"
        "-t [0,1] : 0-motion,1-timelapse\n"
        "-f [0,1] : 0-factory off,1-factory on\n");
}

int NumberArgument(const char* label) {
    const int value = ParseInt(optarg).value_or(0);
    if (label)
        Print("record %s - %d\n", label, value);
    return value;
}

void SetRates(DashCaptureInfo& info, int channel, int drivePlayFps, int parkPlayFps) {
    info.fps.driveCapFPS[channel] = info.fps.parkCapFPS[channel] = kFps;
    info.fps.driveEncFPS[channel] = info.fps.parkEncFPS[channel] = 1;
    info.timelapse.timelapseDriveCapFPS[channel] = info.timelapse.timelapseParkCapFPS[channel] = kFps;
    info.timelapse.timelapseDrivePlayFPS[channel] = drivePlayFps;
    info.timelapse.timelapseParkPlayFPS[channel] = parkPlayFps;
}

void SetFileSizes(FixedSizes& sizes, int channel) {
    const bool front = channel == 0;
    sizes.fixedDrv[channel] = front ? 30'105'600 : 21'504'000;
    sizes.fixedEvt[channel] = sizes.fixedPark[channel] = sizes.fixedUser[channel] = front ? 40'140'800 : 28'672'000;
    sizes.fixedJpeg[channel] = 512 << 10;
}

PipRect RearWindow(int rear, bool factory) {
    if (factory)
        return {.startx = rear == 0 ? 128 : 224, .width = 96, .height = 72, .enable = 1, .top = 2};
    return {.startx = kPanelWidth / 2, .width = kPanelWidth / 2, .height = kPanelHeight / 2, .enable = 1, .top = 2};
}

void ApplyStartOptions(DashCaptureInfo& info, const RecordOptions& options) {
    constexpr int kParkPlayFps = 15, kParkTimelapseSeconds = 240;
    info.recordMode = options.mode == START_MODE_PARK ? RECORD_MODE_PARK : RECORD_MODE_DRIVE;
    info.timelapse.timelapsePark = static_cast<uint8_t>(options.timelapse);
    info.timelapse.timelapseParkDuration = kParkTimelapseSeconds;

    Resolutions& sizes = info.resolution;
    board::Size size;  // a channel without a class of its own takes the one before
    for (int channel = 0; channel < kChannels; ++channel) {
        size = RECORD_VVR_GetResolution(channel).value_or(size);
        sizes.captureWidth[channel] = sizes.driveEncWidth[channel] = sizes.parkEncWidth[channel] = size.width;
        sizes.captureHeight[channel] = sizes.driveEncHeight[channel] = sizes.parkEncHeight[channel] = size.height;
        SetRates(info, channel, 0, kParkPlayFps);
    }

    info.rearStatus.rearNum = static_cast<uint8_t>(options.rearCameras);
    for (int rear = 0; rear < options.rearCameras; ++rear) {
        info.rearStatus.rearConnect[rear] = 1;
        info.rearStatus.rearResolution[rear] = sizes.captureWidth[rear + 1];
    }
}

}  // namespace

std::optional<RecordOptions> ParseRecordOptions(int argc, char** argv) {
    RecordOptions options{.wait = argc < 2};
    if (options.wait)
        Print("record wait mode.\n");
    for (int option; (option = getopt(argc, argv, "hr:c:t:f:")) != -1;)
        switch (option) {
        case 'r': options.mode = NumberArgument("mode"); break;
        case 'c': options.rearCameras = NumberArgument("ch"); break;
        case 't': options.timelapse = NumberArgument("timelapse"); break;
        case 'f': options.factory = NumberArgument(nullptr) > 0; break;
        case 'h': PrintUsage(); return std::nullopt;
        }
    if (options.rearCameras < 0 || options.rearCameras > kRearInputs)
        options.rearCameras = 0;
    return options;
}

DashCaptureInfo DefaultInfo(const RecordOptions& options) {
    constexpr MotionParam kMotion = {50, 100};
    DashCaptureInfo info{
        .rearStatus = {.rearResolution = {-1, -1, -1}},
        .motion = {.frontMotionSense = 1,
                   .frontMotionParam = kMotion,
                   .rearMotionSense = {1},
                   .rearMotionParam = {kMotion}},
        .bitrate = {7'000'000, 5'000'000, 7'000'000, 5'000'000},
        .userDataRate = kUserDataRate,
        .fixedEnable = 1,
        .sdRatio = {{.ratioDrive = 55,
                     .ratioPark = 20,
                     .ratioEvent = 20,
                     .ratioManual = 5,
                     .infEnable = 1,
                     .evtEnable = 1,
                     .parkEnable = 1,
                     .userEnable = 1}},
        .pipPosition = 1,
        .front = {.width = kPanelWidth, .height = kPanelHeight, .enable = 1, .top = 1},
        .micVolume = 100,
        .rtcTm = RecordTm::From(board::LocalTime()),
    };
    info.version = kProgramVersion;
    for (int channel = 0; channel < kChannels; ++channel)
        SetFileSizes(info.fixedSize, channel);
    for (int rear = 0; rear < kRearInputs; ++rear) {
        SetRates(info, rear + 1, kFps, kFps);
        info.rear[rear] = RearWindow(rear, options.factory);
    }
    if (!options.wait)
        ApplyStartOptions(info, options);
    return info;
}
