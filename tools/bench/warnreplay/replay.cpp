#include "tools/bench/warnreplay/replay.h"

#include "common/text.h"
#include "tools/bench/display.h"
#include "tools/bench/skeleton.h"
#include "tools/bench/warnreplay/watcher.h"

namespace bench {
namespace {

constexpr const char* kModule = kWarnreplayModule;
constexpr board::Size kViewSize{960, 544};
constexpr int kLargestDecodedSide = 2048;
constexpr int kDropRate = 3;

// One clip's pipe. For the main thread.
//
//     parser -> decoder -> tee -+-> crop or dewarp -> watcher
//                               +-> crop or dewarp -> turn -> panel
class ClipPipe {
public:
    ClipPipe(const std::string& path, const ReplaySettings& settings)
        : m_path(path), m_settings(settings), m_lens(settings.model.LensOf(settings.channel)) {}

    bool Parse();
    void Build();
    void Play();

private:
    void warnreplay_bus_handler(const KvxMessage& message);

    KvxPlugin AddQueue(const char* name, int dropRate = 1);
    KvxPlugin AddDecoder();
    KvxPlugin AddCropper();
    KvxPlugin AddFisheye(const char* name, bool onePlane);
    KvxPlugin AddWatcher();
    KvxPlugin AddTurner(int process, board::Size size, board::Rect area);
    KvxPlugin AddPanel();

    board::Rect Crop() const { return CropOf(m_decodedSize, m_lens.cropRatio); }
    KvxDewarpArg View() const;
    void PrintSettings() const;

    const std::string m_path;
    const ReplaySettings& m_settings;
    const Lens m_lens;

    KvxMediaInfo m_info;
    KvxVideoTrack m_track;
    board::Size m_decodedSize;
    std::optional<AdasBlock> m_ownBlock;

    board::Event m_done;
    std::optional<Watcher> m_watcher;
    Pipeline m_pipe{[this](const KvxMessage& message) { warnreplay_bus_handler(message); }};
    const KvxPlugin m_parser = m_pipe.Add("kvxparsesrc", "parser");
};

void ClipPipe::warnreplay_bus_handler(const KvxMessage& message) {
    TraceMessage(kModule, message);
    if (message.code == kKvxEndOfStream || m_settings.single)
        m_done.Set();
}

bool ClipPipe::Parse() {
    constexpr int kRequestBytes = 1536 << 10, kVideo = 1, kThousandths = 1000;
    KvxStructure format = kvx_structure_new(
        "parsefmt",
        {{"filepath", m_path}, {"requestsize", kRequestBytes}, {"index", m_settings.channel}, {"mediatype", kVideo}});
    kvx_plugin_setformat(m_parser, format);
    kvx_plugin_getformat(m_parser, format);
    m_info = format.Get<KvxMediaInfo>("mediainfo");
    m_ownBlock = RecordFrom<AdasBlock>(m_info.userBlock);

    size_t index = m_settings.channel;
    if (index == kRearChannel && index >= m_info.videoTracks.size()) {
        ZRL_TRACE(kModule, kTraceError, "No video ch[%d]! (%s), run RCWS with video ch[%d]!", kRearChannel,
                  m_path.c_str(), 0);
        index = 0;
        kvx_plugin_setformat(m_parser, kvx_structure_new("parsefmt", {{"index", 0}}));
    }
    if (index < m_info.videoTracks.size())
        m_track = m_info.videoTracks[index];
    const auto [width, height] = m_track.size;
    if (m_track.fourcc == 0 || m_track.size.empty()) {
        ZRL_TRACE(kModule, kTraceError, "Parsing error! (%s : %X, %d, %d)", m_path.c_str(), m_track.fourcc, width,
                  height);
        return false;
    }
    if (m_track.fps > kThousandths)
        m_track.fps /= kThousandths;
    m_decodedSize = std::max(width, height) > kLargestDecodedSide ? board::Size{width / 2, height / 2} : m_track.size;
    return true;
}

void ClipPipe::Build() {
    const KvxPlugin tee = m_pipe.Add("kvxtee", "tee");
    Link({m_parser, AddQueue("decq"), AddDecoder(), tee});

    const KvxPlugin watched = AddQueue("extadasq"), shown = AddQueue("dispq");
    if (m_lens.dewarp) {
        Link({tee, AddQueue("fishq", kDropRate), AddFisheye("fish", true), watched});
        Link({tee, AddQueue("dispfishq", kDropRate), AddFisheye("dispfish", false), AddQueue("dispippq"),
              AddTurner(KVX_IPP_ROTATE, kViewSize, CropOf(kViewSize, 0)), shown});
    } else {
        Link({tee, AddQueue("ippq", kDropRate), AddCropper(), watched});
        Link({tee, AddQueue("dispippq", kDropRate), AddTurner(KVX_IPP_SCALE | KVX_IPP_ROTATE, m_decodedSize, Crop()),
              shown});
    }
    Link({watched, AddWatcher(), m_pipe.Add("kvxfakesink", "adassink")});
    Link({shown, AddPanel()});
    if (!m_pipe.IsComplete())
        ZRL_TRACE(kModule, kTraceError, "pipeline adding plugin failed in somewhere!");
}

KvxPlugin ClipPipe::AddQueue(const char* name, int dropRate) {
    return m_pipe.Add("kvxqueue", name, kvx_structure_new("queuefmt", {{"max-size", 1}, {"droprate", dropRate}}));
}

KvxPlugin ClipPipe::AddDecoder() {
    return m_pipe.Add("kvxvideodec", "dec",
                      kvx_structure_new("decfmt", {{"index", 0},
                                                   {"infourcc", m_track.fourcc},
                                                   {"width", m_track.size.width},
                                                   {"height", m_track.size.height},
                                                   {"fps_d", m_track.fps},
                                                   {"fps_n", 1},
                                                   {"outwidth", m_decodedSize.width},
                                                   {"outheight", m_decodedSize.height},
                                                   {"outfourcc", KVX_NV21},
                                                   {"use-extrabuf", m_lens.dewarp}}));
}

KvxPlugin ClipPipe::AddCropper() {
    KvxStructure format = ImageFormat("ippfmt", KVX_IPP_SCALE, KVX_NV21, m_decodedSize, Crop(), kViewSize);
    kvx_structure_putvar1(format, "oneplaneout", true);
    return m_pipe.Add("kvximagepp", "ipp", format);
}

KvxPlugin ClipPipe::AddFisheye(const char* name, bool onePlane) {
    return m_pipe.Add("kvxfisheye", name,
                      kvx_structure_new("queuefmt", {{"index", 0},
                                                     {"width", m_decodedSize.width},
                                                     {"height", m_decodedSize.height},
                                                     {"infourcc", KVX_NV21},
                                                     {"campos", 0},
                                                     {"dewarparg", View()},
                                                     {"cropheight", kViewSize.height},
                                                     {"enable", 1},
                                                     {"oneplaneout", onePlane}}));
}

KvxPlugin ClipPipe::AddWatcher() {
    const AdasBlock block = m_ownBlock.value_or(AdasBlock{.cropRatio = static_cast<uint16_t>(m_lens.cropRatio)});
    m_watcher.emplace(m_settings.model, m_settings.channel, block.ConfigFor(m_settings.model),
                      SpeedTrack(m_path, m_info.duration, m_settings.speed));
    const KvxDataCallback callback = [this](const media::Frame& frame) { m_watcher->warnreplay_extadascb(frame); };
    return m_pipe.Add("kvxfakefilter", "extadas", kvx_structure_new("extadasfmt", {{"data-callback", callback}}));
}

KvxPlugin ClipPipe::AddTurner(int process, board::Size size, board::Rect area) {
    KvxStructure format = ImageFormat("dispippfmt", process, KVX_NV21, size, area, kViewSize);
    kvx_structure_putvar1(format, "degree", m_settings.model.rotation);
    return m_pipe.Add("kvximagepp", "dispipp", format);
}

KvxPlugin ClipPipe::AddPanel() {
    const Model& model = m_settings.model;
    const Display display{.enable = !model.display.empty(),
                          .rotation = model.rotation,
                          .place = {0, 0, model.display.width, model.display.height},
                          .order = 1};
    KvxStructure format = DisplayFormat(0, display, KVX_NV21, kViewSize);
    kvx_structure_putvar1(format, "sync", true);
    kvx_structure_putvar1(format, "upright", true);
    return m_pipe.Add(board::GetPanelInfo() ? "kvxdispsink" : "kvxfakesink", "dispsink", format);
}

KvxDewarpArg ClipPipe::View() const {
    const int centreX = m_decodedSize.width / 2, centreY = m_decodedSize.height / 2;
    if (m_ownBlock)
        return {centreX, centreY, m_ownBlock->tilt, m_ownBlock->pan, m_ownBlock->scale};
    return {centreX, centreY, m_settings.tilt, m_settings.pan, m_lens.scale};
}

void ClipPipe::PrintSettings() const {
    const auto print = [this](const std::string& text) {
        Print(YELLOW "[%s] %s" PLAIN "\n", std::string(m_settings.model.name).c_str(), text.c_str());
    };
    const char* side = m_settings.channel == kFrontChannel ? "front" : "rear";
    if (const KvxDewarpArg view = View(); m_lens.dewarp) {
        print(Format("%s pan(%d), tilt(%d)", m_ownBlock ? "Found 360 info!" : "No 360 info in file, use default",
                     view.pan, view.tilt));
        print(Format("dewarp(1) ch(%s) speed(%d) pan(%d) tilt(%d) resol(%dx%d)", side, m_settings.speed, view.pan,
                     view.tilt, kViewSize.width, kViewSize.height));
    } else {
        print(Format("speed(%d) ch(%s) cropratio(%d) resol(%dx%d)", m_settings.speed, side, m_lens.cropRatio,
                     kViewSize.width, kViewSize.height));
    }
    print(m_path);
}

void ClipPipe::Play() {
    if (std::getenv("KVX_DOT_FILE")) {
        const char* path = std::getenv("KVX_DOT_FILEPATH");
        m_pipe.Dump(path ? path : "/mnt/mmc/mainpipe.dot");
    }
    PrintSettings();
    m_pipe.Play();
    board::WaitReadable(m_done.fd(), board::kNever, &StopFlag());
    m_pipe.Stop();
}

}  // namespace

bool Replay(const std::string& path, const ReplaySettings& settings) {
    ClipPipe clip(path, settings);
    if (!clip.Parse())
        return false;
    clip.Build();
    clip.Play();
    return true;
}

}  // namespace bench
