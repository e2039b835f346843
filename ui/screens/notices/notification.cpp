#include "ui/screens/notices/notification.h"

#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/screens/notices/notices.h"
#include "ui/screens/popups/popups.h"

namespace {

constexpr auto kPowerOnFrameTime = 500ms;

struct NoticeTimer {
    Notification type;
    GuiTimerId timer;
    board::Duration period;
};

constexpr NoticeTimer kNoticeTimers[] = {
    {GUI_NOTIFICATION_POWER_ON, GUI_TIMER_ID_POWERONUPDATE, kPowerOnFrameTime},
    {GUI_NOTIFICATION_UPGRADE, GUI_TIMER_ID_UPGRADEUPDATE, 1s},
    {GUI_NOTIFICATION_UPGRADE_MODE, GUI_TIMER_ID_UPGRADEUPDATE, 1s},
    {GUI_NOTIFICATION_RECORD_START_WAIT, GUI_TIMER_ID_POPUP_REFRESH, 100ms},
    {GUI_NOTIFICATION_SD_ERROR, GUI_TIMER_ID_FORMAT_POPUP, 3s},
    {GUI_NOTIFICATION_SD_NEED_FORMAT, GUI_TIMER_ID_FORMAT_POPUP, 3s},
    {GUI_NOTIFICATION_FORMAT_SUCCESS, GUI_TIMER_ID_FORMAT_SUCCESS_CHECK_POPUP, 2s},
    {GUI_NOTIFICATION_1CH_RECORD_CHECK, GUI_TIMER_ID_1CH_RECORD_CHECK_POPUP, 10s},
    {GUI_NOTIFICATION_UPGRADE_CHECK, GUI_TIMER_ID_FIRMWAREUPGRADE_CHECK_POPUP, 3s},
    {GUI_NOTIFICATION_UPGRADE_MODE_CHECK, GUI_TIMER_ID_FIRMWAREUPGRADE_CHECK_POPUP, 3s},
};

constexpr int kNo = 0, kYes = 1;
constexpr int kSecondCard = 2;

// The other timers give the controller an answer that it waits for, so they outlive their notice.
void KillAnimations() {
    for (const int timer : {GUI_TIMER_ID_POWERONUPDATE, GUI_TIMER_ID_UPGRADEUPDATE, GUI_TIMER_ID_POPUP_REFRESH})
        KillTimer(timer);
}

// The user's answer, or the time-out that stands for it: whichever comes first.
void Confirm(GuiTimerId timeout, GuiMsgId request, auto... answer) {
    KillTimer(timeout);
    GuiSendUiMessage(request, answer...);
}

}  // namespace

CNotification::CNotification()
    : CApplicationBase(GUI_APP_ID_NOTIFICATION, "Notification App", "BB_DEBUG_NOTIFICATION") {}

void CNotification::Reload() {
    KillAnimations();
    m_exit = false;
}

void CNotification::Reload(int loadType, int param) {
    if (loadType < GUI_NOTIFICATION_POWER_ON || loadType > GUI_NOTIFICATION_LAST)
        return KillAnimations();
    Show(static_cast<Notification>(loadType), param);
    m_exit = false;
}

void CNotification::Exit() {
    CApplicationBase::Exit();
    m_popupWnd.reset();
    KillAnimations();
}

void CNotification::Update() {
    if (m_popupWnd)
        m_popupWnd->Show();
}

void CNotification::Show(Notification type, int param) {
    KillAnimations();
    m_loadType = type;
    m_popupWnd = MakeNotice(type, param);
    Update();

    if (type == GUI_NOTIFICATION_SD_FORMAT_CONFIRM)
        m_formatCard = param;
    else if (type == GUI_NOTIFICATION_UPGRADE_COMPLETE)
        AppDebug(kLogInfo, "GUI_NOTIFICATION_UPGRADE_COMPLETE\n");
    else if (type == GUI_NOTIFICATION_UPGRADE_MODE_COMPLETE)
        AppDebug(kLogInfo, "GUI_NOTIFICATION_UPGRADE_MODE_COMPLETE\n");

    // With a parameter, a card error is the last word before the power goes.
    if (type == GUI_NOTIFICATION_SD_ERROR && param != 0)
        return;
    if (const auto* row = std::ranges::find(kNoticeTimers, type, &NoticeTimer::type); row != std::end(kNoticeTimers))
        StartTimer(row->timer, row->period);
}

// The picture waits for the first tick: until then the controller may still call it off.
void CNotification::AnimatePowerOn() {
    if (m_loadType != GUI_NOTIFICATION_POWER_ON)
        return;
    if (m_popupWnd) {
        m_popupWnd->Update(GUI_COMPONENT_IMG, POWER_ON_ID_ANIMATION);
    } else if (GuiIsBootLoadingPopup()) {
        ShowWindow(m_popupWnd, PopupPowerOn());
        StartTimer(GUI_TIMER_ID_POWERONUPDATE, kPowerOnFrameTime);
    } else {
        KillTimer(GUI_TIMER_ID_POWERONUPDATE);
    }
}

void CNotification::OfferFormat() {
    GuiSendUiMessage(GUI_MSG_ID_UI_SDFORMAT_POPUP);
    Show(GUI_NOTIFICATION_SD_FORMAT_CONFIRM);
}

void CNotification::onTimerEvent(GuiTimerId timer) {
    if (timer != GUI_TIMER_ID_POPUP_REFRESH)
        LogTimerEvent(kLogTrace, timer);

    switch (timer) {
    case GUI_TIMER_ID_POWERONUPDATE: return AnimatePowerOn();
    case GUI_TIMER_ID_UPGRADEUPDATE:
        if (m_popupWnd)
            m_popupWnd->Update(GUI_COMPONENT_IMG, UPGRADE_ID_ANIMATION);
        return;
    case GUI_TIMER_ID_FORMAT_PROGRESS:
        return m_popupWnd ? m_popupWnd->Update(GUI_COMPONENT_IMG, FORMAT_PROGRESS_ID_ANIMATION) : KillTimer(timer);
    case GUI_TIMER_ID_POPUP_REFRESH:
        if (m_popupWnd)
            m_popupWnd->UpdateArea();
        return;
    case GUI_TIMER_ID_FORMAT_POPUP: KillTimer(timer); return OfferFormat();
    case GUI_TIMER_ID_1CH_RECORD_CHECK_POPUP: return Confirm(timer, GUI_MSG_ID_UI_1CH_RECORD_CHECK_POPUP, kYes);
    case GUI_TIMER_ID_FIRMWAREUPGRADE_CHECK_POPUP: return Confirm(timer, GUI_MSG_ID_UI_FIRMWAREUPGRADE_CHECK_POPUP);
    case GUI_TIMER_ID_FORMAT_SUCCESS_CHECK_POPUP: return Confirm(timer, GUI_MSG_ID_UI_FORMAT_SUCCESS_CHECK_POPUP);
    case GUI_TIMER_ID_FORMAT_FAIL_CHECK_POPUP: return Confirm(timer, GUI_MSG_ID_UI_FORMAT_FAIL_CHECK_POPUP);
    default: return CApplicationBase::onTimerEvent(timer);
    }
}

void CNotification::onKeyEvent(const GuiKeyEvent& event) {
    if (LogKeyEvent(event) && m_popupWnd)
        OnAnswer(m_popupWnd->onKeyEvent(event));
}

void CNotification::onMouseEvent(const GuiMouseEvent& event) {
    if (!LogMouseEvent(event) || !m_popupWnd)
        return;
    const int answer = m_popupWnd->HitTest(event);
    if (event.IsRelease())
        OnAnswer(answer);
}

void CNotification::OnAnswer(int answer) {
    if (answer <= 0)
        return;
    AppDebug(kLogDetail, "Event : %s\n", ComponentName(answer));

    switch (answer) {
    case FORMAT_POPUP_ID_YES:
        Show(GUI_NOTIFICATION_SD_FORMATTING);
        AppDebug(kLogInfo, "%s ------> SD%d Format Request.\n", GetName(), m_formatCard);
        return GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST, m_formatCard);
    case FORMAT_POPUP_ID_NO:
        AppDebug(kLogInfo, "%s ------> Format Cancel Request.\n", GetName());
        return GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_CANCEL);
    case FACTORY_FORMAT_ID_YES: return GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_FACTORY_REQUEST, m_formatCard);
    case SD_FORMAT_POPUP_VIEW: return OfferFormat();

    case SD_SELECT_POPUP_ID_0: return Show(GUI_NOTIFICATION_SD_FORMAT_CONFIRM);
    case SD_SELECT_POPUP_ID_1: return;
    case SD_SELECT_POPUP_ID_2: return Show(GUI_NOTIFICATION_SD_FORMAT_CONFIRM, kSecondCard);
    case SD_SELECT_POPUP_ID_CANCEL: return GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_CANCEL);

    case NO_1CH_RECORD_ID:
        return Confirm(GUI_TIMER_ID_1CH_RECORD_CHECK_POPUP, GUI_MSG_ID_UI_1CH_RECORD_CHECK_POPUP, kNo);
    case YES_1CH_RECORD_ID:
        return Confirm(GUI_TIMER_ID_1CH_RECORD_CHECK_POPUP, GUI_MSG_ID_UI_1CH_RECORD_CHECK_POPUP, kYes);
    case FORMATFREE_FORMAT_ID_NO: return GuiSendUiMessage(GUI_MSG_ID_UI_NONFORMATFREE_FORMAT_CHECK_POPUP, kNo);
    case FORMATFREE_FORMAT_ID_YES: return GuiSendUiMessage(GUI_MSG_ID_UI_NONFORMATFREE_FORMAT_CHECK_POPUP, kYes);
    case FIRMWARE_UPGRADE_ID_OK:
        return Confirm(GUI_TIMER_ID_FIRMWAREUPGRADE_CHECK_POPUP, GUI_MSG_ID_UI_FIRMWAREUPGRADE_CHECK_POPUP);
    case FORMAT_SUCCESS_ID_OK:
        return Confirm(GUI_TIMER_ID_FORMAT_SUCCESS_CHECK_POPUP, GUI_MSG_ID_UI_FORMAT_SUCCESS_CHECK_POPUP);
    case FORMAT_FAIL_ID_OK: return Confirm(GUI_TIMER_ID_FORMAT_FAIL_CHECK_POPUP, GUI_MSG_ID_UI_FORMAT_FAIL_CHECK_POPUP);

    case LIVE_VIEW_START: return GuiSendUiMessage(GUI_MSG_ID_UI_LIVE_START);
    case LIVE_VIEW_STOP: return;
    default: return Print("%s Event ID Error - %d event\n", GetName(), answer);
    }
}
