#include "recorder/vvr/media.h"

#include "common/product.h"
#include "common/text.h"
#include "platform/os/file.h"
#include "recorder/events.h"
#include "recorder/state.h"
#include "recorder/vvr/adas.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/faults.h"
#include "recorder/vvr/isp.h"
#include "recorder/vvr/overlay.h"
#include "recorder/vvr/recording.h"

namespace {

constexpr int kFront = 0;
constexpr char kProductCode[] = "LDX0C0004";
constexpr char kFrontDevice[] = "/dev/video0";
constexpr const char* kRearDevices[kRearInputs] = {"/dev/video2"};
constexpr char kFrontDisplayDevice[] = "/dev/video1";
constexpr const char* kRearDisplayDevices[kRearInputs] = {"/dev/video3"};
constexpr int kFontRise = 24;  // the text line stands this far above the bottom of the picture
constexpr board::Size kNativeSizes[] = {{2560, 1440}, {1920, 1080}};
constexpr int kEveryFrame = 1;  // as an encoding rate, in a start from the command line
constexpr int kFrontJpegQuality = 70, kRearJpegQuality = 80;

std::vector<int> g_rearInputs;  // of the channels from 1 on
Bitrates g_bitrates;
Guarded<KvxbbMedia> g_media;

int BitrateOf(int channel, bool park) {
    if (channel == kFront)
        return park ? g_bitrates.parkFrontBitrate : g_bitrates.driveFrontBitrate;
    return park ? g_bitrates.parkRearBitrate : g_bitrates.driveRearBitrate;
}

void RECORD_VVR_MediaReconfigBitrate(const Bitrates& bitrates) {
    g_bitrates = bitrates;
    for (int channel = 0; channel < RECORD_VVR_TotalVideo(); ++channel)
        RECORD_VVR_Log(kLogInfo, BOLD_RED "Media Reconfig - Bitrate ch%d:%d(%d)\n" PLAIN, channel,
                       BitrateOf(channel, false), BitrateOf(channel, true));
}

// One camera's values for driving or for parking. `input` is its place in the block's arrays.
struct Video {
    board::Size encodeSize;
    int captureFps, encodeFps, gop, pCount;
};

Video DriveVideo(const DashCaptureInfo& info, int input) {
    const TimelapseInfo& lapse = info.timelapse;
    return {{info.resolution.driveEncWidth[input], info.resolution.driveEncHeight[input]},
            (lapse.timelapseDrive ? lapse.timelapseDriveCapFPS : info.fps.driveCapFPS)[input],
            (lapse.timelapseDrive ? lapse.timelapseDriveEncFPS : info.fps.driveEncFPS)[input],
            lapse.timelapseDriveGOP[input],
            lapse.timelapseDrivePCnt[input]};
}

Video ParkVideo(const DashCaptureInfo& info, int input) {
    const TimelapseInfo& lapse = info.timelapse;
    return {{info.resolution.parkEncWidth[input], info.resolution.parkEncHeight[input]},
            (lapse.timelapsePark ? lapse.timelapseParkCapFPS : info.fps.parkCapFPS)[input],
            (lapse.timelapsePark ? lapse.timelapseParkEncFPS : info.fps.parkEncFPS)[input],
            lapse.timelapseParkGOP[input],
            lapse.timelapseParkPCnt[input]};
}

KvxbbChannel MakeChannel(int channel, bool park, const DashCaptureInfo& info) {
    const bool front = channel == kFront;
    const int input = front ? kFront : 1 + RearInputOf(channel);
    const Video driving = DriveVideo(info, input), parked = ParkVideo(info, input);
    const Video& video = park ? parked : driving;

    const KvxbbChannel setup{.device = front ? kFrontDevice : kRearDevices[input - 1],
                             .captureSize = {info.resolution.captureWidth[input], info.resolution.captureHeight[input]},
                             .encodeSize = video.encodeSize,
                             .captureFps = video.captureFps,
                             .encodeFps = video.encodeFps == kEveryFrame ? 0 : video.encodeFps,
                             .gop = video.gop ? video.gop : video.captureFps,
                             .bitrate = BitrateOf(channel, park),
                             .jpegQuality = front ? kFrontJpegQuality : kRearJpegQuality,
                             .onMotion = RecordMotionDetected,
                             .onCaptureError = RECORD_VVR_CapErrCallback,
                             .alive = &g_recorder.alive[channel]};
    RECORD_VVR_Log(front ? kLogError : kLogInfo,
                   BOLD_RED "<< %s(%dX%d)(%dX%d) FPS:%d(%d) ENC:%d(%d) GOP:%d P:%d >>\n" PLAIN,
                   front ? "FRONT" : Format("REAR%d", channel).c_str(), setup.captureSize.width,
                   setup.captureSize.height, video.encodeSize.width, video.encodeSize.height, driving.captureFps,
                   parked.captureFps, driving.encodeFps, parked.encodeFps, setup.gop, video.gop ? video.pCount : 0);
    return setup;
}

void AddTuningTexts(KvxbbChannel& front) {
    const int mode = RECORD_VVR_IspDebugMode();
    if (mode != 0)
        front.drawTuningText = RECORD_VVR_OsdTextCallback;
    if (mode & kIspDebugFrameTimes)
        front.drawFrameText = RECORD_VVR_OsdTextCallback2;
}

void AddAssistance(KvxbbChannel& channel) {
    channel.adasQuery = RECORD_VVR_ExtAdasQuery;
    channel.onAdasResult = RECORD_VVR_ExtAdasCallback;
}

void CompleteFront(KvxbbChannel& front, const DashCaptureInfo& info) {
    front.wdr = info.wdr != 0;
    front.textfont.fontpath = std::string(kResourceDir) + "/font/osd.ttf";
    front.overlayLine = RECORD_VVR_OsdDrawCallback;
    front.onRawLane = RECORD_VVR_RawCallback;
    AddAssistance(front);
    AddTuningTexts(front);
}

bool HasWindow(const PipRect& form) { return form.width != 0 && form.height != 0; }

// Frames that wait for the encoder and for the panel. A camera without a window of its own is shown by none, and
// takes the panel's frames from the cameras after it.
void SetBuffers(KvxbbMedia& media, const DashCaptureInfo& info) {
    const auto log = [](int channel, int encode, int display, const char* device, bool preview) {
        RECORD_VVR_Log(kLogInfo, "[%d] capencbufs: %d, capdispbufs: %d (dispdev: %s, preview_en: %d)\n", channel,
                       encode, display, device ? device : "NULL", preview);
    };
    bool preview = HasWindow(info.front);
    media.channels[kFront].capencbufs = 6;
    log(kFront, 6, preview ? 5 : 4, kFrontDisplayDevice, preview);
    for (int channel = 1; channel < std::ssize(media.channels); ++channel) {
        const char* device = media.channels.size() > 2 ? nullptr : kRearDisplayDevices[RearInputOf(channel)];
        int encode = 6, display = 0;
        if (!HasWindow(info.rear[channel - 1])) {
            preview = false;
            display = device ? 3 : 0;
        } else if (device) {
            display = preview ? 4 : 3;
        } else {
            encode = preview ? 7 : 6;
        }
        media.channels[channel].capencbufs = encode;
        log(channel, encode, display, device, preview);
    }
}

void DumpVideo(int channel, const KvxbbChannel& video, const DashCaptureInfo& info) {
    const bool front = channel == kFront;
    const int input = front ? kFront : 1 + RearInputOf(channel);
    const Video driving = DriveVideo(info, input), parked = ParkVideo(info, input);
    const MotionParam& motion = front ? info.motion.frontMotionParam : info.motion.rearMotionParam[input - 1];
    const AdasParam adas = front ? info.adasParam : AdasParam{};
    const std::pair<const char*, int> fields[] = {{"channel", channel},
                                                  {"devIndex", front ? 0 : info.rearStatus.rearIndex[channel - 1] + 1},
                                                  {"width", video.captureSize.width},
                                                  {"height", video.captureSize.height},
                                                  {"driveBitrate", BitrateOf(channel, false)},
                                                  {"parkBitrate", BitrateOf(channel, true)},
                                                  {"driveFramerate", driving.captureFps},
                                                  {"parkFramerate", parked.captureFps},
                                                  {"driveEncFramerate", driving.encodeFps},
                                                  {"parkEncFramerate", parked.encodeFps},
                                                  {"gop", video.gop},
                                                  {"userdata", 1},
                                                  {"md", 1},
                                                  {"mdParam1", motion.sensitivity},
                                                  {"mdParam2", motion.reserved},
                                                  {"raw", front},
                                                  {"rawDebug", 0},
                                                  {"ldwsLeftAngle", adas.ldwsLeftAngle},
                                                  {"ldwsRightAngle", adas.ldwsRightAngle},
                                                  {"heightOffset_init", adas.heightOffset_init},
                                                  {"vertex_box_vgap", adas.vertex_box_vgap},
                                                  {"vertex_box_hgap", adas.vertex_box_hgap},
                                                  {"ldwsDebug", adas.ldwsDebug},
                                                  {"bonnetY", adas.bonnetY},
                                                  {"centerX", adas.centerX},
                                                  {"stopngoDebug", adas.stopngoDebug},
                                                  {"textoverlay", front && RECORD_VVR_IspDebugMode() == 1},
                                                  {"jpeg", 0},
                                                  {"eventjpeg", 0},
                                                  {"userjpeg", 0},
                                                  {"jpegText", 0},
                                                  {"wifi", 0}};
    for (const auto& [name, value] : fields)
        RECORD_VVR_Log(kLogDebug, "recordVRParam.video[%d].%-15s: %d\n", channel, name, value);
}

void Dump(const KvxbbMedia& media, const DashCaptureInfo& info) {
    RECORD_VVR_Log(kLogDebug, "recordVRParam.totalvideo              : %zu\n", media.channels.size());
    for (int channel = 0; channel < std::ssize(media.channels); ++channel)
        DumpVideo(channel, media.channels[channel], info);
    const std::pair<const char*, int> fields[] = {{"stereo", media.audio.channels > 1},
                                                  {"bits", 16},
                                                  {"samplerate", media.audio.samplerate},
                                                  {"volume", info.micVolume},
                                                  {"bitrate", info.micMute}};
    for (const auto& [name, value] : fields)
        RECORD_VVR_Log(kLogDebug, "recordVRParam.audio.%-18s: %d\n", name, value);
}

void DumpFonts(const KvxbbMedia& media) {
    for (int channel = 0; const KvxbbChannel& video : media.channels) {
        const bool front = channel == kFront;
        RECORD_VVR_Log(kLogDebug, "MediaInit[%d] textfont.fontpath: %s\n", channel,
                       front ? video.textfont.fontpath.c_str() : "(null)");
        RECORD_VVR_Log(kLogDebug, "MediaInit[%d] textfont.fontsize: %d\n", channel,
                       front ? video.textfont.fontsize : 0);
        RECORD_VVR_Log(kLogDebug, "MediaInit[%d] textfont.x: %d\n", channel, front ? video.textfont.x : 0);
        RECORD_VVR_Log(kLogDebug, "MediaInit[%d] textfont.y: %d\n", channel,
                       front ? video.captureSize.height - kFontRise : 0);
        RECORD_VVR_Log(kLogDebug, "MediaInit[%d] textfont.drawdirect: %d\n", channel++, front);
    }
}

}  // namespace

void RECORD_VVR_Init(const DashCaptureInfo& info) {
    RECORD_VVR_Log(kLogDebug, "RECORD_VVR_Init - Start\n");
    constexpr int kNotCounted = -1;  // until the first file is named
    g_recorder.fileData.Store({kNotCounted, kNotCounted, kNotCounted, kNotCounted, kNotCounted});
    kvx_init(std::getenv("KVX_PLGCACHE_PATH"));
    RECORD_VVR_Log(kLogTrace, "Config Init - Start\n");
    RECORD_VVR_Log(kLogTrace, "Config Init - End\n");
    RECORD_VVR_ChannelInit(info.rearStatus);
    g_engine = KVXBB_Init({kMaker, kModel, info.version.str(), kProductCode});
    if (g_engine)
        return RECORD_VVR_Log(kLogDebug, "RECORD_VVR_Init - End\n");
    RECORD_VVR_Log(kLogError, "KVXBB_Init failed\n");
    RECORD_VVR_Log(kLogError, "RECORD_VVR_Init Error - End\n");
}

void DeInit() {
    RECORD_VVR_Log(kLogDebug, "DeInit - Start\n");
    KVXBB_Deinit(g_engine.exchange(nullptr));
    kvx_deinit();
    RECORD_VVR_FileMan_DeInit();
    sync_qzn();
    RECORD_VVR_Log(kLogDebug, "DeInit - End\n");
}

void RECORD_VVR_ChannelInit(const RearStatus& rears) {
    g_rearInputs.clear();
    // An input without a device would fail for ever, and each failure power-cycles the sensor.
    for (int input = 0; input < kRearInputs; ++input)
        if (rears.rearConnect[input] == 1 && kRearDevices[input] && std::ssize(g_rearInputs) < rears.rearNum)
            g_rearInputs.push_back(input);
    for (int input = 0; input < kRearInputs; ++input)
        RECORD_VVR_Log(kLogInfo, "Init Total Channel:%d, rearStatus.rearIndex[%d]:%d,rearResolution[%d]:%d\n",
                       RECORD_VVR_TotalVideo(), input, rears.rearIndex[input], input, rears.rearResolution[input]);
}

int RECORD_VVR_TotalVideo() { return 1 + static_cast<int>(g_rearInputs.size()); }

int RearInputOf(int channel) { return g_rearInputs.at(channel - 1); }

std::optional<board::Size> RECORD_VVR_GetResolution(int channel) {
    return channel < std::ssize(kNativeSizes) ? std::optional(kNativeSizes[channel]) : std::nullopt;
}

int MediaInit(RecordType type, const DashCaptureInfo& info) {
    RECORD_VVR_MediaReconfigBitrate(info.bitrate);
    RECORD_VVR_Log(kLogDebug, "Media Init - Start. fmd:%d, adas:%d, wdr:%d\n", info.motion.frontMotionSense, info.adas,
                   info.wdr);
    for (int rear = 0; rear < kRearInputs; ++rear)
        RECORD_VVR_Log(kLogDebug, "Media Init - Start. rmd%d:%d\n", rear, info.motion.rearMotionSense[rear]);

    KvxbbMedia media{.audio = {.onDump = RECORD_VVR_AudioDumpCallBack}, .userDataRate = kUserDataRate};
    for (int channel = 0; channel < RECORD_VVR_TotalVideo(); ++channel)
        media.channels.push_back(MakeChannel(channel, type != RECORD_TYPE_DRIVE, info));
    CompleteFront(media.channels[kFront], info);
    if (media.channels.size() > 1 && (info.adas & ADAS_ENABLE_RCWS))
        AddAssistance(media.channels[1]);
    Dump(media, info);
    SetBuffers(media, info);

    g_media.Store(media);
    const int result = Checked("KVXBB_SetMedia", CallEngine(KVXBB_SetMedia, media));
    DumpFonts(media);
    RECORD_VVR_Log(kLogDebug, "Media Init - End\n");
    return result;
}

void MediaShowTuningText() {
    KvxbbMedia media = g_media.Load();
    if (media.channels.empty())
        return;
    AddTuningTexts(media.channels[kFront]);
    CallEngine(KVXBB_SetMedia, media);
}

int SetBitrate(RecordMode mode) {
    RECORD_VVR_Log(kLogInfo, "SetBitrate - Start(recordMode:%d)\n", mode);
    int result = 0;
    for (int channel = 0; channel < RECORD_VVR_TotalVideo(); ++channel)
        result = Checked(Format("KVXBB_SetVBRate (%d)ch", channel).c_str(),
                         CallEngine(KVXBB_SetVBitRate, channel, BitrateOf(channel, mode == RECORD_MODE_PARK)));
    RECORD_VVR_Log(kLogDebug, "SetBitrate - End\n");
    return result;
}

void SetAudioEncoder(int volume, int mute) {
    RECORD_VVR_Log(kLogInfo, "SetAudioEncoder - volume:%d, mute:%d\n", volume, mute);
}
