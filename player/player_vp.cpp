#include "player/player_vp.h"

#include "platform/media/frame/kvx.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"
#include "player/layout.h"

namespace {

const Logger VpDebug("[PLAYER VP] ", "BB_DEBUG_PLAYER_VP");

KvxPlayerHandle g_engine;

struct EventRow {
    KvxEvent event;
    const char* name;
    int level;
    std::optional<IpcId> message;
};

// An error needs no message of its own: the position can no longer be read, so the screen's heart beat stops.
constexpr EventRow kEvents[] = {
    {KVX_EVT_NONE, "KVX_EVT_NONE", kLogDebug},
    {KVX_EVT_START, "KVX_EVT_START", kLogDetail, IPC_MSG_ID_DASHREVIEW_CB_START},
    {KVX_EVT_STOP, "KVX_EVT_STOP", kLogDetail},
    {KVX_EVT_EOS, "KVX_EVT_EOS", kLogDetail, IPC_MSG_ID_DASHREVIEW_CB_EOS},
    {KVX_EVT_POS, "KVX_EVT_POS", kLogDetail, IPC_MSG_ID_DASHREVIEW_PLAYUPDATE},
    {KVX_EVT_DFLOW, "KVX_EVT_DFLOW", kLogDetail},
    {KVX_EVT_ERR, "KVX_EVT_ERR", kLogDetail, IPC_MSG_ID_DASHREVIEW_PLAYUPDATE},
};

// On the engine's thread.
void PLAYER_VP_EventCallback(KvxEvent event) {
    const EventRow* row = std::ranges::find(kEvents, event, &EventRow::event);
    if (row == std::end(kEvents))
        return VpDebug(kLogError, "CB - Unknown event : %x\n", event);
    VpDebug(row->level, "CB - %s\n", row->name);
    if (row->message)
        IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHREVIEW, *row->message));
}

int Checked(const char* name, int result) {
    if (result != 0)
        VpDebug(kLogError, "Play - KVXPLAYER_%s error\n", name);
    return result;
}

int Switch(const char* name, int (*call)(KvxPlayer&)) {
    VpDebug(kLogDetail, "%s - Start\n", name);
    const int result = Checked(name, call(*g_engine));
    VpDebug(kLogDetail, "%s - End(%d)\n", name, result);
    return result;
}

int Jump(const char* name, int (*call)(KvxPlayer&, int64_t), int distance) {
    VpDebug(kLogDetail, "%s ++ (type:1, duration:%d, sync:1)\n", name, distance);
    const int result = Checked(name, call(*g_engine, distance));
    VpDebug(kLogDetail, "%s --\n", name);
    return result;
}

}  // namespace

void PLAYER_VP_Init() {
    VpDebug(kLogInfo, "Init - Start\n");
    ZRL_TraceInit();
    kvx_init(std::getenv("KVX_PLGCACHE_PATH"));
    g_engine = KVXPLAYER_Init(PLAYER_VP_EventCallback);
    VpDebug(kLogInfo, "Init - End\n");
}

void PLAYER_VP_DeInit() {
    VpDebug(kLogInfo, "DeInit - Start\n");
    g_engine.reset();
    kvx_deinit();
    VpDebug(kLogInfo, "DeInit - End\n");
}

int PLAYER_VP_SetMedia(std::vector<std::string> paths, bool still) {
    VpDebug(kLogInfo, "playerParam.media - multidec: 1, reusedec: 0, zoom-support: 0\n");
    return KVXPLAYER_SetMedia(*g_engine, {std::move(paths), still});
}

bool PLAYER_VP_GetMediaInfo(int files, PlayRequest& status) {
    static_assert(KVXPLAYER_MAX_TRACK == kChannels);
    std::ranges::fill(status.width, 0);
    std::ranges::fill(status.height, 0);
    status.chNum = 0;

    int64_t shortest = INT32_MAX;
    for (int file = 0; const auto info = KVXPLAYER_GetMediaInfo(*g_engine, file); ++file) {
        shortest = std::min({shortest, info->videoLength, info->audioLength.value_or(shortest)});
        for (int track = 0; track < (files == 1 ? info->videoTracks : 1) && status.chNum < kChannels; ++track) {
            status.width[status.chNum] = info->size.width;
            status.height[status.chNum++] = info->size.height;
        }
    }
    status.totalTime = status.chNum > 0 ? static_cast<int32_t>(shortest) : 0;
    return status.chNum > 0;
}

void PLAYER_VP_SetDisplay(int channels, int pipType) {
    const DisplayLayout layout = LayoutFor(channels, pipType);
    const std::vector<int> order = SetupOrder(layout, channels);
    for (const int channel : order)
        KVXPLAYER_SetDisplayDev(*g_engine, channel, layout[channel], channel == order.front());
}

int PLAYER_VP_Play(int channels, int pipType, bool display, const std::optional<FishEyeInfo>& view) {
    VpDebug(kLogDetail, "Play - Start(chnum:%d,pip:%d,display:%d)\n", channels, pipType, display);
    KVXPLAYER_SetDewarp(*g_engine, std::nullopt);
    if (view)
        PLAYER_VP_SetPanoDewarp(*view);
    if (display)
        PLAYER_VP_SetDisplay(channels, pipType);
    const int result = Checked("Play", KVXPLAYER_Play(*g_engine));
    VpDebug(kLogDetail, "Play - End(%d)\n", result);
    return result;
}

int PLAYER_VP_Stop() { return Switch("Stop", KVXPLAYER_Stop); }
int PLAYER_VP_Pause() { return Switch("Pause", KVXPLAYER_Pause); }
int PLAYER_VP_Resume() { return Switch("Resume", KVXPLAYER_Resume); }
int PLAYER_VP_Reset() { return KVXPLAYER_Reset(*g_engine); }
int PLAYER_VP_FF(int distance) { return Jump("FF", KVXPLAYER_Forward, distance); }
int PLAYER_VP_Rewind(int distance) { return Jump("Rewind", KVXPLAYER_Rewind, distance); }

int PLAYER_VP_Seek(int position) {
    VpDebug(kLogDetail, "Seek ++ (type:1, pos:%d)\n", position);
    const int result = Checked("Seek", KVXPLAYER_Seek(*g_engine, position));
    VpDebug(kLogDetail, "Seek --\n");
    return result;
}

std::optional<int> PLAYER_VP_GetLen() {
    VpDebug(kLogDebug, "GetLen - Start\n");
    const auto length = KVXPLAYER_GetDuration(*g_engine);
    if (length)
        VpDebug(kLogDetail, "GetLen - %llu\n", static_cast<unsigned long long>(*length));
    else
        VpDebug(kLogError, "GetLen Error - End\n");
    return length;
}

std::optional<int> PLAYER_VP_GetPos() {
    VpDebug(kLogTrace, "GetPos - Start\n");
    const std::optional<int> position = KVXPLAYER_GetPlayPos(*g_engine);
    if (position)
        VpDebug(kLogTrace, "GetPos : %d End\n", *position);
    else
        VpDebug(kLogError, "GetPos Error - End\n");
    return position;
}

void PLAYER_VP_Zoom(const PlayZoom& zoom) {
    VpDebug(kLogInfo, "PLAYER_VP_Zoom. step:%d,pip:%d,x:%d,y:%d,sw:%d,sh:%d,dw:%d,dh:%d,lw:%d,lh:%d\n", zoom.zoomStep,
            zoom.pip, zoom.x, zoom.y, zoom.sw, zoom.sh, zoom.dw, zoom.dh, zoom.lw, zoom.lh);
    KVXPLAYER_Zoom(*g_engine, zoom.zoomStep > 0 ? board::Rect{zoom.x, zoom.y, zoom.lw, zoom.lh} : board::Rect{});
}

void PLAYER_VP_SetPanoDewarp(const FishEyeInfo& info) {
    const FishEyeView* view = info.view;
    VpDebug(kLogDetail, " mode(%d), mount(%d), p0(%d), p1(%d), p2(%d), p3(%d), t0(%d), t1(%d), t2(%d), t3(%d)\n",
            info.mode, info.mount, view[0].pan, view[1].pan, view[2].pan, view[3].pan, view[0].tilt, view[1].tilt,
            view[2].tilt, view[3].tilt);
    VpDebug(kLogDetail, " z1(%d), z1(%d), z2(%d), z3(%d)\n", view[0].zoom, view[1].zoom, view[2].zoom, view[3].zoom);
    if (info.mode < FISHEYE_MODE_PANORAMA || info.mode > FISHEYE_MODE_CIRCLE)
        return VpDebug(kLogError, "Not supported dewarp mode (%d) in pano dewarp!!\n", info.mode);
    KVXPLAYER_SetDewarp(*g_engine, DewarpView{.mode = FishEyeMode{info.mode}, .mount = info.mount});
}

int PLAYER_VP_Capture(const std::string& path, int quality) { return KVXPLAYER_Capture(*g_engine, path, quality); }

int PLAYER_VP_GetThumbnail(Bytes record) {
    if (record.size() == sizeof(PlayFrameRequest))
        return KVXPLAYER_ExtractFrame(*RecordFrom<PlayFrameRequest>(record));
    VpDebug(kLogError, "PLAYER_VP_GetThumbnail: Invalid argsize (%zu)\n", record.size());
    return -1;
}
