// What a layout with touch controls would call. This model's layouts have none.
#include "platform/settings/pip.h"
#include "ui/screens/live/recording.h"

namespace {

constexpr auto kFishEyeSubMenuTime = 3s;
constexpr int kPixelsPerDegree = 4;

// The type in which the touched small window has changed places with the large one.
std::optional<int> SwappedPipType(int type, int window) {
    switch (type) {
    case PIP_TYPE_FRONT_REAR: return PIP_TYPE_REAR_FRONT;
    case PIP_TYPE_REAR_FRONT: return PIP_TYPE_FRONT_REAR;
    case PIP_TYPE_FRONT_TWO_REAR: return window == 0 ? PIP_TYPE_REAR : PIP_TYPE_REAR2;
    case PIP_TYPE_REAR_OTHERS: return PIP_TYPE_REAR2;
    case PIP_TYPE_REAR2_OTHERS: return PIP_TYPE_FRONT_TWO_REAR;
    case PIP_TYPE_FRONT_FOUR_REAR: return PIP_TYPE_FOUR_REAR;
    case PIP_TYPE_FOUR_REAR: return PIP_TYPE_FRONT_FOUR_REAR;
    default: return std::nullopt;
    }
}

// A touch on one of the dividing lines keeps the last quarter.
int QuarterAt(int x, int y, int last) {
    constexpr int kMiddleX = kPanelWidth / 2, kMiddleY = kPanelHeight / 2;
    if (x == kMiddleX || y == kMiddleY)
        return last;
    return (y > kMiddleY ? 2 : 0) + (x > kMiddleX ? 1 : 0);
}

}  // namespace

bool CRecording::PipTouchSwap(int x, int y) {
    const auto windows = GetPipRectValue(m_rearNum);
    for (int window = 0; m_rearConnect && window < std::min(m_rearNum, kRearInputs); ++window) {
        const auto swapped = SwappedPipType(m_pipType, window);
        if (swapped && PipContains(windows[window], x, y)) {
            PipTypeChangeRequest(*swapped);
            return true;
        }
    }
    return false;
}

void CRecording::FishEyeQuadTouch(const GuiMouseEvent& event) {
    if (m_fishEye.mode == FISHEYE_MODE_QUAD)
        SetDewarpMode(FISHEYE_MODE_SINGLE, QuarterAt(event.x, event.y, m_frontIndex));
    else if (m_fishEye.mode == FISHEYE_MODE_SINGLE)
        SetDewarpMode(FISHEYE_MODE_QUAD, m_frontIndex);
}

FishEyeMoveControl CRecording::FishEyeMoveAt(int x, int y) const {
    const auto mode = static_cast<FishEyeMode>(m_fishEye.mode);
    return {.view = mode == FISHEYE_MODE_QUAD ? QuarterAt(x, y, m_frontIndex) : m_frontIndex, .mode = mode};
}

void CRecording::FishEyeMoveTouch(const GuiMouseEvent& event) {
    FishEyeMoveControl move = FishEyeMoveAt(event.x, event.y);
    move.end = event.IsRelease();
    GuiSendUiRecord(move.end ? GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL_END : GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL, move);
}

// Straight to the recorder, so that the picture keeps up with the finger.
void CRecording::FishEyeMoveGesture(const GuiMouseEvent& event) {
    const TouchGesture& drag = event.gesture;
    FishEyeMoveControl move = FishEyeMoveAt(drag.downX, drag.downY);
    move.direction = static_cast<FishEyeDirection>(drag.direction);
    (drag.direction & (FLICK_LEFT | FLICK_RIGHT) ? move.pan : move.tilt) = drag.distance / kPixelsPerDegree;
    GuiSendIpcToRecorder(IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL, move);
}

void CRecording::FishEyeSubMenuOn() { FishEyeMenuOn(kFishEyeSubMenuTime); }

void CRecording::SaverMenuEvent(int entry) {
    LogEntry(entry);
    switch (entry) {
    case SAVERMENU_ID_MANUAL: return EventRequest(LiveEvent::Manual);
    case SAVERMENU_ID_VOICE_OFF: return VoiceRecordChangeRequest(false);
    case SAVERMENU_ID_VOICE_ON: return VoiceRecordChangeRequest(true);
    case SAVERMENU_ID_PARKOFF_OFF: return ParkOffChangeRequest(true);
    case SAVERMENU_ID_PARKOFF_ON: return ParkOffChangeRequest(false);
    case SAVERMENU_ID_PLAY: return PlayRecordStop(PLAY_FILE_LIST_ALL);
    case SAVERMENU_ID_SETTING: return SettingRecordStop();
    case SAVERMENU_ID_REAR_VIEW: return;
    default: return LogUnknownEntry(entry);
    }
}

void CRecording::ParkEventInfoEvent(int entry) {
    const auto play = [this](PlayListType folder) {
        ParkEventNoticeStop(kThenNothing);
        PlayRecordStop(folder);
    };
    if (IsDriving())
        StartTimer(GUI_TIMER_ID_PARK_EVENT_NOTI, kParkNoticeTime);
    switch (entry) {
    case PARK_EVENT_INFO_ID_RETURN:
    case PARK_EVENT_INFO_ID_LIVE: return ParkEventNoticeStop(kThenLiveMenu);
    case PARK_EVENT_INFO_ID_OK: return play(PLAY_FILE_LIST_ALL);
    case PARK_EVENT_INFO_ID_EVENT: return play(PLAY_FILE_LIST_EVENT);
    case PARK_EVENT_INFO_ID_MOTION: return play(PLAY_FILE_LIST_PARK);
    case PARK_EVENT_INFO_ID_PARK_EVT: return play(PLAY_FILE_LIST_PARK_EVENT);
    case PARK_EVENT_INFO_ID_PARK_ALL: return play(PLAY_FILE_LIST_DRIVE);
    default: return;
    }
}
