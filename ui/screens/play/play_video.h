#pragma once

#include "common/fisheye.h"
#include "ui/core/application.h"
#include "ui/core/window.h"
#include "ui/screens/play/play_list_info.h"
#include "ui/screens/play/zoom_window.h"

// One recording or still, played by dashreview under this screen's bars.
//
// Whatever ends a clip asks the player to stop and notes the cause, which is acted on when the player has answered.
// Every wait for the player has a timer, so one that has died costs a clip and never the screen.
class CPlayVideo : public CApplicationBase {
public:
    CPlayVideo();

    void Reload() override;
    void Exit() override;

    // What a touch on that component does.
    void OnTouched(int id);

    // No key and no component leads to these.
    void SeekRequest(int position);
    void PipViewChange();
    void FishEyeViewSelect(GuiPoint point);

private:
    enum class StopCause { None, Back, Next, Previous, Delete, TimeOut };
    enum class Page { Hidden, InfoBar, Blank, DeletePopup };
    enum class ZoomCommand { Init, In, Out };

    // play_video.cpp: the clip, and the player's answers
    void onTimerEvent(GuiTimerId timer) override;
    void onUserEvent(const GuiUserEvent& event) override;

    bool IsStill() const { return m_info.playListType == PLAY_FILE_LIST_SNAPSHOT; }
    bool IsPlayerReady(const char* action) const;
    bool CanMove(const char* action) const;
    int CauseNumber() const;

    void PlayStartRequest(bool first);
    bool StopRequest(StopCause cause);
    void StopAndHide(StopCause cause);
    void StopDone();
    void Pause();
    void Resume();
    void Jump(const char* name, GuiMsgId request, int speed);
    void FastForward();
    void Rewind();

    void PlayEntry(int entry);
    void NextVideo() { PlayEntry(m_info.currNum % m_info.totalNum + 1); }
    void PrevVideo() { PlayEntry(m_info.currNum > 1 ? m_info.currNum - 1 : m_info.totalNum); }
    void PlayOnOrLeave(bool backwards);
    void DeleteEntry();
    void GotoPlayList();

    void OnPlayerReady(const char* answer);
    void OnPlayStart();
    void OnUpdate();
    void OnPlayState(PlayStatus state);
    void OnEndOfFile();
    void OnPlayError();
    void OnClipOver(const char* interruptedStop, bool backwards);
    void OnStopped();

    // play_video_view.cpp: the bars, the zoom and the cameras
    void ShowPage(Page page, GuiWindow window);
    void PlayVideoOn();
    void PlayVideoOff(bool showPicture);
    void PlayVideoBlank();
    void PlayVideoBlankInfo();
    void DeletePopupOn();
    void Redraw(int id);
    void MoreOn();
    void MoreOff();

    void RequestZoom(const PlayZoom& zoom);
    void ZoomStep(ZoomCommand command);
    void ZoomModeEnter(int step);
    void ZoomModeExit(bool request);
    void ZoomModeMove(int id);

    void RequestPipType(PipType type);
    void ShowCamera(PipType type);
    void NextView();
    void RequestViewMode(FishEyeMode mode, int view = 0);
    void PIPTypeChange();
    void ChannelViewChange();

    // play_video_input.cpp
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    int HitTest(const GuiMouseEvent& event);
    void OnTouchRelease(const GuiMouseEvent& event);
    void OnDeleteKey();
    void OnDeleteTouched();
    void OnDeleteConfirmed();
    void OnDeleteDeclined();

    static constexpr board::Duration kIdleTime = 60s;
    static constexpr board::Duration kHeartBeatTime = 4s;
    static constexpr board::Duration kInfoTime = 10s;
    static constexpr board::Duration kPopupTime = 10s;

    PlayListInfo& m_info = GetPlayListInfo();
    StopCause m_cause = StopCause::None;

    Page m_page = Page::Hidden;
    GuiWindow m_window;  // it takes the keys while it is hidden too
    GuiWindow m_morePanel;
    bool m_zoomMode = false;

    FishEyeMode m_viewMode{};
    int m_viewIndex = 0;
    bool m_quadViewEnlarged = false;
};
