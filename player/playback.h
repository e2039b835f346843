#pragma once

#include <vector>

#include "common/ipc_ids.h"
#include "common/play_request.h"
#include "player/fisheye_view.h"

enum PlayerTimerId : int { PLAYER_TIMER_ID_UPDATE = 0, PLAYER_TIMER_ID_FF = 1, PLAYER_TIMER_ID_REW = 2 };
inline constexpr int kPlayerTimers = 3;

// A play request is held to this. A later change of speed is not.
inline constexpr int kMaxRequestSpeed = 4;

// The rules of playing, and the status that goes to dashview with every reply. Only on the IPC thread while that runs.
//
// A speed is no rate: half a second after it was asked for, the position jumps by that many seconds, and playing goes
// on as before.
class Playback {
public:
    explicit Playback(std::optional<FishEyeMemory> sharedView);

    PlayerFishEye& fishEye() { return m_fishEye; }
    void Reply(IpcId id) const;

    // False when it cannot be played. True also when it was refused because something plays already.
    bool PlayerPlay(const PlayRequest& request);

    void PlayerPause();
    void PlayerResume();
    void PlayerStop();
    void PlayerEndOfStream();

    // Without a speed, the present one is taken up again.
    void PlayerFF(std::optional<int> speed, bool ending = false) { ChangeSpeed("FF", speed, ending); }
    void PlayerREW(std::optional<int> speed, bool ending = false) { ChangeSpeed("REW", speed, ending); }
    void PlayerSeek(int position);
    void PlayerTimerStep(int timer);

    // Each is remembered, and acts if something plays.
    void SetZoom(const PlayZoom& zoom);
    void ExitZoom(const PlayZoom& zoom);
    void SetPipType(int pipType);
    void SetChannels(int channels) { m_status.chNum = channels; }

    void PlayerCapture(const std::string& path);

private:
    bool IsStopped() const { return m_status.playStatus == PLAY_STATUS_STOPPED; }
    bool IsVideo(const char* action) const;

    void Accept(const PlayRequest& request);
    bool PlayStill(const std::string& path);
    bool PlayVideo(const std::vector<std::string>& paths);
    void ChooseStartPoint();

    // Resumes if need be. False, with a log line, when there is nothing to move in.
    bool PrepareToMove(const char* action, int detail);
    void ChangeSpeed(const char* action, std::optional<int> speed, bool ending);
    void PlayerSetSpeed(int speed);

    bool ReadPosition();
    void OnUpdateTimer();
    void OnForwardTimer();
    void OnRewindTimer();
    void EndJump();
    int64_t JumpDistance() const;

    void PlayerZoom() const;
    void PlayerPipChange();

    PlayRequest m_status;
    bool m_endReported = false;
    PlayerFishEye m_fishEye;
};
