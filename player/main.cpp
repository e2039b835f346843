// dashreview: plays what dashview asks for. The main thread only starts and ends the program.
#include <unistd.h>

#include <csignal>

#include "platform/os/program.h"
#include "platform/os/pump.h"
#include "platform/os/timers.h"
#include "player/dispatch.h"
#include "player/options.h"
#include "player/player_log.h"
#include "player/player_vp.h"

namespace {

constexpr char kName[] = "DashReview";
constexpr int32_t PLAYER_MSG_TYPE_SYSTEM = 100;
constexpr int32_t PLAYER_MSG_ID_SYSTEM_EXIT = 101;

// `lastReply`, unless 0, goes to dashview when all else is done.
void RequestExit(int32_t lastReply) {
    SystemMessageSend({.type = PLAYER_MSG_TYPE_SYSTEM, .id = PLAYER_MSG_ID_SYSTEM_EXIT, .param = lastReply});
}

int32_t WaitForExit() {
    for (;;) {
        const auto message = SystemMessageReceiveBlocked(PLAYER_MSG_TYPE_SYSTEM, 1h);
        if (message && message->id == PLAYER_MSG_ID_SYSTEM_EXIT) {
            PlayerDebug(kLogInfo, "player control msg : PLAYER_MSG_ID_SYSTEM_EXIT(%d)\n", message->param);
            return message->param;
        }
    }
}

std::optional<FishEyeMemory> OpenSharedView() {
    auto memory = FishEyeSharedMemInit();
    PlayerDebug(memory ? kLogInfo : kLogError, "PLAYER Fisheye shared memory %s.\n", memory ? "ok" : "error");
    return memory;
}

void PlayFirst(Playback& playback, const PlayRequest& request) {
    if (request.filePath[0].empty())
        return;

    // What waits was meant for a player that is gone: its stop would end this clip.
    IPCMessageClear(IPC_MSG_TYPE_DASHREVIEW);
    if (playback.PlayerPlay(request))
        playback.Reply(IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_START);
    else
        RequestExit(IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_ERROR);
}

// Gives the last reply.
int32_t Serve(Playback& playback, const PlayRequest& first) {
    // After TERMINATE the thread only empties the queue, which the other programs need.
    bool serving = true;
    const auto handle = [&](const IPCMessage& message) {
        if (serving)
            PlayerDispatch(playback, message);
        if (message.id == IPC_MSG_ID_DASHREVIEW_TERMINATE && std::exchange(serving, false))
            PlayerDebug(kLogInfo, "stop IPC Player Thread\n");
    };
    const auto begin = [&] {
        PlayerDebug(kLogInfo, "run IPC Player Thread\n");
        PlayFirst(playback, first);
    };

    IpcPump pump;
    if (!pump.Start("player", IPC_MSG_TYPE_DASHREVIEW, handle, begin)) {
        PlayerDebug(kLogError, "IPC Player Interface - create error\n");
        return IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_ERROR;
    }
    PlayerDebug(kLogInfo, "IPC Player Interface - create ok : pid:%d, tid:%ld\n", getpid(), pump.Handle());

    const int32_t lastReply = WaitForExit();
    pump.Stop();
    if (serving)
        PlayerDebug(kLogInfo, "stop IPC Player Thread\n");
    PlayerDebug(kLogInfo, "IPC Player Destroy\n");
    return lastReply;
}

void ShutDown(Playback& playback) {
    playback.PlayerStop();
    PLAYER_VP_DeInit();
    TimerDestroy();
    SystemMessageRemove();
    while (const auto message = IPCMessageReceive(IPC_MSG_TYPE_DASHREVIEW))
        PlayerDebug(kLogInfo, "Player ipc msg skip. msg:%d\n", message->id);
    PlayerDebug(kLogInfo, "Player ipc msg skip end.\n");
    IgnoreCaughtSignals();

    // dashview answers the last reply with its next request, and must not find this process by name and send it here.
    pthread_setname_np(pthread_self(), "dashreview-gone");
}

}  // namespace

int main(int argc, char** argv) {
    PrintBanner(" Blackbox Player Info");
    const auto first = ParsePlayerOptions(argc, argv);
    if (!first)
        return EXIT_SUCCESS;

    SystemMessageInit(kName);
    CatchSignals(kName, {SIGINT, SIGTERM, SIGSEGV, SIGBUS, SIGFPE, SIGILL}, [](int) { RequestExit(0); });
    IPCMessageInit(kName);
    TimerInit("Player", kPlayerTimers, [](int32_t timer) {
        IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHREVIEW, IPC_MSG_ID_DASHREVIEW_TIMER, timer));
    });
    Playback playback(OpenSharedView());
    PLAYER_VP_Init();

    const int32_t lastReply = Serve(playback, *first);
    ShutDown(playback);
    if (lastReply > 0)
        playback.Reply(IpcId{lastReply});
    const std::string rule(40, '-');
    Print("%s\n            player terminated(%d)        \n%s\n", rule.c_str(), lastReply, rule.c_str());
    return EXIT_SUCCESS;
}
