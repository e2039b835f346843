/*
 * Runs one clip at a time and keeps its state in m_status, which is also what each reply carries.
 * PlayerPlay checks the files, takes over the request and starts a still or a video; requests and
 * timer expiries then change the state from there. The update timer reports the position, while
 * the FF and REW timers each lead to one jump, after which play goes on at normal speed. Stopping
 * kills the timers, and most actions refuse to work on a stopped player.
 */
#include "player/playback.h"

#include "platform/os/file.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/timers.h"
#include "player/layout.h"
#include "player/player_log.h"
#include "player/player_vp.h"

namespace {

constexpr board::Duration kUpdatePeriod = 1s;
constexpr board::Duration kJumpDelay = 500ms;
constexpr int kMillisecondsPerSpeedStep = 1000;
constexpr int kNormalSpeed = 1;
constexpr int kRewindStartBeforeEnd = 1000;
constexpr int kLastPipPosition = 3, kDefaultPipPosition = 1;
constexpr int kCaptureQuality = 70;

// A value out of range gives `otherwise`, not the nearest bound: a speed above the maximum becomes
// normal speed.
int WithinOr(int value, int lowest, int highest, int otherwise) {
    return value >= lowest && value <= highest ? value : otherwise;
}

// The player has never more than one timer running.
void RunOnlyTimer(PlayerTimerId timer) {
    // Starting anew restarts the delay, so requests in quick succession end in one jump: with FF
    // at 0 and 300 ms, it comes at 800 ms.
    KillAllTimer();
    StartTimer(timer, timer == PLAYER_TIMER_ID_UPDATE ? kUpdatePeriod : kJumpDelay);
}

// Nothing when one of them is missing.
std::optional<std::vector<std::string>> FilesOf(const PlayRequest& request) {
    std::vector<std::string> paths;
    bool complete = true;
    // Goes on after a missing file, so that each one is logged. Empty places are left out: files
    // in places 0 and 2 give a list of two.
    for (const auto& path : request.filePath) {
        if (path.empty())
            continue;
        paths.push_back(path.str());
        if (!ExistsFile(paths.back())) {
            PlayerDebug(kLogError, "[ERROR] %s No such file!\n", paths.back().c_str());
            complete = false;
        }
    }
    return complete ? std::optional(paths) : std::nullopt;
}

}  // namespace

Playback::Playback(std::optional<FishEyeMemory> sharedView) : m_fishEye(std::move(sharedView)) {
    m_status.version = kProgramVersion;
}

// Sends the status as it is at this moment, so callers update m_status first.
void Playback::Reply(IpcId id) const { IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHVIEW, id, m_status)); }

bool Playback::PlayerPlay(const PlayRequest& request) {
    // Checked before anything else changes, so a request with a missing file leaves a running clip
    // alone apart from the error status.
    const auto paths = FilesOf(request);
    if (!paths) {
        m_status.errorStatus = PLAY_ERROR_NO_FILE;
        return false;
    }
    const bool still = request.playFileType == PLAY_FILE_STILL;
    // A still may take the place of what is being shown, but a video needs a stop first. This
    // counts as success, and the running clip goes on.
    if (!still && !IsStopped()) {
        PlayerDebug(kLogError, "[ERROR] already playing status (type:%d, stat:%d). Stop first!\n", request.playFileType,
                    m_status.playStatus);
        return true;
    }

    m_fishEye.PlayerFishEyeSetup();
    Accept(request);
    if (still ? PlayStill(request.filePath[0].str()) : PlayVideo(*paths))
        return true;
    PLAYER_VP_Stop();
    // Accept has already set the status to playing. Left so, it would make the next video request
    // look like one during play.
    m_status.playStatus = PLAY_STATUS_STOPPED;
    m_status.errorStatus = PLAY_ERROR_ENGINE;
    return false;
}

void Playback::Accept(const PlayRequest& request) {
    // Lets the end of this clip be reported, even if the end of the one before was.
    m_endReported = false;
    m_status.playFileType = request.playFileType == PLAY_FILE_STILL ? PLAY_FILE_STILL : PLAY_FILE_VIDEO;
    m_status.playStatus = PLAY_STATUS_PLAYING;
    m_status.errorStatus = PLAY_ERROR_NONE;
    m_status.playSpeed = WithinOr(request.playSpeed, -kMaxRequestSpeed, kMaxRequestSpeed, kNormalSpeed);
    m_status.pipPos = WithinOr(request.pipPos, 0, kLastPipPosition, kDefaultPipPosition);
    m_status.pipType = WithinOr(request.pipType, 0, PIP_TYPE_LAST, PIP_TYPE_FRONT);
    m_status.zoom = request.zoom;
    m_status.zoom.zoomStep = WithinOr(request.zoom.zoomStep, 0, kMaxZoomStep, 0);
    // A placeholder until PlayVideo knows the number of channels and can choose the layout to zoom
    // in.
    m_status.zoom.pip = PIP_TYPE_FRONT;
}

bool Playback::PlayStill(const std::string& path) {
    // A still has no position to report, and a timer left from a video that it replaces would go
    // on firing.
    KillAllTimer();
    m_status.playTime = m_status.totalTime = 0;
    m_status.playSpeed = kNormalSpeed;
    m_status.chNum = 1;
    m_status.pipType = PIP_TYPE_FRONT;
    PLAYER_VP_SetMedia({path}, true);
    if (PLAYER_VP_Play(m_status.chNum, m_status.pipType, true, m_fishEye.StartView()) == 0)
        return true;
    PlayerDebug(kLogError, "PLAYER_VP_Play (%s) error\n", path.c_str());
    return false;
}

bool Playback::PlayVideo(const std::vector<std::string>& paths) {
    PLAYER_VP_SetMedia(paths, false);
    if (!PLAYER_VP_GetMediaInfo(static_cast<int>(paths.size()), m_status)) {
        PlayerDebug(kLogError, "VP Init error\n");
        return false;
    }

    // A zoomed start has its layout set first, because that ends a zoom.
    m_status.zoom.pip = ZoomLayoutFor(m_status.chNum, m_status.pipType);
    const bool zoomed = m_status.zoom.zoomStep > 0;
    if (zoomed) {
        PLAYER_VP_SetDisplay(m_status.chNum, m_status.zoom.pip);
        PlayerZoom();
    }
    if (const int result = PLAYER_VP_Play(m_status.chNum, m_status.pipType, !zoomed, m_fishEye.StartView());
        result != 0) {
        PlayerDebug(kLogError, "PLAYER_VP_Play error. ret:%d, chNum:%d\n", result, m_status.chNum);
        return false;
    }

    // A clip of unknown length still plays, with a total of 0. ChooseStartPoint then gives up a
    // rewind.
    const auto length = PLAYER_VP_GetLen();
    m_status.totalTime = length.value_or(0);
    m_status.playTime = 0;
    if (!length)
        PlayerDebug(kLogError, "PLAYER_VP_GetLen error. totalTime:%d\n", m_status.totalTime);
    if (!ReadPosition())
        PlayerDebug(kLogError, "PLAYER_VP_GetPos error. playTime:%d\n", m_status.playTime);
    // Has to come before PlayerSetSpeed, because it may change the speed, and the speed decides
    // which timer starts.
    ChooseStartPoint();
    PlayerSetSpeed(m_status.playSpeed);
    return true;
}

void Playback::ChooseStartPoint() {
    if (m_status.playSpeed > 0)
        return;
    // A rewind starts one second before the end: a clip of 60000 ms is first moved to 59000. One
    // of 1000 ms or less has no room for that and plays forward.
    if (m_status.totalTime <= kRewindStartBeforeEnd) {
        m_status.playSpeed = kNormalSpeed;
        return;
    }
    m_status.playTime = m_status.totalTime - kRewindStartBeforeEnd;
    PlayerDebug(kLogInfo, "Rewind play. speed:%d, time:%d/%d\n", m_status.playSpeed, m_status.playTime,
                m_status.totalTime);
    PlayerSeek(m_status.playTime);
}

bool Playback::IsVideo(const char* action) const {
    if (m_status.playFileType == PLAY_FILE_STILL)
        PlayerDebug(kLogError, "[ERROR] play file is not video. cant't %s.\n", action);
    return m_status.playFileType != PLAY_FILE_STILL;
}

void Playback::PlayerPause() {
    if (!IsVideo("Pause"))
        return;
    if (m_status.playStatus != PLAY_STATUS_PLAYING)
        return PlayerDebug(kLogError, "[ERROR] Video Play status is not play. cant't pause.\n");
    PlayerDebug(kLogInfo, "pause.\n");
    m_status.playStatus = PLAY_STATUS_PAUSED;
    // Replaces a pending FF or REW timer, so that no jump happens during the pause. Updates go on
    // being sent meanwhile.
    RunOnlyTimer(PLAYER_TIMER_ID_UPDATE);
    PLAYER_VP_Pause();
    ReadPosition();
}

void Playback::PlayerResume() {
    if (!IsVideo("Resume"))
        return;
    if (m_status.playStatus != PLAY_STATUS_PAUSED)
        return PlayerDebug(kLogError, "[ERROR] Video Play status is not pause. cant't resume.\n");
    PlayerDebug(kLogInfo, "resume.\n");
    m_status.playStatus = PLAY_STATUS_PLAYING;
    // Uses the speed kept from before the pause, so an FF or REW that was waiting gets its timer
    // back. The status is set first, because PlayerSetSpeed may send it in a reply.
    PlayerSetSpeed(m_status.playSpeed);
    PLAYER_VP_Resume();
}

void Playback::PlayerStop() {
    if (IsStopped())
        return PlayerDebug(kLogInfo, "Playing was already stopped\n");
    PlayerDebug(kLogInfo, "stop ++\n");
    m_status.playTime = m_status.totalTime = 0;
    m_status.playStatus = PLAY_STATUS_STOPPED;
    KillAllTimer();
    PLAYER_VP_Stop();
    PlayerDebug(kLogInfo, "stop --\n");
}

void Playback::PlayerEndOfStream() {
    PlayerStop();
    // Both the end-of-stream message and a forward jump past the end lead here, and the flag lets
    // one reply out for each clip. It follows the stop, so it carries the stopped status and zero
    // times.
    if (!std::exchange(m_endReported, true))
        Reply(IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE);
}

bool Playback::PrepareToMove(const char* action, int detail) {
    if (!IsVideo(action))
        return false;
    if (IsStopped()) {
        PlayerDebug(kLogError, "[ERROR] Video Play status is already stop. cant't %s.\n", action);
        return false;
    }
    PlayerDebug(kLogInfo, "%s(%d).\n", action, detail);
    // Moving a paused clip ends the pause. Nobody asked for that resume, so dashview is told of it
    // separately.
    if (m_status.playStatus == PLAY_STATUS_PAUSED) {
        PlayerResume();
        Reply(IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_RESUME);
    }
    return true;
}

void Playback::ChangeSpeed(const char* action, std::optional<int> speed, bool ending) {
    // Stored before PrepareToMove, because a resume in there starts the timer by playSpeed.
    // Without a speed the current one stays. `ending` shows up only in the log line.
    m_status.playSpeed = speed.value_or(m_status.playSpeed);
    if (PrepareToMove(action, ending))
        PlayerSetSpeed(m_status.playSpeed);
}

void Playback::PlayerSeek(int position) {
    if (PrepareToMove("SEEK", position))
        PLAYER_VP_Seek(position);
}

void Playback::PlayerSetSpeed(int speed) {
    PlayerDebug(kLogInfo, "speed set:%d\n", speed);
    // A higher speed does not make the engine play faster; it schedules one jump after kJumpDelay.
    // Speeds from -1 to 1 fall through to normal play.
    if (speed > kNormalSpeed || speed < -kNormalSpeed)
        return RunOnlyTimer(speed > 0 ? PLAYER_TIMER_ID_FF : PLAYER_TIMER_ID_REW);

    // Asked before RunOnlyTimer, which kills the timers that this looks for.
    if (IsTimerStart(PLAYER_TIMER_ID_FF) || IsTimerStart(PLAYER_TIMER_ID_REW))
        Print("[dashreview] Keep normal playing " YELLOW "(FF or REW was canceled)" PLAIN "\n");
    RunOnlyTimer(PLAYER_TIMER_ID_UPDATE);
    ReadPosition();
    Reply(IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE);
}

bool Playback::ReadPosition() {
    const auto position = PLAYER_VP_GetPos();
    // When the engine gives no position, the last known one stays.
    m_status.playTime = position.value_or(m_status.playTime);
    return position.has_value();
}

void Playback::PlayerTimerStep(int timer) {
    // The number comes out of a message, so it is checked before it is used to ask for a timer.
    if (timer < 0 || timer >= kPlayerTimers)
        return PlayerDebug(kLogError, "ipc msg : Not used TIMER event : %d\n", timer);
    if (!IsTimerStart(timer))
        return;  // it was killed while its expiry waited in the queue
    switch (timer) {
    case PLAYER_TIMER_ID_UPDATE: return OnUpdateTimer();
    case PLAYER_TIMER_ID_FF: return OnForwardTimer();
    case PLAYER_TIMER_ID_REW: return OnRewindTimer();
    }
}

void Playback::OnUpdateTimer() {
    // During a pause the engine is not asked, and the last position is repeated. During play a
    // failed reading skips this update.
    if (m_status.playStatus == PLAY_STATUS_PAUSED || ReadPosition())
        Reply(IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE);
    PlayerDebug(kLogDebug, "speed : %d, %02d/%02d\n", m_status.playSpeed, m_status.playTime, m_status.totalTime);
}

// Speeds 4 and -4 both give 4000 ms. The speed in an FF or REW request is not bounded on its way
// here, so 64 bits keep the absolute value and the product from overflowing.
int64_t Playback::JumpDistance() const { return std::abs(int64_t{m_status.playSpeed}) * kMillisecondsPerSpeedStep; }

void Playback::OnForwardTimer() {
    PlayerDebug(kLogInfo, "FF speed : %d, %02d/%02d\n", m_status.playSpeed, m_status.playTime, m_status.totalTime);
    // At 57000 ms of 60000, speed 4 would reach 61000, so the clip ends instead. Below the total,
    // the distance fits the int that the engine takes.
    if (m_status.playTime + JumpDistance() >= m_status.totalTime) {
        PlayerDebug(kLogInfo, "ipc msg : PLAYER_TIMER_ID_FF. play time is over total time.\n");
        return PlayerEndOfStream();
    }
    PLAYER_VP_FF(static_cast<int>(JumpDistance()));
    EndJump();
}

void Playback::OnRewindTimer() {
    PlayerDebug(kLogInfo, "REW speed : %d, %02d/%02d\n", m_status.playSpeed, m_status.playTime, m_status.totalTime);
    // A jump that would reach or pass the start goes to 0: at 3000 ms, speed -4 asks for 4000.
    if (m_status.playTime > JumpDistance()) {
        PLAYER_VP_Rewind(static_cast<int>(JumpDistance()));
    } else {
        PlayerDebug(kLogInfo, "ipc msg : PLAYER_TIMER_ID_REW. play time is zero.\n");
        PLAYER_VP_Seek(0);
    }
    EndJump();
}

void Playback::EndJump() {
    // One request makes one jump; the next needs a new request.
    m_status.playSpeed = kNormalSpeed;
    RunOnlyTimer(PLAYER_TIMER_ID_UPDATE);
    if (ReadPosition())
        Reply(IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE);
}

void Playback::SetZoom(const PlayZoom& zoom) {
    // While stopped this changes the status alone, and the next accepted play request brings its
    // own zoom.
    m_status.zoom = zoom;
    if (!IsStopped())
        PlayerZoom();
}

void Playback::ExitZoom(const PlayZoom& zoom) {
    m_status.zoom = zoom;
    if (!IsStopped())
        PlayerPipChange();
}

void Playback::SetPipType(int pipType) {
    m_status.pipType = pipType;
    if (!IsStopped() && m_status.chNum > 0)
        PlayerPipChange();
}

void Playback::PlayerZoom() const {
    const PlayZoom& zoom = m_status.zoom;
    PlayerDebug(kLogInfo, "zoom ch:%d,step:%d,pip:%d,x:%d,y:%d,sw:%d,sh:%d,dw:%d,dh:%d,fw:%d,fh:%d,rw:%d,rh:%d\n",
                m_status.chNum, zoom.zoomStep, zoom.pip, zoom.x, zoom.y, zoom.sw, zoom.sh, zoom.dw, zoom.dh,
                m_status.width[0], m_status.height[0], m_status.width[1], m_status.height[1]);
    PLAYER_VP_Zoom(zoom);
}

void Playback::PlayerPipChange() {
    PlayerDebug(kLogInfo, "pipType chnum:%d, pip:%d\n", m_status.chNum, m_status.pipType);
    PLAYER_VP_SetDisplay(m_status.chNum, m_status.pipType);
    // A new layout, or leaving the zoom, also ends a pause. No separate resume reply is sent from
    // here.
    if (m_status.playStatus == PLAY_STATUS_PAUSED)
        PlayerResume();
}

void Playback::PlayerCapture(const std::string& path) {
    PlayerDebug(kLogInfo, "Capture: %s\n", path.c_str());
    // The engine's 0 means success. The answer goes out from here, so the dispatcher sends none.
    Reply(PLAYER_VP_Capture(path, kCaptureQuality) == 0 ? IPC_MSG_ID_DASHVIEW_PLAYER_CAPTURE_SUCCESS
                                                        : IPC_MSG_ID_DASHVIEW_PLAYER_CAPTURE_FAIL);
}
