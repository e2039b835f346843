// Which cameras the panel shows, where, and through which dewarp.
#include "platform/settings/pip.h"
#include "ui/screens/live/recording.h"

namespace {

// For the recorder to finish one change of view before the next arrives.
constexpr auto kViewChangeTime = 100ms;

constexpr int kPipPositions = 4;
constexpr int kNowhere = -1;

bool HasSmallWindows(int rearCount, int type) {
    switch (rearCount) {
    case 1: return type == PIP_TYPE_FRONT_REAR || type == PIP_TYPE_REAR_FRONT;
    case 2: return type >= PIP_TYPE_FRONT_TWO_REAR && type < PIP_TYPE_REAR2;
    case 4: return type == PIP_TYPE_FRONT_FOUR_REAR;
    default: return false;
    }
}

}  // namespace

bool PipContains(const PipRect& window, int x, int y) {
    return GuiRectContains({window.startx, window.starty, window.width + 1, window.height + 1}, x, y);
}

// CH: the five dewarp modes, then the rear camera if there is one, then a dark panel.
void CRecording::ChannelViewChange() {
    const FishEyeMode* mode = std::ranges::find(kDewarpRound, m_fishEye.mode);
    if (m_rearConnect && m_pipType == PIP_TYPE_REAR) {
        DisplayOff();
        SetDewarpMode(kDewarpRound[0]);
        SetPipType(PIP_TYPE_FRONT);
    } else if (m_rearConnect && m_pipType != PIP_TYPE_FRONT) {
        // A picture in a picture is not part of the round.
    } else if (mode < std::end(kDewarpRound) - 1) {
        SetDewarpMode(mode[1]);
    } else {
        SetDewarpMode(kDewarpRound[0]);
        GuiPause(kViewChangeTime);
        if (m_rearConnect)
            SetPipType(PIP_TYPE_REAR);
        else
            DisplayOff();
    }
    LogRequest("Change Request(rearNum: %d), pipType: %d/%d, dewarpmode: %d fisheye index (%d)", m_rearNum, m_pipType,
               GetPIPTypeValue(m_rearNum), m_fishEye.mode, m_frontIndex);
}

void CRecording::SetDewarpMode(FishEyeMode mode, int view) {
    m_fishEye.mode = mode;
    m_frontIndex = view;
    SetFishEyeViewMode(m_fishEye);
    GuiSendUiRecord(GUI_MSG_ID_UI_360_MODE_CHANGE, {.view = view, .mode = mode, .end = true});
}

void CRecording::SetPipType(int type) {
    m_pipType = type;
    SetPIPTypeValue(type);
    SetSettingUpdate();
    GuiSendUiMessage(GUI_MSG_ID_UI_PIP_TYPE_CHANGE, GetPIPTypeValue(m_rearNum));
}

void CRecording::PipTypeChangeRequest(int type) {
    SetPipType(type);
    LogRequest("PIP Type Change Request(setType:%d, rearNum:%d) : %d/%d", type, m_rearNum, m_pipType,
               GetPIPTypeValue(m_rearNum));
}

void CRecording::PipPositionChangeRequest(int position) {
    m_pipPosition = position;
    SetPIPPosValue(position);
    SetSettingUpdate();
    LogRequest("PIP Position Change Request(position:%d) : %d", position, GetPIPPosValue());
    GuiSendUiMessage(GUI_MSG_ID_UI_PIP_POSITION_CHANGE);
}

void CRecording::PipPositionNext() {
    constexpr int kClockwise[kPipPositions] = {1, 3, 0, 2};
    PipPositionChangeRequest(kClockwise[m_pipPosition]);
}

bool CRecording::PIPDragCheck(const TouchGesture& drag) {
    if (!HasSmallWindows(m_rearNum, m_pipType)) {
        AppDebug(kLogError, "[%dCH PIPDragCheck] Can't support PIP Drag in %d PIP type\n", m_rearNum + 1, m_pipType);
        return false;
    }

    // Two windows that move together can be dragged by either.
    const bool paired = m_rearNum == 2 && GetSettingValue(SETTING_ID_PIP_REAR_WINDOWS) == 2;
    int from = kNowhere, to = kNowhere;
    for (int position = 0; position < kPipPositions; ++position) {
        const PipRect window = GetTargetPipRectValue(m_rearNum, position);
        if (PipContains(window, drag.downX, drag.downY) && (paired || position == m_pipPosition))
            from = position;
        if (PipContains(window, drag.upX, drag.upY))
            to = position;
        AppDebug(kLogDebug, "%d - PIP(%d,%d,%d,%d) Drag(%d,%d)->(%d,%d) %d -> %d. Curr Pos:%d\n", position,
                 window.startx, window.starty, window.width, window.height, drag.downX, drag.downY, drag.upX, drag.upY,
                 from, to, m_pipPosition);
    }
    if (paired && from != m_pipPosition && from != kNowhere && to != kNowhere) {
        constexpr int kOtherSide = 1;
        from ^= kOtherSide;
        to ^= kOtherSide;
    }

    if (from != m_pipPosition || to == kNowhere || to == from) {
        AppDebug(kLogError, "PIP Drag Error %d(%d) -> %d\n", from, m_pipPosition, to);
        return false;
    }
    PipPositionChangeRequest(to);
    return true;
}

void CRecording::FishEyeMenuOn(Duration time) {
    StartTimer(GUI_TIMER_ID_LIVEMENU_OFF, time);
    ShowWindow(m_mainWnd, DummyUi());
    m_liveMenuShown = true;
    m_uiStatus = LIVE_GUI_STEP_LIVEMENU;
}
