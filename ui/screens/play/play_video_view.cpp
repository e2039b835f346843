/*
 * Moves the playback screen between its pages and turns zoom, camera and dewarp choices into
 * requests to the player. Pages are shown through ShowPage, which records the page, sets the
 * timers and shows the window, while PlayVideoOff hides the bars without going that way. A zoom or
 * camera choice is worked out from m_info, written back there and then sent, so the next key
 * builds on what was last asked for. The dewarp choice is kept in the same manner in m_viewMode
 * and m_viewIndex.
 */
#include "platform/settings/pip.h"
#include "ui/core/bridge.h"
#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/play_layouts.h"
#include "ui/screens/play/play_video.h"
#include "ui/screens/popups/popups.h"

namespace {

constexpr GuiRect kMorePanelRect{420, 180, 60, 90};

// With four channels the round is FRONT, REAR, REAR2, REAR3 and FRONT again; with three it turns
// back after REAR2, with two after REAR. A value without a case of its own, REAR3 among them,
// leads to FRONT. The front views go to REAR without a look at the count, so callers first make
// sure that there is more than one channel.
PipType NextPipType(int type, int channels) {
    switch (type) {
    case PIP_TYPE_FRONT_REAR:
    case PIP_TYPE_FRONT:
    case PIP_TYPE_FRONT_TWO_REAR:
    case PIP_TYPE_FRONT_THREE_REAR:
    case PIP_TYPE_FRONT_FOUR_REAR: return PIP_TYPE_REAR;
    case PIP_TYPE_REAR: return channels > 2 ? PIP_TYPE_REAR2 : PIP_TYPE_FRONT;
    case PIP_TYPE_REAR2: return channels > 3 ? PIP_TYPE_REAR3 : PIP_TYPE_FRONT;
    default: return PIP_TYPE_FRONT;
    }
}

}  // namespace

void CPlayVideo::ShowPage(Page page, GuiWindow window) {
    m_page = page;
    // Stopped here so that a popup timer started for the last page cannot fire into the new one.
    KillTimer(GUI_TIMER_ID_PLAY_POPUP);
    StartTimer(GUI_TIMER_ID_PLAY_INFO_DISAPPEAR, page == Page::InfoBar ? kInfoTime : 0s);
    ShowWindow(m_window, std::move(window));
}

void CPlayVideo::PlayVideoOn() { ShowPage(Page::InfoBar, PlayVideoUi()); }
void CPlayVideo::PlayVideoBlank() { ShowPage(Page::Blank, DummyUi()); }

void CPlayVideo::PlayVideoBlankInfo() {
    PlayVideoOff(true);
    PlayVideoBlank();
    // Has to follow PlayVideoBlank, whose ShowPage passes 0s to this same timer because the page
    // is not InfoBar.
    StartTimer(GUI_TIMER_ID_PLAY_INFO_DISAPPEAR, kInfoTime);
}

// The question opens with the focus on its second button, so a select key pressed at once answers
// DELETE_POPUP_ID_NO.
void CPlayVideo::DeletePopupOn() {
    MoreOff();
    ShowPage(Page::DeletePopup, PopupDeleteConfirm());
}

// A question that can no longer be seen must not take the keys, so the window is always the one with the bars.
void CPlayVideo::PlayVideoOff(bool showPicture) {
    AppDebug(kLogInfo, "PlayVideoOff\n");
    MoreOff();
    KillTimer(GUI_TIMER_ID_PLAY_INFO_DISAPPEAR);
    KillTimer(GUI_TIMER_ID_PLAY_POPUP);
    m_page = Page::Hidden;
    m_window = PlayVideoUi();
    // Transparent takes both the caller's wish and a ready player; otherwise the screen is filled
    // with black.
    GuiDrawFillRect(kScreenRect, showPicture && m_info.playerReady ? kTransparent : ResourceGetColor(GUI_COLOR_BLACK));
    GuiUpdateScreen();
}

void CPlayVideo::Redraw(int id) {
    // After PlayVideoOff the window still holds the bars, so it is the page, not the window, that
    // tells whether a component may be drawn.
    if (m_page == Page::InfoBar)
        m_window->Update(GUI_COMPONENT_IMG, id);
}

// The panel lies beyond the edge of this model's display, so there is nothing to draw or to clear.
void CPlayVideo::MoreOn() { m_morePanel = MakeWindow("dummy ui", kMorePanelRect); }
void CPlayVideo::MoreOff() { m_morePanel.reset(); }

void CPlayVideo::RequestZoom(const PlayZoom& zoom) {
    m_info.zoom = zoom;
    AppDebug(kLogInfo, "%s ------> Zoom %d Request.(x:%d,y:%d,sw:%d,sh:%d,dw:%d,dh:%d)\n", GetName(), zoom.zoomStep,
             zoom.x, zoom.y, zoom.sw, zoom.sh, zoom.dw, zoom.dh);
    GuiSendUiZoomMessage(GUI_MSG_ID_UI_PLAYER_ZOOM, zoom);
}

void CPlayVideo::ZoomStep(ZoomCommand command) {
    constexpr int kSteps = kMaxZoomStep + 1;
    if (!IsPlayerReady("ZoomStep"))
        return;
    // The remainder below counts on a step from 0 to kMaxZoomStep, so a stored value outside that
    // range is pulled in first.
    const int step = std::clamp(m_info.zoom.zoomStep, 0, kMaxZoomStep);
    // Adding kSteps - 1 goes one step back without a negative remainder. With three steps, Out
    // from 0 gives (0 + 2) % 3 = 2, and In from 2 gives 3 % 3 = 0. Init at step 0 leaves next
    // equal to step, and nothing is sent.
    const int next = command == ZoomCommand::Init ? 0 : (step + (command == ZoomCommand::In ? 1 : kSteps - 1)) % kSteps;
    const auto zoom = ZoomAtStep(m_info, next);
    if (!zoom)
        AppDebug(kLogError, "[Error] ZoomStep size error. step:%d, pip:%d, w:0, h:0\n", step, m_info.pipType);
    else if (next == step)
        AppDebug(kLogError, "[Error] ZoomStep size error. Set ZOOM_INIT. Already step is 1:1\n");
    else
        RequestZoom(*zoom);
}

// When the player is not ready or the picture's size is not known, the More panel is closed and
// nothing else changes.
void CPlayVideo::ZoomModeEnter(int step) {
    MoreOff();
    const auto zoom = ZoomAtStep(m_info, step);
    if (!IsPlayerReady("ZoomModeEnter") || !zoom)
        return;
    m_zoomMode = true;
    m_info.zoom = *zoom;
    AppDebug(kLogInfo, "%s ------> Zoom Enter %d Request.\n", GetName(), step);
    GuiSendUiZoomMessage(GUI_MSG_ID_UI_PLAYER_ZOOM, m_info.zoom);
    PlayVideoOn();
}

void CPlayVideo::ZoomModeExit(bool request) {
    m_zoomMode = false;
    // Falls back to kUnzoomed when the picture's size is not known, so the stored zoom is reset in
    // either case.
    m_info.zoom = ZoomAtStep(m_info, 0).value_or(kUnzoomed);
    if (!request)
        return AppDebug(kLogInfo, "%s ------> Zoom Exit.\n", GetName());
    AppDebug(kLogInfo, "%s ------> Zoom Exit 1X Request.\n", GetName());
    GuiSendUiZoomMessage(GUI_MSG_ID_UI_PLAYER_ZOOM, m_info.zoom);
    PlayVideoOn();
}

void CPlayVideo::ZoomModeMove(int id) {
    // A copy: m_info.zoom changes only when MoveZoom succeeds and RequestZoom stores the result.
    PlayZoom zoom = m_info.zoom;
    if (zoom.zoomStep == 0)
        return AppDebug(kLogError, "[Error] ZoomModeMove step error(%d).1X don't support zoom(%d).\n", id,
                        zoom.zoomStep);
    if (zoom.sw == 0 || zoom.sh == 0)
        return AppDebug(kLogError, "[Error] ZoomModeMove size error. step:%d, pip:%d, w:%d, h:%d\n", zoom.zoomStep,
                        zoom.pip, zoom.sw, zoom.sh);
    AppDebug(kLogInfo, "ZoomModeMove step:%d,width:%d,height:%d, offset x:%d,y:%d,dw:%d,dh:%d\n", zoom.zoomStep,
             zoom.sw, zoom.sh, zoom.x, zoom.y, zoom.dw, zoom.dh);

    // In the order of the ids. The lines speak of a panel that stands on end.
    const struct {
        ZoomMove move;
        const char *direction, *limit;
        int offset;
    } moves[] = {{ZoomMove::Down, "down", "x is right", zoom.y},
                 {ZoomMove::Up, "up", "x is left", zoom.y},
                 {ZoomMove::Left, "right", "y is top", zoom.x},
                 {ZoomMove::Right, "left", "y is bottom", zoom.x}};
    // Both groups of ids must run without a gap in the order of the rows, and the snapshot group
    // must lie above the video group. An id one above its base picks row 1, Up.
    const auto& row =
        moves[id - (id >= PLAY_SNAPSHOT_ID_ZOOM_DOWN ? PLAY_SNAPSHOT_ID_ZOOM_DOWN : PLAY_VIDEO_ID_ZOOM_DOWN)];
    if (MoveZoom(zoom, row.move))
        RequestZoom(zoom);
    else
        AppDebug(kLogInfo, "ZoomModeMove %s direction error(%d). %s.\n", row.direction, row.offset, row.limit);
}

// The player resumes, and ends the zoom.
void CPlayVideo::RequestPipType(PipType type) {
    m_info.pipType = type;
    // The new type may show another channel with another picture size, which the old offsets would
    // not fit.
    m_info.zoom = kUnzoomed;
    m_info.playState = PLAY_STATUS_PLAYING;
    KillTimer(GUI_TIMER_ID_PLAY_EXIT);
    GuiSendUiMessage(GUI_MSG_ID_UI_PLAYER_PIP_TYPE, type);
}

void CPlayVideo::ShowCamera(PipType type) {
    AppDebug(kLogInfo, "%s ------> PIP_TYPE_%s %d Request.(ch: %d)\n", GetName(),
             type == PIP_TYPE_REAR ? "REAR" : "FRONT", type, m_info.chNum);
    RequestPipType(type);
}

void CPlayVideo::RequestViewMode(FishEyeMode mode, int view) {
    m_viewMode = mode;
    m_viewIndex = view;
    GuiSendUiRecord(GUI_MSG_ID_UI_PLAYER_360_MODE, {.view = view, .mode = mode});
}

void CPlayVideo::PIPTypeChange() {
    MoreOff();
    if (!IsPlayerReady("PIPTypeChange"))
        return;
    if (m_info.chNum <= 1)
        return AppDebug(kLogError, "[Error] PIPTypeChange error. channel is not 2(%d)\n", m_info.chNum);
    const PipType type = NextPipType(m_info.pipType, m_info.chNum);
    AppDebug(kLogInfo, "%s ------> pipType %d Request.(ch:%d)\n", GetName(), type, m_info.chNum);
    m_info.playSpeed = kNormalSpeed;
    RequestPipType(type);
    PlayVideoOn();
}

// The five dewarp modes, and then the rear camera if there is one.
void CPlayVideo::NextView() {
    const bool hasRear = m_info.chNum > 1;
    // When NextView led to the rear camera it also asked for kDewarpRound[0], so the front comes
    // back at the start of the round and no mode has to be sent here.
    if (hasRear && m_info.pipType == PIP_TYPE_REAR)
        return ShowCamera(PIP_TYPE_FRONT);

    const FishEyeMode* mode = std::ranges::find(kDewarpRound, m_viewMode);
    // One entry left means the last mode, none left means that m_viewMode is not in the list. Both
    // start the round again; in the other cases mode[1] exists.
    const bool wraps = std::end(kDewarpRound) - mode <= 1;
    if (wraps && hasRear)
        ShowCamera(PIP_TYPE_REAR);
    RequestViewMode(wraps ? kDewarpRound[0] : mode[1]);
}

void CPlayVideo::ChannelViewChange() {
    // Without a channel there is no view to change, but the bars are still shown.
    if (m_info.chNum > 0) {
        Resume();
        NextView();
    }
    PlayVideoOn();
    AppDebug(kLogInfo, "%s ------> Change Request(rearNum: %d), pipType: %d/%d, dewarpmode: %d\n", GetName(),
             m_info.chNum, m_info.pipType, GetPIPTypeValue(m_info.chNum), m_viewMode);
}

void CPlayVideo::PipViewChange() {
    if (m_info.chNum <= 1)
        return;
    // The cap limits how far the round goes: a count of 2 sends REAR back to FRONT, while 3 lets
    // it reach REAR2.
    ShowCamera(NextPipType(m_info.pipType, std::min(m_info.chNum, kRearInputs)));
    PlayVideoOn();
    AppDebug(kLogInfo, "%s ------> Change Request(rearNum: %d), pipType: %d/%d, \n", GetName(), m_info.chNum,
             m_info.pipType, GetPIPTypeValue(m_info.chNum));
}

// Enlarges the quarter that was touched, or goes back to all four.
void CPlayVideo::FishEyeViewSelect(GuiPoint point) {
    // The way back does not depend on where the touch lands, since the flag is tested and cleared
    // before the point is looked at.
    if (std::exchange(m_quadViewEnlarged, false))
        return RequestViewMode(FISHEYE_MODE_QUAD);
    if (m_viewMode != FISHEYE_MODE_QUAD)
        return;
    const int across = point.x - kPanelWidth / 2, down = point.y - kPanelHeight / 2;
    m_quadViewEnlarged = true;
    // The quarters count 0 and 1 above, 2 and 3 below. A touch 10 right of the centre and 20 under
    // it gives 1 * 2 + 1 = 3. A touch exactly on a centre line belongs to no quarter and keeps the
    // last index.
    RequestViewMode(FISHEYE_MODE_SINGLE, across == 0 || down == 0 ? m_viewIndex : (down > 0) * 2 + (across > 0));
}
