// camcompress: encodes cameras into stream files.
#include "common/text.h"
#include "tools/bench/capture.h"
#include "tools/bench/skeleton.h"

using namespace bench;

namespace {

constexpr char kModule[] = "v4l2srcenc-test";
constexpr int kMostChannels = 5, kArgumentsEach = 10;
constexpr int32_t kPixelFormats[] = {KVX_NV12, KVX_PJPG, KVX_MJPG, KVX_YUYV, KVX_I420, KVX_NV21};
constexpr Codec kCodecs[] = {{KVX_H264, 2, 41}, {KVX_H265, 1, 50}, {KVX_MJPG}, {KVX_JPEG}};
constexpr QpRange kQp{20, 40};
constexpr int kJpegQuality = 99;
constexpr int kMegabit = 1'000'000;

constexpr IniRow kDefaults[] = {
    {"total_channel", "1"}, {"[ch0]"},        {"device", "/dev/video0"}, {"width", "2560"},
    {"height", "1440"},     {"fps", "30"},    {"buffers", "3"},          {"pixelformat", "6"},
    {"codec", "1"},         {"bitrate", "1"}, {"dump_count", "30"},      {"dump_path", "./camcompress.264"},
};

struct Channel {
    int index;
    Capture capture;
    Codec codec;
    int bitrate;
    Dump dump;
};

void print_usage(const char*) {
    Print(
        "This is v4l2src video capture test application.\nUsage:\n"
        "camcompress [total channel] [device] [width] [height] [fps] [buffers] [pixelformat] [codec] [bitrate] "
        "[dump count][dump path]\n"
        "total channel : 1 ~ %d\n%s%s\n"
        "codec : 1 H264, 2 H265, 3 MJPG, 4 JPEG ( 3 and 4 write a numbered file for each frame )\n"
        "bitrate : encoding bitrate ( Mbps ) 1~ \n%s",
        kMostChannels, kDeviceHelp, kPictureHelp, kStreamDumpHelp);
}

void test_kvx_handler(const KvxMessage& message) {
    TraceMessage(kModule, message);
    if (message.code >= 0)
        return;
    if (KvxCategoryOf(message.code) != KvxCategory::Encoder)
        return TraceUnknownCategory(kModule, message);
    const int error = KvxErrorOf(message.code);
    ZRL_TRACE(kModule, kTraceError, "%s error.",
              error == EPERM     ? "encoder api"
              : error == ENOBUFS ? "buffer"
                                 : "encoder");
}

Channel ReadChannel(int index, Arguments& arguments) {
    Capture capture = Capture::Read(arguments);
    capture.fourcc = arguments.OneOf(kPixelFormats);
    const Codec codec = arguments.OneOf(kCodecs);
    const int bitrate = std::clamp(arguments.Number(), 0, INT32_MAX / kMegabit) * kMegabit;
    ZRL_TRACE(kModule, kTraceProgress, "ch(%d) device(%s) width(%d) height(%d)\t\t\tfps(%d) infourcc(%d) enc(%d)",
              index, capture.device.c_str(), capture.width, capture.height, capture.fps, capture.fourcc, codec.fourcc);
    return {index, capture, codec, bitrate, Dump::Read(arguments)};
}

KvxStructure EncoderFormatOf(const Channel& channel) {
    KvxStructure format = EncoderFormat(channel.index, channel.capture, channel.codec, channel.bitrate, kQp);
    kvx_structure_putvar1(format, "jpeg_qp", kJpegQuality);
    if (const char* clock = std::getenv("ENC_CLK"))
        kvx_structure_putvar1(format, "clk", static_cast<uint32_t>(std::strtoul(clock, nullptr, 10)));
    return format;
}

KvxStructure FileFormatOf(const Channel& channel) {
    KvxStructure format = channel.dump.Format();
    if (channel.codec.fourcc == KVX_MJPG || channel.codec.fourcc == KVX_JPEG)
        kvx_structure_putvar1(format, "multifile", 1u);
    return format;
}

void Build(Pipeline& pipe, const Channel& channel) {
    const KvxPlugin camera = pipe.Add("kvxv4l2src", "v4l2src"), encoder = pipe.Add("kvxvideoenc", "videoencoder");
    const KvxPlugin tee = pipe.Add("kvxtee", "tee"), file = pipe.Add("kvxfilesink", "filesink");
    Link({camera, pipe.Add("kvxqueue", "capqueue"), encoder, tee});
    Link({tee, pipe.Add("kvxqueue", "queue1"), file});
    Link({tee, pipe.Add("kvxqueue", "queue2"), pipe.Add("kvxfakesink", Format("appsink_%d", channel.index))});
    TracePlugin(kModule, "srcplg", camera);
    TracePlugin(kModule, "sinkplg", file);
    if (!pipe.IsComplete())
        ZRL_TRACE(kModule, kTraceProgress, "can not load some one of plugins.");

    kvx_plugin_setformat(camera, channel.capture.Format(channel.index, channel.capture.IsSemiPlanar() ? 2 : 0));
    kvx_plugin_setformat(encoder, EncoderFormatOf(channel));
    kvx_plugin_setformat(file, FileFormatOf(channel));
}

std::optional<int> Run(Arguments& arguments) {
    const auto count = arguments.ChannelCount(kMostChannels, kArgumentsEach);
    if (!count)
        return std::nullopt;
    const Framework framework;
    Pipeline pipe(test_kvx_handler);
    for (int index = 0; index < *count; ++index)
        Build(pipe, ReadChannel(index, arguments));
    return pipe.PlayUntilStopped(kModule);
}

}  // namespace

int main(int argc, char** argv) { return Main({"camcompress", kModule, print_usage, Run, kDefaults}, argc, argv); }
