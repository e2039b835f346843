#include "ui/screens/service/service_page.h"

#include "common/text.h"
#include "platform/os/clock.h"

namespace {

constexpr board::Duration kInputDelay = 2s;
constexpr GuiRect kFirstRow{10, 6, kPanelWidth - 10, 18};

}  // namespace

void CServicePage::Open() {
    AppDebug(kLogInfo, "Reload\n");
    m_enabled = false;
    m_pressed.reset();
    m_exit = false;
    DrawPage();
    StartTimer(m_enableTimer, kInputDelay);
}

void CServicePage::Exit() {
    CApplicationBase::Exit();
    m_enabled = false;
    KillTimer(m_enableTimer);
}

void CServicePage::Enable() {
    KillTimer(m_enableTimer);
    m_enabled = true;
}

bool CServicePage::IsEnabled(const std::string& handler) const {
    if (!m_enabled)
        AppDebug(kLogError, "%s. Not Enable. Skip\n", handler.c_str());
    return m_enabled;
}

void CServicePage::onKeyEvent(const GuiKeyEvent& event) {
    if (IsEnabled("onKeyEvent"))
        LogKeyEvent(event);
}

void CServicePage::onUserEvent(const GuiUserEvent& event) {
    if (!IsEnabled(Format("onUserEvent[%d]", event.id)))
        return;
    if (event.id == GUI_MSG_ID_UI_GPS_SENSE_UPDATE)
        LogUserEvent(kLogVerbose, event.id);
    else
        LogIgnoredUserEvent(event);
}

void CServicePage::DrawPage() const {
    GuiDirectDrawClear(kScreenRect);
    for (GuiRect area = kFirstRow; const std::string& row : Rows()) {
        GuiDirectDrawStringAlign(area, row, {kFontSmall, GUI_COLOR_WHITE, GUI_ALIGN_TOP, GUI_ALIGN_LEFT});
        area.y += area.height;
    }
    DrawButtons();
}

void CServicePage::DrawButtons() const {
    for (int index = 0; const auto& [area, label] : Buttons()) {
        GuiDrawFillRect(area, m_pressed == index++ ? GUI_COLOR_GREEN : GUI_COLOR_WHITE);
        GuiDrawStringAlign(area, label, {kFontSmall, GUI_COLOR_BLACK});
    }
    GuiUpdateScreen();
}

void CServicePage::TouchButtons(const GuiMouseEvent& event, const std::function<void(int button)>& act) {
    std::vector<int> touched;
    for (int index = 0; const Button& button : Buttons()) {
        if (GuiRectContains(button.area, event.x, event.y))
            touched.push_back(index);
        ++index;
    }
    // Of overlapping buttons, the last is the one shown pressed.
    m_pressed = event.IsPress() && !touched.empty() ? std::optional(touched.back()) : std::nullopt;
    if (!event.IsRelease() || touched.empty())
        return DrawButtons();
    for (const int button : touched) {
        DrawButtons();
        act(button);
    }
}

// "1.16" as "1.1.6(000)".
std::string CServicePage::VersionText() {
    return Format("%.3s.%s(000)     MODEL: %s", kFirmwareVersion, &kFirmwareVersion[3], kModel);
}

std::string CServicePage::UtcText() {
    const std::time_t now = board::WallSeconds();
    std::tm time{};
    return DateTimeText(*gmtime_r(&now, &time), " ");
}

std::string CServicePage::GsensorText(const DashHubInfo& hub) {
    return Format("Gsens: X:%1.2f Y:%1.2f Z:%1.2f", hub.gsensorX, hub.gsensorY, hub.gsensorZ);
}

const char* CServicePage::GpsText(const DashHubInfo& hub) {
    return hub.gpsStatus == GPS_STATUS_CONNECTED   ? "GPS: CONNECT"
           : hub.gpsStatus == GPS_STATUS_RECEIVING ? "GPS: RECEIVE"
                                                   : "GPS: DISCONNECT";
}
