// The screensaver, and the round of start screens that leaving it steps through.
#include "platform/settings/pip.h"
#include "ui/screens/live/recording.h"

namespace {

// By StartLive.
constexpr PipType kStartPipTypes[] = {
    PIP_TYPE_FRONT,
    PIP_TYPE_REAR,
    PIP_TYPE_FRONT_REAR,
    PIP_TYPE_FRONT,
    PIP_TYPE_REAR2,
    PIP_TYPE_REAR3,
    PIP_TYPE_REAR4,
    PIP_TYPE_TWO_REAR,
    PIP_TYPE_FOUR_REAR,
    PIP_TYPE_FRONT_TWO_REAR,
    PIP_TYPE_FRONT_THREE_REAR,
    PIP_TYPE_FRONT_FOUR_REAR,
};

// Each camera alone, then together.
StartLive NextStartLive(StartLive now, int rearCount) {
    switch (now) {
    case START_LIVE_FRONT: return START_LIVE_REAR;
    case START_LIVE_REAR: return rearCount > 1 ? START_LIVE_REAR2 : START_LIVE_FRONT_REAR;
    case START_LIVE_REAR2: return rearCount > 2 ? START_LIVE_REAR3 : START_LIVE_TWO_REAR;
    case START_LIVE_REAR3: return rearCount > 3 ? START_LIVE_REAR4 : START_LIVE_FRONT_THREE_REAR;
    case START_LIVE_REAR4: return START_LIVE_FOUR_REAR;
    case START_LIVE_TWO_REAR: return START_LIVE_FRONT_TWO_REAR;
    case START_LIVE_FOUR_REAR: return START_LIVE_FRONT_FOUR_REAR;
    default: return START_LIVE_FRONT;
    }
}

}  // namespace

void CRecording::ScreenSaver() {
    StartTimer(GUI_TIMER_ID_DATETIME, kClockTick);
    KillTimers({GUI_TIMER_ID_LIVEMENU_OFF, GUI_TIMER_ID_MAINMENU_EXIT, GUI_TIMER_ID_LCD_OFF});
    m_uiStatus = LIVE_GUI_STEP_SCREEN_SAVER;
    m_saverTime = board::WallSeconds();
    m_clockFace.Invalidate();
    m_wallpapers.Restart();

    DrawScreenSaver();
    if (m_saverInUse != SCREEN_SAVER_NONE)
        ScreensaverOnOffRequest(true);
    GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_PREVIEW_OFF);
}

// A wallpaper stays for a minute, but a warning does not wait for that.
void CRecording::ScreenSaverTick() {
    const std::time_t now = board::WallSeconds();
    if (std::exchange(m_saverTime, now) == now)
        return;
    const bool minuteBegins = std::chrono::seconds(now) % 1min == 0s;
    if (m_saverInUse != SCREEN_SAVER_WALLPAPER || minuteBegins || m_adasWarning != GUI_MSG_ID_NONE)
        DrawScreenSaver();
}

void CRecording::DrawScreenSaver() {
    if (m_saverInUse == SCREEN_SAVER_NONE)
        return;
    if (m_adasWarning != GUI_MSG_ID_NONE) {
        GuiComDrawAdasWarning(m_adasWarning);
        RedrawLive();
        m_clockFace.Invalidate();
    } else if (m_saverInUse == SCREEN_SAVER_CLOCK) {
        m_clockFace.Draw(m_saverTime);
    } else if (const auto path = m_wallpapers.Next(AppDebug)) {
        AppDebug(kLogInfo, "Wallpaper Image is %s\n", path->c_str());
        GuiDrawImage({}, GuiLoadImage(*path));
        Update();
    }
}

void CRecording::RestOnScreenSaver() {
    ScreenSaver();
    StartScreenChange(true);
}

void CRecording::StartScreenChange(bool fromSaver) {
    AppDebug(kLogInfo, "StartScreenChange. saver:%d, startLive:%d, rearType:%d, pipType:%d\n", fromSaver, m_startLive,
             m_rearConnect, m_pipType);
    if (fromSaver) {
        m_startLive = START_LIVE_SAVER;
        if (m_rearConnect)
            SendStartLive();
        return;
    }

    // Without a rear camera the round has only two stops.
    if (!m_rearConnect && m_startLive != START_LIVE_SAVER) {
        m_startLive = START_LIVE_SAVER;
        m_saverInUse = SCREEN_SAVER_CLOCK;
        return ScreenSaver();
    }

    const StartLive next = NextStartLive(m_startLive, m_rearNum);
    if (next == START_LIVE_FRONT)
        ScreensaverOnOffRequest(false);
    if (m_startLive != START_LIVE_SAVER)
        m_pipType = kStartPipTypes[next];
    m_startLive = next;
    if (m_rearConnect)
        SendStartLive();
    LiveMenuOn();
}

StartLive CRecording::StartLiveFromPipType() const {
    if (!m_rearConnect)
        return START_LIVE_FRONT;
    if (m_pipType == PIP_TYPE_REAR_FRONT)
        return START_LIVE_FRONT_REAR;
    if (m_pipType > PIP_TYPE_FRONT_TWO_REAR && m_pipType < PIP_TYPE_REAR2)
        return START_LIVE_FRONT_TWO_REAR;
    const PipType* found = std::ranges::find(kStartPipTypes, m_pipType);
    return found == std::end(kStartPipTypes) ? START_LIVE_FRONT : static_cast<StartLive>(found - kStartPipTypes);
}

void CRecording::StartLiveChangeRequest(StartLive screen) {
    m_startLive = screen;
    m_pipType = kStartPipTypes[screen];
    SendStartLive();
}

// The start screen is not worth a write to the flash.
void CRecording::SendStartLive() {
    SetPIPTypeValue(m_pipType);
    ClearSettingUpdate();
    LogRequest("Start Live Change Request. pip:%d, live:%d", m_pipType, m_startLive);
    GuiSendUiMessage(GUI_MSG_ID_UI_START_LIVE_CHANGE, m_pipType);
}
