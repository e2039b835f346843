// The play engine: up to four pictures in step, and the sound of the first file. One thread at a time calls it.
//
// Whatever a call changes is on the panel when it returns. The results are 0 for success and -1 for failure.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/play_request.h"
#include "platform/board/display.h"
#include "platform/board/image.h"
#include "platform/media/dewarp/dewarp_view.h"

inline constexpr int KVXPLAYER_MAX_TRACK = 4;

enum KvxEvent : int {
    KVX_EVT_NONE = 0,
    KVX_EVT_START = 1,
    KVX_EVT_STOP = 2,
    KVX_EVT_EOS = 3,
    KVX_EVT_POS = 4,
    KVX_EVT_DFLOW = 64,
    KVX_EVT_ERR = 99,
};

// One file for each channel, or a single one whose video tracks are the channels.
struct KvxMedia {
    std::vector<std::string> paths;
    bool still = false;
};

struct KvxMediaInfo {
    int videoTracks = 0;
    board::Size size;
    int64_t videoLength = 0;  // ms
    std::optional<int64_t> audioLength;
};

struct KvxDisplayDev {
    board::Rect window;
    int layer = 0;  // a higher one covers a lower one
    bool enable = false;
};

struct KvxPlayer;
struct KVXPLAYER_Deinit {
    void operator()(KvxPlayer* player) const;
};
using KvxPlayerHandle = std::unique_ptr<KvxPlayer, KVXPLAYER_Deinit>;

// `onEvent` runs on the engine's thread, and must not call the engine. It hears of the start, the end and errors.
KvxPlayerHandle KVXPLAYER_Init(std::function<void(KvxEvent)> onEvent);

// Stops what was playing. A file that cannot be read is left out, and so are those behind it.
int KVXPLAYER_SetMedia(KvxPlayer& player, const KvxMedia& media);
std::optional<KvxMediaInfo> KVXPLAYER_GetMediaInfo(KvxPlayer& player, int file);

int KVXPLAYER_Play(KvxPlayer& player);
int KVXPLAYER_Pause(KvxPlayer& player);
int KVXPLAYER_Resume(KvxPlayer& player);

// Clears the panel and closes the files. A reset forgets the windows, the zoom and the dewarp too.
int KVXPLAYER_Stop(KvxPlayer& player);
int KVXPLAYER_Reset(KvxPlayer& player);

// In milliseconds, and never beyond either end.
int KVXPLAYER_Seek(KvxPlayer& player, int64_t position);
int KVXPLAYER_Forward(KvxPlayer& player, int64_t distance);
int KVXPLAYER_Rewind(KvxPlayer& player, int64_t distance);

// Of the longest channel. Nothing when stopped, and no position after an error.
std::optional<int64_t> KVXPLAYER_GetDuration(KvxPlayer& player);
std::optional<int64_t> KVXPLAYER_GetPlayPos(KvxPlayer& player);

// A layout begins with its `primary` channel, which ends the zoom.
int KVXPLAYER_SetDisplayDev(KvxPlayer& player, int channel, const KvxDisplayDev& device, bool primary);

// The main picture, the one in the largest window, shows only these of its pixels. An empty area shows them all.
int KVXPLAYER_Zoom(KvxPlayer& player, board::Rect area);
int KVXPLAYER_SetDewarp(KvxPlayer& player, std::optional<DewarpView> view);

// Into a JPEG file: the main picture as it is shown, or any picture of any recording.
int KVXPLAYER_Capture(KvxPlayer& player, const std::string& path, int quality);
int KVXPLAYER_ExtractFrame(const PlayFrameRequest& request);
