// camshow: shows cameras on the panel, and dumps their frames.
#include "common/text.h"
#include "tools/bench/capture.h"
#include "tools/bench/display.h"
#include "tools/bench/skeleton.h"

using namespace bench;

namespace {

constexpr char kModule[] = "camshow-test";
constexpr int kMostChannels = 10, kArgumentsEach = 17;
constexpr int32_t kPixelFormats[] = {KVX_NV12, KVX_PJPG, KVX_MJPG, KVX_YUYV, KVX_I420, KVX_NV21, KVX_BG12, KVX_RG12};

// A single frame is taken when the exposure has settled.
constexpr uint32_t kSettlingFrames = 10;

constexpr IniRow kDefaults[] = {
    {"total_channel", "1"},
    {"[ch0]"},
    {"device", "/dev/video0"},
    {"wdr", "0"},
    {"rot", "0"},
    {"width", "1920"},
    {"height", "1080"},
    {"fps", "30"},
    {"buffers", "3"},
    {"pixelformat", "6"},
    {"dump_count", "30"},
    {"dump_path", "./camshow.yuv"},
    {"disp_enable", "1"},
    {"ipp_rot", "90"},
    {"disp_x", "0"},
    {"disp_y", "0"},
    {"disp_w", "800"},
    {"disp_h", "480"},
    {"zorder", "1"},
};

struct Channel {
    int index;
    Capture capture;
    Dump dump;
    Display display;
};

void print_usage(const char* program) {
    Print(
        "This is %s video capture test application.\nUsage:\n"
        "%s [total channel] [device] [wdr] [rot] [width] [height] [fps] [buffers] [pixelformat] [dump count] "
        "[dump path] [disp enable] [rotate] [disp x] [disp y] [disp w] [disp h] [zorder] [ini_path]\n"
        "total channel : 1 ~ %d\n%s%s%s, 7 BG12, 8 RG12\n%s"
        "disp enable : 0 no display, 1 display\n"
        "rotate : display rotation in degrees\n"
        "disp x, y, w, h : display rectangle\n"
        "zorder : 0 not set, 1 lowest, 2 low, 3 middle, 4 high, 5 top\n%s",
        program, program, kMostChannels, kDeviceHelp, kIspHelp, kPictureHelp, kRawDumpHelp, kIspIniHelp);
}

void camshow_kvx_handler(const KvxMessage& message) {
    constexpr unsigned kNotices = 5;
    const int level = static_cast<unsigned>(message.code) < kNotices ? kTraceProgress : kTraceError;
    const int category = static_cast<int>(KvxCategoryOf(message.code)), error = KvxErrorOf(message.code);
    ZRL_TRACE(kModule, level, "[%s] code:%d str:%s (param:%X)", message.source, message.code, message.text,
              message.param);
    ZRL_TRACE(kModule, kTraceError, "category(%d:%x) code(%d:%x)", category, category, error, error);
    if (message.code >= 0)
        return;
    if (KvxCategoryOf(message.code) != KvxCategory::Capture)
        TraceUnknownCategory(kModule, message);
    else
        ZRL_TRACE(kModule, level, "[%s] %s (%d)", message.source, error == ETIMEDOUT ? "timeout" : "Unknown error",
                  error);
}

std::optional<Channel> ReadChannel(int index, Arguments& arguments) {
    Capture capture = Capture::ReadWithIsp(arguments);
    capture.fourcc = arguments.OneOf(kPixelFormats);
    const Dump dump = Dump::Read(arguments);
    const Display display{.enable = arguments.Number(),
                          .rotation = arguments.Number(),
                          .place = {arguments.Number(), arguments.Number(), arguments.Number(), arguments.Number()},
                          .order = arguments.Number()};
    if (!capture.fourcc) {
        Print("invalid clolor format ch(%d): w(%d)h(%d)fps(%d)bufs(%d)\n", index, capture.width, capture.height,
              capture.fps, capture.buffers);
        return std::nullopt;
    }
    ZRL_TRACE(kModule, kTraceProgress,
              "ch(%d) device(%s) rot(%d) width(%d) height(%d) \t\t\tfps(%d) infourcc(%d) enable(%d) rotate(%d) "
              "dispx(%d) dispy(%d) dispw(%d) disph(%d) zorder(%d)",
              index, capture.device.c_str(), capture.rotation, capture.width, capture.height, capture.fps,
              capture.fourcc, display.enable, display.rotation, display.place.x, display.place.y, display.place.width,
              display.place.height, display.order);
    return Channel{index, capture, dump, display};
}

void Build(Pipeline& pipe, const Channel& channel, const std::string& ispIni) {
    const auto& [index, capture, dump, display] = channel;
    const auto add = [&](const char* kind, const char* name) {
        return pipe.Add(kind, Format("%s_%02d", name, channel.index));
    };
    const board::Size size{capture.width, capture.height};

    const KvxPlugin camera = add("kvxv4l2src", "vcap"), tee = add("kvxtee", "tee");
    kvx_plugin_setformat(camera, capture.FormatWithIsp(index, capture.IsSemiPlanar() ? 2 : 1, ispIni));

    std::vector shown{camera, tee, add("kvxqueue", "que")};
    if (display.enable && display.rotation != 0) {
        const KvxPlugin turner = add("kvximagepp", "imgpp");
        KvxStructure format =
            ImageFormat("ippfmt", KVX_IPP_ROTATE, capture.fourcc, size, {0, 0, size.width, size.height}, size);
        kvx_structure_putvar1(format, "degree", display.rotation);
        kvx_plugin_setformat(turner, format);
        shown.insert(shown.end(), {turner, add("kvxqueue", "dispque")});
    }
    shown.push_back(add(display.enable ? "kvxdispsink" : "kvxfakesink", "disp"));
    if (display.enable)
        kvx_plugin_setformat(shown.back(), DisplayFormat(index, display, capture.fourcc, size));
    Link(shown);

    const KvxPlugin queue = add("kvxqueue", "dumpque"), file = add("kvxfilesink", "dump");
    KvxStructure fileFormat = dump.Format();
    if (dump.count == 1)
        kvx_structure_putvar1(fileFormat, "skip", kSettlingFrames);
    kvx_plugin_setformat(file, fileFormat);
    Link({tee, queue, file});

    TracePlugin(kModule, "srcplg", camera);
    TracePlugin(kModule, "sinkplg", shown.back());
}

std::optional<int> Run(Arguments& arguments) {
    const auto count = arguments.ChannelCount(kMostChannels, kArgumentsEach);
    if (!count)
        return std::nullopt;
    std::vector<Channel> channels;
    for (int index = 0; index < *count; ++index) {
        const auto channel = ReadChannel(index, arguments);
        if (!channel)
            return std::nullopt;
        channels.push_back(*channel);
    }
    const std::string ispIni = arguments.Text();

    const Framework framework;
    Pipeline pipe(camshow_kvx_handler);
    for (const Channel& channel : channels)
        Build(pipe, channel, ispIni);
    return pipe.PlayUntilStopped(kModule);
}

}  // namespace

int main(int argc, char** argv) { return Main({"camshow", kModule, print_usage, Run, kDefaults}, argc, argv); }
