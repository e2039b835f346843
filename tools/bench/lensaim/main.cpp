// lensaim: streams the cameras to the focusing station, which moves the crop window.
#include <unistd.h>

#include "platform/os/file.h"
#include "tools/bench/capture.h"
#include "tools/bench/lensaim/card_files.h"
#include "tools/bench/lensaim/focusnet.h"
#include "tools/bench/skeleton.h"

using namespace bench;

namespace {

constexpr const char* kModule = kLensaimModule;
constexpr int kMostChannels = 5, kArgumentsEach = 10, kFewestWords = 10;
constexpr int32_t kPixelFormats[] = {KVX_NV12, KVX_PJPG, KVX_MJPG, KVX_YUYV, KVX_I420, KVX_NV21, KVX_H264};
constexpr Codec kCodecs[] = {{KVX_H264, 3, 50}, {KVX_H265, 1, 50}, {KVX_MJPG}};
constexpr QpRange kQp{30, 45};
constexpr int kUsualNoiseReduction = 2;
constexpr unsigned kMacroblock = 16;

struct Channel {
    int index;
    Capture capture;
    Codec codec;
    int bitrate;
    Dump dump;
    std::string ispIni;

    // The others' cameras have image processors of their own.
    bool UsesIsp() const { return index == 0; }
};

void print_usage(const char* program) {
    Print(
        "This is focus application.\nUsage:\n"
        "%s [total channel] [ethname] [device] [width] [height] [fps] [buffers] [pixelformat] [codec] [bitrate] "
        "[dump count] [dump path] [ispcfg]\n"
        "total channel : 1 ~ %d\n"
        "ethname : Ethernet interface for the stream, which /mnt/mmc/streamN.sdp describes\n%s%s, 7 H264\n"
        "codec : 1 H264, 2 H265, 3 MJPG\n"
        "bitrate : encoding bitrate ( bps )\n%s"
        "ispcfg : isp config path (optional)\n",
        program, kMostChannels, kDeviceHelp, kPictureHelp, kStreamDumpHelp);
}

void lensaim_kvx_handler(const KvxMessage& message) { TraceMessage(kModule, message); }
void lensaim_int_signal(int signal) { ZRL_TRACE(kModule, kTraceError, "recevied signal (%d)", signal); }

Channel ReadChannel(int index, Arguments& arguments) {
    Capture capture = Capture::Read(arguments);
    capture.fourcc = arguments.OneOf(kPixelFormats);
    const Codec codec = arguments.OneOf(kCodecs);
    const int bitrate = arguments.Number();
    ZRL_TRACE(kModule, kTraceProgress,
              "ch(%d) device(%s) width(%d) height(%d)\t\t\tfps(%d) infourcc(%d) enc(%d) bitrate(%d)", index,
              capture.device.c_str(), capture.width, capture.height, capture.fps, capture.fourcc, codec.fourcc,
              bitrate);
    capture.height = (capture.height + kMacroblock - 1) / kMacroblock * kMacroblock;
    return {index, capture, codec, bitrate, Dump::Read(arguments)};
}

std::string FoundIspIni(const std::string& path) {
    const bool found = ExistsFile(path);
    Print(found ? YELLOW "ISP Config Found. (%s)" PLAIN "\n" : RED "No such ISP config!! (%s)" PLAIN "\n",
          path.c_str());
    return found ? path : "";
}

KvxStructure CameraFormat(const Channel& channel, const Tuning& tuning) {
    const Capture& capture = channel.capture;
    KvxStructure format = capture.Format(channel.index, capture.IsSemiPlanar()       ? 2
                                                        : capture.fourcc == KVX_I420 ? 1
                                                                                     : 0);
    kvx_structure_putvar1(format, "useisp", int{channel.UsesIsp()});
    kvx_structure_putvar1(format, "wdr", tuning.wdr);
    kvx_structure_putvar1(format, "3dnr", tuning.noiseReduction);
    kvx_structure_putvar1(format, "rotate", 0);
    if (!channel.ispIni.empty())
        kvx_structure_putvar1(format, "ini_path", channel.ispIni);
    if (access(kApiFolder, R_OK) == 0)
        kvx_structure_putvar1(format, "iq-serv", 1);
    return format;
}

// Returns the stream sink.
KvxPlugin Build(Pipeline& pipe, const Channel& channel, const std::string& interface) {
    const Tuning tuning = ApplyCardSettings().value_or(
        Tuning{.bitrate = channel.bitrate, .wdr = channel.UsesIsp(), .noiseReduction = kUsualNoiseReduction});

    const KvxPlugin camera = pipe.Add("kvxv4l2src", "v4l2src"), tee = pipe.Add("kvxtee", "tee");
    kvx_plugin_setformat(camera, CameraFormat(channel, tuning));
    std::vector chain{camera, pipe.Add("kvxqueue", "capqueue"), pipe.Add("kvxfakefilter", "textfilter")};
    if (channel.capture.fourcc != channel.codec.fourcc) {
        chain.insert(chain.end(), {pipe.Add("kvxqueue", "encq"), pipe.Add("kvxvideoenc", "videoencoder")});
        KvxStructure format = EncoderFormat(channel.index, channel.capture, channel.codec, tuning.bitrate, kQp);
        kvx_structure_putvar1(format, "deblock", static_cast<uint32_t>(tuning.deblock));
        kvx_plugin_setformat(chain.back(), format);
    }
    chain.push_back(tee);
    Link(chain);

    const KvxPlugin file = pipe.Add("kvxfilesink", "filesink"), stream = pipe.Add("kvxavbsink", "avbsink");
    kvx_plugin_setformat(file, channel.dump.Format());
    kvx_plugin_setformat(stream, kvx_structure_new("avbfmt", {{"ethname", interface}}));
    Link({tee, pipe.Add("kvxqueue", "queue1"), file});
    Link({tee, pipe.Add("kvxqueue", "queue2"), stream});

    TracePlugin(kModule, "srcplg", camera);
    TracePlugin(kModule, "sinkplg", file);
    if (!pipe.IsComplete())
        ZRL_TRACE(kModule, kTraceProgress, "can not load some one of plugins.");
    return stream;
}

std::optional<int> Run(Arguments& arguments) {
    const auto count =
        arguments.count() < kFewestWords ? std::nullopt : arguments.ChannelCount(kMostChannels, kArgumentsEach, 1);
    if (!count)
        return std::nullopt;
    const std::string interface = arguments.Text();
    ZRL_TRACE(kModule, kTraceProgress, "using ethernet %s.", interface.c_str());
    std::vector<Channel> channels;
    for (int index = 0; index < *count; ++index)
        channels.push_back(ReadChannel(index, arguments));
    if (!channels.empty() && arguments.HasMore())
        channels.front().ispIni = FoundIspIni(arguments.Text());

    const Framework framework;
    Pipeline pipe(lensaim_kvx_handler);
    KvxPlugin lastStream;
    for (const Channel& channel : channels)
        lastStream = Build(pipe, channel, interface);

    FocusNet control;
    const FocusFile station = FocusFile::Read();
    if (!station.serverAddress.empty())
        control.focusnet_start(station.serverAddress, station.serverPort);
    if (!station.macAddress.empty())
        kvx_plugin_setformat(lastStream, kvx_structure_new("avbfmt", {{"macaddress", station.macAddress}}));

    const int status = pipe.PlayUntilStopped(kModule);
    control.focusnet_stop();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return Main({"lensaim", kModule, print_usage, Run, {}, lensaim_int_signal}, argc, argv);
}
