#include "ui/screens/component_ids.h"
#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/play_video.h"

namespace {

// A closer look is not worth starting in a clip's last second.
constexpr int kShortestZoomTime = 1000;

template <void (CPlayVideo::*... steps)()>
void Do(CPlayVideo& screen, int) {
    ((screen.*steps)(), ...);
}

template <auto step, auto argument>
void DoWith(CPlayVideo& screen, int) {
    (screen.*step)(argument);
}

}  // namespace

void CPlayVideo::OnDeleteKey() {
    Pause();
    DeletePopupOn();
    StartTimer(GUI_TIMER_ID_PLAY_POPUP, kPopupTime);
}

void CPlayVideo::OnDeleteTouched() {
    Pause();
    DeletePopupOn();
    StartTimer(GUI_TIMER_ID_PLAY_EXIT, kIdleTime);
}

// The blank window takes no keys, so it is only shown when an answer is sure to come.
void CPlayVideo::OnDeleteConfirmed() {
    KillTimer(GUI_TIMER_ID_PLAY_EXIT);
    if (StopRequest(StopCause::Delete))
        PlayVideoBlank();
    else
        PlayVideoOn();
}

void CPlayVideo::OnDeleteDeclined() {
    PlayVideoOn();
    if (!IsStill())
        Resume();
}

void CPlayVideo::onKeyEvent(const GuiKeyEvent& event) {
    using S = CPlayVideo;
    static constexpr ComponentAction<S> kActions[] = {
        {NAMED_ID(PLAY_VIDEO_ID_PLAY), Do<&S::PlayVideoOn, &S::Resume>},
        {NAMED_ID(PLAY_VIDEO_ID_PAUSE), Do<&S::PlayVideoOn, &S::Pause>},
        {NAMED_ID(PLAY_VIDEO_ID_REW), Do<&S::PlayVideoOn, &S::Rewind>},
        {PLAY_VIDEO_ID_FF, nullptr, Do<&S::PlayVideoOn, &S::FastForward>},
        {NAMED_ID(PLAY_VIDEO_ID_BACK), Do<&S::GotoPlayList>},
        {NAMED_ID(PLAY_VIDEO_ID_PREV), DoWith<&S::StopAndHide, StopCause::Previous>},
        {NAMED_ID(PLAY_VIDEO_ID_NEXT), DoWith<&S::StopAndHide, StopCause::Next>},
        {NAMED_ID(PLAY_VIDEO_ID_360_MODE_CHANGE), Do<&S::ChannelViewChange>},
        {NAMED_ID(PLAY_VIDEO_ID_FILE_DELETE), Do<&S::OnDeleteKey>},
        {NAMED_ID(DELETE_POPUP_ID_YES), Do<&S::OnDeleteConfirmed>},
        {NAMED_ID(DELETE_POPUP_ID_NO), Do<&S::OnDeleteDeclined>},
    };

    if (!LogKeyEvent(event))
        return;
    if (IsTimerStart(GUI_TIMER_ID_PLAY_POPUP))
        StartTimer(GUI_TIMER_ID_PLAY_POPUP, kPopupTime);
    else
        StartTimer(GUI_TIMER_ID_PLAY_INFO_DISAPPEAR, kInfoTime);

    const int id = m_window->onKeyEvent(event);
    if (const auto* action = FindAction(kActions, id)) {
        if (action->name)
            AppDebug(kLogInfo, "Event : %s\n", action->name);
        action->act(*this, id);
    }
}

void CPlayVideo::OnTouched(int id) {
    using S = CPlayVideo;
    static constexpr auto back = [](S& screen, int) {
        screen.m_zoomMode ? screen.ZoomModeExit(true) : screen.GotoPlayList();
    };
    static constexpr auto move = [](S& screen, int id) { screen.ZoomModeMove(id); };
    static constexpr auto channel = [](S& screen, int) {
        screen.AppDebug(kLogInfo, "Event : PLAY_VIDEO_ID_CH(%d)\n", screen.m_info.chNum);
        screen.PIPTypeChange();
    };
    static constexpr auto more = [](S& screen, int) {
        screen.AppDebug(kLogInfo, "Event : PLAY_VIDEO_ID_MORE - %d\n", screen.m_morePanel != nullptr);
        screen.m_morePanel ? screen.MoreOff() : screen.MoreOn();
    };
    static constexpr auto original = [](S& screen, int) {
        if (screen.m_info.playerReady && int64_t{screen.m_info.playTime} + kShortestZoomTime < screen.m_info.totalTime)
            screen.ZoomModeEnter(kMaxZoomStep);
    };

// A still has the same controls under ids of its own.
#define VIDEO_AND_STILL(name, ...) \
    {NAMED_ID(PLAY_VIDEO_ID_##name), __VA_ARGS__}, { NAMED_ID(PLAY_SNAPSHOT_ID_##name), __VA_ARGS__ }
    static constexpr ComponentAction<S> kActions[] = {
        {NAMED_ID(DELETE_POPUP_ID_YES), Do<&S::OnDeleteConfirmed>},
        {NAMED_ID(DELETE_POPUP_ID_NO), Do<&S::OnDeleteDeclined>},
        {NAMED_ID(PLAY_VIDEO_ID_BG), Do<>},
        {NAMED_ID(PLAY_VIDEO_ID_ZOOM_CAPTURE), Do<>},
        {NAMED_ID(PLAY_VIDEO_ID_REW) "(Up)", Do<&S::Rewind>},
        {NAMED_ID(PLAY_VIDEO_ID_FF) "(Up)", Do<&S::FastForward>},
        {NAMED_ID(PLAY_VIDEO_ID_PLAY), Do<&S::Resume>},
        {NAMED_ID(PLAY_VIDEO_ID_PAUSE), Do<&S::Pause>},
        {NAMED_ID(PLAY_VIDEO_ID_GOTO_ZOOM_ORIGINAL), original},
        {NAMED_ID(PLAY_VIDEO_ID_ZOOM_BG), DoWith<&S::ZoomModeExit, true>},
        {PLAY_VIDEO_ID_CH, nullptr, channel},
        {PLAY_VIDEO_ID_MORE, nullptr, more},
        {PLAY_VIDEO_ID_HIDE_CONTROLS, nullptr, Do<&S::PlayVideoBlankInfo>},
        {PLAY_VIDEO_ID_VIEW_FIRST, nullptr, Do<&S::ChannelViewChange>, PLAY_VIDEO_ID_VIEW_LAST},
        VIDEO_AND_STILL(BACK, back),
        VIDEO_AND_STILL(PREV, DoWith<&S::StopAndHide, StopCause::Previous>),
        VIDEO_AND_STILL(NEXT, DoWith<&S::StopAndHide, StopCause::Next>),
        VIDEO_AND_STILL(DELETE, Do<&S::OnDeleteTouched>),
        VIDEO_AND_STILL(GOTO_ZOOM, DoWith<&S::ZoomModeEnter, 0>),
        VIDEO_AND_STILL(ZOOM, DoWith<&S::ZoomStep, ZoomCommand::In>),
        VIDEO_AND_STILL(ZOOM_IN, DoWith<&S::ZoomStep, ZoomCommand::In>),
        VIDEO_AND_STILL(ZOOM_OUT, DoWith<&S::ZoomStep, ZoomCommand::Out>),
        VIDEO_AND_STILL(ZOOM_INIT, DoWith<&S::ZoomStep, ZoomCommand::Init>),
        VIDEO_AND_STILL(ZOOM_DOWN, move),
        VIDEO_AND_STILL(ZOOM_UP, move),
        VIDEO_AND_STILL(ZOOM_LEFT, move),
        VIDEO_AND_STILL(ZOOM_RIGHT, move),
    };
#undef VIDEO_AND_STILL

    const auto* action = FindAction(kActions, id);
    if (!action)
        return AppDebug(kLogError, "Event ID Error - %d event\n", id);
    if (action->name)
        AppDebug(kLogInfo, "Event : %s\n", action->name);
    action->act(*this, id);
}

int CPlayVideo::HitTest(const GuiMouseEvent& event) {
    const int id = m_morePanel ? m_morePanel->HitTest(event) : 0;
    return id > 0 ? id : m_window->HitTest(event);
}

void CPlayVideo::OnTouchRelease(const GuiMouseEvent& event) {
    if (IsStill() || m_info.playState != PLAY_STATUS_PLAYING)
        StartTimer(GUI_TIMER_ID_PLAY_EXIT, kIdleTime);

    if (m_page == Page::Hidden) {
        AppDebug(kLogInfo, "Show Play Info\n");
        return m_cause == StopCause::None ? PlayVideoOn()
                                          : AppDebug(kLogInfo, "Stop requested now. Protect Ui Update.\n");
    }
    if (m_page != Page::DeletePopup)
        StartTimer(GUI_TIMER_ID_PLAY_INFO_DISAPPEAR, kInfoTime);
    if (const int id = HitTest(event); id > 0) {
        OnTouched(id);
    } else if (m_page != Page::DeletePopup) {
        AppDebug(kLogInfo, "Disappear Play Info\n");
        PlayVideoOff(true);
    }
}

void CPlayVideo::onMouseEvent(const GuiMouseEvent& event) {
    if (!LogMouseEvent(event))
        return;
    if (event.IsRelease())
        OnTouchRelease(event);
    else if (m_page == Page::Hidden)
        AppDebug(kLogInfo, "Play Info is disappeared. mouse down skip.\n");
    else
        HitTest(event);
}
