/*
 * Turns each message from the queue into a call on the playback, its fish-eye view or the
 * PLAYER_VP functions. PlayerDispatch logs the message, picks the action by id and unpacks the
 * payload as the action needs it: a record, a number or text. The answers to play, pause, resume
 * and stop are sent from here; where other requests have an answer, the playback sends it while it
 * works.
 */
#include "player/dispatch.h"

#include <ranges>

#include "player/player_log.h"
#include "player/player_vp.h"

namespace {

// What a short payload leaves out is zero.
template <Record T>
T PayloadOf(const IPCMessage& message) {
    // The buffer starts as zeros and takes at most sizeof(T) bytes, so a longer payload is cut and
    // cannot overrun it. With a record of 8 bytes and a payload of 5, the last 3 bytes stay zero.
    // The bit_cast spares the payload any need to be aligned for T.
    std::byte bytes[sizeof(T)]{};
    std::ranges::copy(message.Payload() | std::views::take(sizeof(T)), bytes);
    return std::bit_cast<T>(bytes);
}

// The timer message has a level of its own, because it recurs all through play and would crowd out
// the rest. Messages whose payload is one number are logged with it.
void LogRequest(const IPCMessage& message) {
    const char* name = IpcIdName(message.id);
    switch (message.id) {
    case IPC_MSG_ID_DASHREVIEW_RESET: return PlayerDebug(kLogInfo, "ipc msg : %s\n", name);
    case IPC_MSG_ID_DASHREVIEW_TIMER: return PlayerDebug(kLogTrace, "ipc msg : %s\n", name);
    case IPC_MSG_ID_DASHREVIEW_FF:
    case IPC_MSG_ID_DASHREVIEW_REW:
    case IPC_MSG_ID_DASHREVIEW_SEEK:
    case IPC_MSG_ID_DASHREVIEW_PIP_TYPE:
    case IPC_MSG_ID_DASHREVIEW_CB_VTRACK: return PlayerDebug(kLogDetail, "ipc msg : %s(%d)\n", name, message.Word());
    default: return PlayerDebug(kLogDetail, "ipc msg : %s\n", name);
    }
}

void OnPlay(Playback& playback, const PlayRequest& request) {
    for (int file = 0; file < kChannels; ++file)
        if (file == 0 || !request.filePath[file].empty())
            PlayerDebug(kLogError, "player filepath[%d] %s, type:%d\n", file, request.filePath[file].str().c_str(),
                        request.playFileType);
    // PlayerPlay also gives true when a video is asked for while something is already playing, so
    // that request is answered with START as well.
    playback.Reply(playback.PlayerPlay(request) ? IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_START
                                                : IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_ERROR);
}

// Stopping first ends the timers and sets the status to stopped, so no jump or position reading is
// due when the engine is reset.
void OnReset(Playback& playback) {
    playback.PlayerStop();
    PLAYER_VP_Reset();
}

// The reply goes out even when the action refused, such as a pause while nothing plays. It carries
// the whole status, so its playStatus tells which state the player is really in.
void Answer(Playback& playback, void (Playback::*action)(), IpcId reply) {
    (playback.*action)();
    playback.Reply(reply);
}

}  // namespace

void PlayerDispatch(Playback& playback, const IPCMessage& message) {
    constexpr bool kEnding = true;
    PlayerFishEye& fishEye = playback.fishEye();
    LogRequest(message);
    switch (message.id) {
    case IPC_MSG_ID_DASHREVIEW_RESET: return OnReset(playback);
    case IPC_MSG_ID_DASHREVIEW_TIMER: return playback.PlayerTimerStep(message.Word());
    case IPC_MSG_ID_DASHREVIEW_PLAY: return OnPlay(playback, PayloadOf<PlayRequest>(message));
    case IPC_MSG_ID_DASHREVIEW_PAUSE:
        return Answer(playback, &Playback::PlayerPause, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_PAUSED);
    case IPC_MSG_ID_DASHREVIEW_RESUME:
        return Answer(playback, &Playback::PlayerResume, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_RESUME);
    case IPC_MSG_ID_DASHREVIEW_STOP:
        return Answer(playback, &Playback::PlayerStop, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_STOP);
    case IPC_MSG_ID_DASHREVIEW_FF: return playback.PlayerFF(message.Word());
    case IPC_MSG_ID_DASHREVIEW_FF_START: return playback.PlayerFF(std::nullopt);
    case IPC_MSG_ID_DASHREVIEW_FF_STOP: return playback.PlayerFF(std::nullopt, kEnding);
    case IPC_MSG_ID_DASHREVIEW_REW: return playback.PlayerREW(message.Word());
    case IPC_MSG_ID_DASHREVIEW_REW_START: return playback.PlayerREW(std::nullopt);
    case IPC_MSG_ID_DASHREVIEW_REW_STOP: return playback.PlayerREW(std::nullopt, kEnding);
    case IPC_MSG_ID_DASHREVIEW_SEEK: return playback.PlayerSeek(message.Word());
    case IPC_MSG_ID_DASHREVIEW_ZOOM: return playback.SetZoom(PayloadOf<PlayZoom>(message));
    case IPC_MSG_ID_DASHREVIEW_ZOOM_EXIT: return playback.ExitZoom(PayloadOf<PlayZoom>(message));
    case IPC_MSG_ID_DASHREVIEW_PIP_TYPE: return playback.SetPipType(message.Word());
    case IPC_MSG_ID_DASHREVIEW_THUMB: PLAYER_VP_GetThumbnail(message.Payload()); return;
    case IPC_MSG_ID_DASHREVIEW_CAPTURE: return playback.PlayerCapture(message.Text());
    case IPC_MSG_ID_DASHREVIEW_360_MODE:
        fishEye.Player360Mode(PayloadOf<FishEyeMoveControl>(message));
        return PlayerDebug(kLogInfo, "ipc msg : %s\n", IpcIdName(message.id));
    case IPC_MSG_ID_DASHREVIEW_FISHEYE_MOVE_CONTROL:
        return fishEye.PlayerFishEyeMove(PayloadOf<FishEyeMoveControl>(message));
    case IPC_MSG_ID_DASHREVIEW_FISHEYE_MOVE_CONTROL_END: return fishEye.PlayerFishEyeStore();
    case IPC_MSG_ID_DASHREVIEW_CB_EOS: return playback.PlayerEndOfStream();
    case IPC_MSG_ID_DASHREVIEW_CB_VTRACK: return playback.SetChannels(message.Word());

    // Known messages with nothing to do here, listed so that they are not logged as unknown.
    // TERMINATE is acted on by the handler in main.cpp, after this function returns.
    case IPC_MSG_ID_DASHREVIEW_END:
    case IPC_MSG_ID_DASHREVIEW_POWER_OFF:
    case IPC_MSG_ID_DASHREVIEW_PLAYUPDATE:
    case IPC_MSG_ID_DASHREVIEW_ENTER_PLAY:
    case IPC_MSG_ID_DASHREVIEW_EXIT_PLAY:
    case IPC_MSG_ID_DASHREVIEW_TERMINATE:
    case IPC_MSG_ID_DASHREVIEW_CB_START:
    case IPC_MSG_ID_DASHREVIEW_CB_STOP: return;
    default: return PlayerDebug(kLogError, "player ipc msg : Unknown msg : %d\n", message.id);
    }
}
