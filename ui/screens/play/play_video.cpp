#include "ui/screens/play/play_video.h"

#include "platform/settings/pip.h"
#include "platform/settings/preferences.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/switching.h"
#include "ui/screens/play/play_ids.h"

namespace {

constexpr board::Duration kStartTime = 15s;
constexpr board::Duration kStopTime = 5s;

// The player makes one jump of that many seconds.
constexpr int kForwardSpeed = 9, kRewindSpeed = -12;

void StopWatchingPlayer() {
    for (const GuiTimerId timer :
         {GUI_TIMER_ID_PLAY_START_ERROR, GUI_TIMER_ID_PLAY_STOP_ERROR, GUI_TIMER_ID_PLAY_HEART_BEAT_ERROR})
        KillTimer(timer);
}

void TakeTimes(PlayListInfo& info) {
    info.playTime = GuiGetPlayerInfo().playTime;
    info.totalTime = GuiGetPlayerInfo().totalTime;
}

}  // namespace

CPlayVideo::CPlayVideo() : CApplicationBase(GUI_APP_ID_PLAY_VIDEO, "PlayVideo App", "BB_DEBUG_PLAYVIDEO") {}

void CPlayVideo::Reload() {
    m_info.pipPos = GetPIPPosValue();
    m_info.pipType = PIP_TYPE_FRONT;
    m_info.zoom = kUnzoomed;
    m_zoomMode = m_quadViewEnlarged = false;
    m_viewIndex = GetFishEyeViewFrontIndex();
    m_cause = StopCause::None;
    PlayStartRequest(true);
    m_exit = false;
}

void CPlayVideo::Exit() {
    CApplicationBase::Exit();
    StopWatchingPlayer();
    for (const GuiTimerId timer : {GUI_TIMER_ID_PLAY_EXIT, GUI_TIMER_ID_PLAY_INFO_DISAPPEAR, GUI_TIMER_ID_PLAY_POPUP})
        KillTimer(timer);
    m_window.reset();
    m_morePanel.reset();
}

void CPlayVideo::PlayStartRequest(bool first) {
    m_info.GetPlayFileInfo(m_info.currNum);
    m_info.playerReady = false;
    m_info.playState = PLAY_STATUS_PLAYING;
    m_info.playSpeed = kNormalSpeed;
    m_info.playTime = m_info.totalTime = 0;
    m_viewMode = FishEyeMode{GuiGetFishEyeInfo().value_or(FishEyeInfo{}).mode};

    PlayRequest request{.playFileType = IsStill() ? PLAY_FILE_STILL : PLAY_FILE_VIDEO,
                        .playStatus = first ? PLAY_STATUS_FIRST : PLAY_STATUS_STOPPED,
                        .playSpeed = m_info.playSpeed,
                        .pipPos = m_info.pipPos,
                        .zoom = m_info.zoom};
    const std::string& path = m_info.playFilePath;
    request.filePath[0] = path;
    if (const auto rear = IsStill() ? std::nullopt : PlayRearFileName(path, AppDebug)) {
        request.filePath[1] = *rear;
        AppDebug(kLogInfo, "Len2=%zu filePath2=%s Len=%zu filePath=%s\n", rear->size(), rear->c_str(), path.size(),
                 path.c_str());
    } else if (m_info.pipType == PIP_TYPE_REAR) {
        m_info.pipType = PIP_TYPE_FRONT;
    }
    request.pipType = m_info.pipType;
    AppDebug(kLogInfo, "Play:%s, Type:%d, playSpeed:%d, zoomStep:%d, pipPos:%d, pipType:%d\n", path.c_str(),
             request.playFileType, request.playSpeed, request.zoom.zoomStep, request.pipPos, request.pipType);

    StopWatchingPlayer();
    StartTimer(GUI_TIMER_ID_PLAY_START_ERROR, kStartTime);
    StartTimer(GUI_TIMER_ID_PLAY_EXIT, IsStill() ? kIdleTime : 0s);
    AppDebug(kLogInfo, "%s ------> Play Request.\n", GetName());
    GuiSendUiPlayMessage(GUI_MSG_ID_UI_PLAYER_PLAY, request);
    PlayVideoOn();
}

// In the log, a still's causes are numbered behind a video's.
int CPlayVideo::CauseNumber() const {
    const int stillOffset = IsStill() && m_cause != StopCause::None ? static_cast<int>(StopCause::TimeOut) : 0;
    return static_cast<int>(m_cause) + stillOffset;
}

bool CPlayVideo::StopRequest(StopCause cause) {
    if (m_cause != StopCause::None) {
        AppDebug(kLogError, "[Error] Already Stop is requested(%d). New request is cancel.\n", CauseNumber());
        return false;
    }
    if (!m_info.playerReady && cause != StopCause::TimeOut) {
        AppDebug(kLogError, "[Error] Player don't start yet. Wait play(%d)\n", m_info.playerReady);
        return false;
    }
    m_cause = cause;
    StartTimer(GUI_TIMER_ID_PLAY_STOP_ERROR, kStopTime);
    AppDebug(kLogInfo, "%s ------> Stop Request. Cause - %d\n", GetName(), CauseNumber());
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_STOP);
    return true;
}

void CPlayVideo::StopAndHide(StopCause cause) {
    if (StopRequest(cause) && m_page != Page::Hidden)
        PlayVideoOff(false);
}

void CPlayVideo::StopDone() {
    AppDebug(kLogInfo, "StopDone. stop cause:%d,Num:%d/%d\n", CauseNumber(), m_info.currNum, m_info.totalNum);
    switch (std::exchange(m_cause, StopCause::None)) {
    case StopCause::Back: return GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
    case StopCause::Next: return NextVideo();
    case StopCause::Previous: return PrevVideo();
    case StopCause::Delete: return DeleteEntry();
    case StopCause::TimeOut: return PlayOnOrLeave(m_info.playSpeed < 0 && m_info.currNum > 1);
    case StopCause::None: return AppDebug(kLogError, "[Error] Invalid stop cause:%d\n", CauseNumber());
    }
}

bool CPlayVideo::IsPlayerReady(const char* action) const {
    if (!m_info.playerReady)
        AppDebug(kLogError, "[Error] %s error. wait player resoponse.\n", action);
    return m_info.playerReady;
}

bool CPlayVideo::CanMove(const char* action) const {
    if (!IsPlayerReady(action))
        return false;
    if (m_info.playState == PLAY_STATUS_STOPPED)
        AppDebug(kLogError, "[Error] %s error. video is stopped.\n", action);
    return m_info.playState != PLAY_STATUS_STOPPED;
}

void CPlayVideo::Pause() {
    if (!IsPlayerReady("Pause"))
        return;
    if (m_info.playState != PLAY_STATUS_PLAYING || IsStill())
        return AppDebug(kLogError, "[Error] Pause error. Not palyed\n");
    m_info.playState = PLAY_STATUS_PAUSED;
    StartTimer(GUI_TIMER_ID_PLAY_EXIT, kIdleTime);
    StartTimer(GUI_TIMER_ID_PLAY_HEART_BEAT_ERROR, kHeartBeatTime);
    AppDebug(kLogInfo, "%s ------> Pause Request.\n", GetName());
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_PAUSE);
    Redraw(PLAY_VIDEO_ID_PLAY);
}

void CPlayVideo::Resume() {
    if (!IsPlayerReady("Resume"))
        return;
    if (m_info.playState != PLAY_STATUS_PAUSED)
        return AppDebug(kLogError, "[Error] Resume error. Not paused\n");
    m_info.playState = PLAY_STATUS_PLAYING;
    KillTimer(GUI_TIMER_ID_PLAY_EXIT);
    StartTimer(GUI_TIMER_ID_PLAY_HEART_BEAT_ERROR, kHeartBeatTime);
    if (std::exchange(m_info.playSpeed, kNormalSpeed) == kNormalSpeed) {
        AppDebug(kLogInfo, "%s ------> Resume Request.\n", GetName());
        GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_RESUME);
    } else {
        AppDebug(kLogInfo, "%s ------> Resume Request. Speed is not 1x. Force set 1. run FF command.\n", GetName());
        GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_FF, kNormalSpeed);
    }
    Redraw(PLAY_VIDEO_ID_PLAY);
}

// Asked for again before the player has jumped, the jump is called off.
void CPlayVideo::Jump(const char* name, GuiMsgId request, int speed) {
    if (!CanMove(name))
        return;
    m_info.playSpeed = m_info.playSpeed == kNormalSpeed ? speed : kNormalSpeed;
    AppDebug(kLogInfo, "%s ------> %s %d Request.\n", GetName(), name, m_info.playSpeed);
    GuiSendUiMessage(request, m_info.playSpeed);
}

void CPlayVideo::FastForward() { Jump("FF", GUI_MSG_ID_UI_PLAYER_FF, kForwardSpeed); }
void CPlayVideo::Rewind() { Jump("REW", GUI_MSG_ID_UI_PLAYER_REW, kRewindSpeed); }

void CPlayVideo::SeekRequest(int position) {
    if (!CanMove("Seek"))
        return;
    AppDebug(kLogInfo, "%s ------> SEEK %d Request.\n", GetName(), position);
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_SEEK, position);
}

void CPlayVideo::PlayEntry(int entry) {
    m_info.currNum = entry;
    if (m_zoomMode)
        ZoomModeExit(false);
    PlayStartRequest(false);
}

// Only the user's own steps wrap around.
void CPlayVideo::PlayOnOrLeave(bool backwards) {
    const int entry = m_info.currNum + (backwards ? -1 : 1);
    if (entry >= 1 && entry <= m_info.totalNum)
        PlayEntry(entry);
    else
        GotoPlayList();
}

void CPlayVideo::DeleteEntry() {
    if (DeleteRecording(m_info.currNum, AppDebug))
        --m_info.totalNum;
    else
        AppDebug(kLogError, "[Error] %s. delete error\n", IsStill() ? "DeleteCapture" : "DeleteVideo");

    if (m_info.currNum <= m_info.totalNum)
        return PlayEntry(m_info.currNum);
    m_info.currNum = m_info.totalNum;
    GotoPlayList();
}

void CPlayVideo::GotoPlayList() {
    if (m_cause != StopCause::None && m_cause != StopCause::Back) {
        AppDebug(
            kLogInfo,
            "Already request stop. but player is not stoppped yet. wait stop.(stop cause will be chaned for exit).\n");
        m_cause = StopCause::Back;
    } else if (m_info.playState == PLAY_STATUS_STOPPED) {
        AppDebug(kLogInfo, "Already player is stopped. Goto list.\n");
        GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
    } else {
        StopAndHide(StopCause::Back);
    }
}

void CPlayVideo::OnPlayerReady(const char* answer) {
    const PlayRequest& player = GuiGetPlayerInfo();
    m_info.playerReady = true;
    m_info.playState = player.playStatus;
    m_info.playSpeed = player.playSpeed;
    m_info.chNum = player.chNum;
    m_info.pipPos = player.pipPos;
    m_info.pipType = player.chNum > 1 ? player.pipType : PIP_TYPE_FRONT;
    m_info.zoom = player.zoom;
    TakeTimes(m_info);
    std::ranges::copy(player.width, m_info.width);
    std::ranges::copy(player.height, m_info.height);
    if (m_page != Page::DeletePopup)
        PlayVideoOn();

    AppDebug(kLogInfo,
             "Player Response is %s. status:%d,speed:%d,ch:%d,pipPos:%d,pipType:%d.zoom:%d,time:%d/%d,Num:%d/%d\n",
             answer, m_info.playState, m_info.playSpeed, m_info.chNum, m_info.pipPos, m_info.pipType,
             m_info.zoom.zoomStep, m_info.playTime, m_info.totalTime, m_info.currNum, m_info.totalNum);
    for (int channel = 0; channel < kChannels; ++channel)
        AppDebug(kLogInfo, "CH[%d]=%d X %d\n", channel, m_info.width[channel], m_info.height[channel]);
}

void CPlayVideo::OnPlayStart() {
    KillTimer(GUI_TIMER_ID_PLAY_START_ERROR);
    StartTimer(GUI_TIMER_ID_PLAY_HEART_BEAT_ERROR, IsStill() ? 0s : kHeartBeatTime);
    OnPlayerReady("play");
}

void CPlayVideo::OnUpdate() {
    const PlayRequest& player = GuiGetPlayerInfo();
    AppDebug(kLogDetail, "USER event : GUI_MSG_ID_UI_PLAYER_UPDATE(%d) %d/%d\n", m_info.playState, player.playTime,
             player.totalTime);
    StartTimer(GUI_TIMER_ID_PLAY_HEART_BEAT_ERROR, kHeartBeatTime);
    if (m_info.playState != PLAY_STATUS_PLAYING)
        return;
    m_info.playSpeed = player.playSpeed;
    TakeTimes(m_info);
    Redraw(PLAY_VIDEO_ID_PROGRESS);
}

void CPlayVideo::OnPlayState(PlayStatus state) {
    TakeTimes(m_info);
    m_info.playState = state;
    m_info.playSpeed = GuiGetPlayerInfo().playSpeed;  // a pause may have made the screen miss the end of a jump
    Redraw(PLAY_VIDEO_ID_PLAY);
    Redraw(PLAY_VIDEO_ID_PROGRESS);
}

// The player's last record is no guide here: after a stop that timed out it still says "playing".
void CPlayVideo::OnClipOver(const char* interruptedStop, bool backwards) {
    StopWatchingPlayer();
    m_info.playState = PLAY_STATUS_STOPPED;
    m_info.playerReady = false;
    if (m_cause == StopCause::None)
        return PlayOnOrLeave(backwards);
    AppDebug(kLogInfo, "%s\n", interruptedStop);
    StopDone();
}

void CPlayVideo::OnEndOfFile() {
    m_info.playTime = m_info.totalTime;
    Redraw(PLAY_VIDEO_ID_PROGRESS);
    AppDebug(kLogInfo, "Player EOS. Num:%d/%d, wait:%d, status:%d, %d/%d\n", m_info.currNum, m_info.totalNum,
             CauseNumber(), GuiGetPlayerInfo().playStatus, m_info.playTime, m_info.totalTime);
    OnClipOver("Player meet EOS. Ui reqeust stop. but player goto EOS.", false);
}

void CPlayVideo::OnPlayError() {
    const PlayError error = GuiGetPlayerInfo().errorStatus;
    AppDebug(kLogError, "USER event : GUI_MSG_ID_UI_PLAYER_PLAY_ERROR - %d\n", error);
    AppDebug(kLogError, "Player Response is error(%d). Goto Next. Num:%d/%d\n", error, m_info.currNum, m_info.totalNum);
    OnClipOver("Player Response is error. Ui reqeust stop. but player is error.", m_info.playSpeed < 0);
}

void CPlayVideo::OnStopped() {
    AppDebug(kLogInfo, "USER event : GUI_MSG_ID_UI_PLAYER_PLAY_STOP. cause - %d\n", CauseNumber());

    // When the clip ended just as a stop was asked for, this is the late answer, and the next clip is on its way.
    if (m_cause == StopCause::None && !m_info.playerReady)
        return;
    StopWatchingPlayer();
    KillTimer(GUI_TIMER_ID_PLAY_POPUP);
    m_info.playState = PLAY_STATUS_STOPPED;
    TakeTimes(m_info);
    StopDone();
}

void CPlayVideo::onUserEvent(const GuiUserEvent& event) {
    const auto log = [&] { LogUserEvent(kLogInfo, event.id); };
    switch (event.id) {
    case GUI_MSG_ID_UI_PLAYER_UPDATE: return OnUpdate();
    case GUI_MSG_ID_UI_PLAYER_PLAY_STOP: return OnStopped();
    case GUI_MSG_ID_UI_PLAYER_PLAY_ERROR: return OnPlayError();
    case GUI_MSG_ID_UI_PLAYER_PLAY_START: return log(), OnPlayStart();
    case GUI_MSG_ID_UI_PLAYER_PLAY_PAUSED: return log(), OnPlayState(PLAY_STATUS_PAUSED);
    case GUI_MSG_ID_UI_PLAYER_PLAY_RESUME: return log(), OnPlayState(PLAY_STATUS_PLAYING);
    case GUI_MSG_ID_UI_PLAYER_END_OF_FILE: return log(), OnEndOfFile();
    case GUI_MSG_ID_UI_PLAYER_CH_CHANGE: return log(), OnPlayerReady("ch change");
    case GUI_MSG_ID_UI_PLAYER_CAPTURE_SUCCESS:
    case GUI_MSG_ID_UI_PLAYER_CAPTURE_FAIL: return log();
    case GUI_MSG_ID_UI_PLAYER_BEGINING_OF_FILE:
        log();
        return OnClipOver("Player meet begining of file. Ui reqeust stop. but player goto begining.", true);
    case GUI_MSG_ID_UI_EXIT_PLAY:
        log();
        StopWatchingPlayer();
        return GuiSendIpcToPlayer(IPC_MSG_ID_DASHREVIEW_STOP);
    default: return LogIgnoredUserEvent(event);
    }
}

void CPlayVideo::onTimerEvent(GuiTimerId timer) {
    if (timer < GUI_TIMER_ID_PLAY_EXIT || timer > GUI_TIMER_ID_PLAY_POPUP)
        return CApplicationBase::onTimerEvent(timer);

    // Each fires once. One that was killed while its expiry waited in the queue is about a clip that is gone.
    if (!IsTimerStart(timer))
        return;
    KillTimer(timer);
    if (timer == GUI_TIMER_ID_PLAY_INFO_DISAPPEAR || timer == GUI_TIMER_ID_PLAY_POPUP)
        AppDebug(kLogInfo, "TIMER event : %s(%d)\n", GuiTimerName(timer), m_page != Page::Hidden);
    else
        LogTimerEvent(kLogInfo, timer);

    switch (timer) {
    case GUI_TIMER_ID_PLAY_INFO_DISAPPEAR: return m_page != Page::Hidden ? PlayVideoOff(true) : void();
    case GUI_TIMER_ID_PLAY_START_ERROR:
    case GUI_TIMER_ID_PLAY_HEART_BEAT_ERROR: return StopAndHide(StopCause::TimeOut);
    case GUI_TIMER_ID_PLAY_STOP_ERROR: return OnPlayError();
    case GUI_TIMER_ID_PLAY_POPUP: return OnDeleteDeclined();
    default: return;
    }
}
