// camsave: writes cameras' frames to files as they come.
#include "common/text.h"
#include "tools/bench/capture.h"
#include "tools/bench/skeleton.h"

using namespace bench;

namespace {

constexpr char kModule[] = "camsave-test";
constexpr int kMostChannels = 5, kArgumentsEach = 10;
constexpr int32_t kPixelFormats[] = {KVX_NV12, KVX_PJPG, KVX_MJPG, KVX_YUYV, KVX_I420, KVX_NV21, KVX_H264, KVX_H265};

constexpr IniRow kDefaults[] = {
    {"total_channel", "1"},
    {"[ch0]"},
    {"device", "/dev/video0"},
    {"wdr", "0"},
    {"rot", "0"},
    {"width", "2560"},
    {"height", "1440"},
    {"fps", "30"},
    {"buffers", "3"},
    {"pixelformat", "6"},
    {"dump_count", "10"},
    {"dump_path", "./camsave.yuv"},
};

struct Channel {
    int index;
    Capture capture;
    Dump dump;
};

void print_usage(const char*) {
    Print(
        "This is v4l2src video capture test application.\nUsage:\n"
        "camsave [total v channel] [device] [wdr] [rot] [width] [height] [fps] [buffers] [pixelformat] [dump count] "
        "[dump path] [ini_path]\n"
        "total v channel : 1 ~ %d\n%s%s%s, 7 H264, 8 H265\n%s%s",
        kMostChannels, kDeviceHelp, kIspHelp, kPictureHelp, kRawDumpHelp, kIspIniHelp);
}

void test_kvx_handler(const KvxMessage& message) { TraceMessage(kModule, message); }

Channel ReadChannel(int index, Arguments& arguments) {
    Capture capture = Capture::ReadWithIsp(arguments);
    capture.fourcc = arguments.OneOf(kPixelFormats);
    const Dump dump = Dump::Read(arguments);
    ZRL_TRACE(kModule, kTraceProgress,
              "ch(%d) device(%s) width(%d) height(%d)\t\t\tfps(%d) bufs(%d) wdr(%d)dumpcnt(%d) path(%s)", index,
              capture.device.c_str(), capture.width, capture.height, capture.fps, capture.buffers, capture.wdr,
              dump.count, dump.path.c_str());
    return {index, capture, dump};
}

int PlanesOf(const Capture& capture) {
    const int32_t fourcc = capture.fourcc;
    return capture.IsSemiPlanar() || fourcc == KVX_I420 || fourcc == KVX_H264 || fourcc == KVX_H265 ? 2 : 0;
}

void Build(Pipeline& pipe, const Channel& channel, const std::string& ispIni) {
    const KvxPlugin camera = pipe.Add("kvxv4l2src", Format("vcap_%02d", channel.index));
    const KvxPlugin queue = pipe.Add("kvxqueue", Format("vqueue_%02d", channel.index));
    const KvxPlugin file = pipe.Add("kvxfilesink", Format("vsink_%02d", channel.index));
    TracePlugin(kModule, "srcplg", camera);
    TracePlugin(kModule, "queplg", queue);
    TracePlugin(kModule, "sinkplg", file);
    Link({camera, queue, file});
    kvx_plugin_setformat(camera, channel.capture.FormatWithIsp(channel.index, PlanesOf(channel.capture), ispIni));
    kvx_plugin_setformat(file, channel.dump.Format());
}

std::optional<int> Run(Arguments& arguments) {
    const auto count = arguments.ChannelCount(kMostChannels, kArgumentsEach);
    if (!count)
        return std::nullopt;
    std::vector<Channel> channels;
    for (int index = 0; index < *count; ++index)
        channels.push_back(ReadChannel(index, arguments));
    const std::string ispIni = arguments.Text();

    const Framework framework;
    Pipeline pipe(test_kvx_handler);
    for (const Channel& channel : channels)
        Build(pipe, channel, ispIni);
    pipe.Dump("./camsave.txt");
    return pipe.PlayUntilStopped(kModule);
}

}  // namespace

int main(int argc, char** argv) { return Main({"camsave", kModule, print_usage, Run, kDefaults}, argc, argv); }
