#include "ui/screens/service/gps_sense.h"

#include <array>

#include "common/text.h"
#include "platform/os/clock.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/draw.h"

namespace {

constexpr GuiRect kButton{240, 0, 80, 40};
constexpr board::Duration kKeyPressShown = 1s;

constexpr int kLine = kFontSmall;
constexpr GuiTextStyle kText{kFontSmall, GUI_COLOR_WHITE, GUI_ALIGN_TOP, GUI_ALIGN_LEFT};

constexpr int kChartX = 36, kChartWidth = 248, kChartBottom = 220;
constexpr int kTopSnr = 50, kPixelsPerDb = 2, kGridStep = 5, kAxisStep = 25;
constexpr int kBars = 15, kFirstBarX = 40, kBarPitch = 16, kBarWidth = 12;

// For each 10 dB.
constexpr GuiColorId kBarColors[] = {GUI_COLOR_RED,   GUI_COLOR_ORANGE, GUI_COLOR_YELLOW,
                                     GUI_COLOR_GREEN, GUI_COLOR_BLUE,   GUI_COLOR_BLUE};

struct Satellite {
    int snr, number;
};

struct Sky {
    std::array<Satellite, kGpsSenseSatellites> satellites;  // the strongest first
    int count;
};

Sky SkyOf(const GpsSenseInfo& gps) {
    Sky sky{.count = std::clamp(gps.satellites, 0, kGpsSenseSatellites)};
    for (int index = 0; index < kGpsSenseSatellites; ++index)
        sky.satellites[index] = {gps.snr[index], gps.prn[index]};
    std::ranges::stable_sort(std::span(sky.satellites).first(sky.count), std::greater(), &Satellite::snr);
    return sky;
}

std::string SatelliteLine(const GpsSenseInfo& gps, const Sky& sky) {
    constexpr int kAveraged = 5, kNumberLimit = 1000;
    int64_t sum = 0;
    std::string best;
    for (const Satellite& satellite : std::span(sky.satellites).first(kAveraged)) {
        sum += satellite.snr;
        best += Format("%s%d", best.empty() ? "" : " ", satellite.snr);
    }
    return Format("Satellite : %d, MAX : %d[%d], AVG : %d[%s]", gps.satellites, sky.satellites[0].snr,
                  sky.satellites[0].number % kNumberLimit, static_cast<int>(sum / kAveraged), best.c_str());
}

std::vector<std::string> Lines(const GpsSenseInfo& gps, const Sky& sky) {
    const int toFix = gps.status == GPS_STATUS_NONE ? 0 : gps.secondsToFix;
    return {
        "Curr Time : " + DateTimeText(board::LocalTime(), " "),
        Format("Latitude  : %3.6f", gps.latitude),
        Format("Longitude : %3.6f", gps.longitude),
        Format("Speed     : %d[%s]", gps.speed,
               gps.fixMode == GSA_FIX_2D   ? "2D"
               : gps.fixMode == GSA_FIX_3D ? "3D"
                                           : "NO"),
        Format("HDOP      : %2.2f", gps.hdop),
        SatelliteLine(gps, sky),
        Format("TTFF      : %d MIN %02d SEC", toFix / 60, toFix % 60),
    };
}

void DrawChart(const Sky& sky, const GuiFont& numberFont) {
    for (int snr = 0; snr <= kTopSnr; snr += kGridStep) {
        const int y = kChartBottom - kPixelsPerDb * snr;
        const bool axis = snr % kAxisStep == 0;
        GuiDrawFillRect({kChartX, y, kChartWidth, axis ? 2 : 1}, axis ? GUI_COLOR_WHITE : GUI_COLOR_GRAY);
        if (axis)
            GuiDrawStringAlign({kChartX + kChartWidth + 4, y - kLine / 2, 32, kLine}, std::to_string(snr), kText);
    }
    for (int bar = 0; bar < std::min(kBars, sky.count); ++bar) {
        const int x = kFirstBarX + bar * kBarPitch;
        const int snr = std::clamp(sky.satellites[bar].snr, 0, kTopSnr), height = kPixelsPerDb * snr;
        GuiDrawFillRect({x, kChartBottom - height, kBarWidth, height}, kBarColors[snr / 10]);
        GuiDrawStringAlign({x - 2, kChartBottom + 2, kBarPitch, kLine}, std::to_string(sky.satellites[bar].number),
                           {.font = &numberFont});
    }
}

void DrawButton(bool pressed) {
    GuiDrawFillRect(kButton, pressed ? GUI_COLOR_BLUE : GUI_COLOR_YELLOW);
    GuiDrawStringAlign(kButton, "Cold Start", {kFontSmall, GUI_COLOR_RED});
}

}  // namespace

void CGPSSense::Reload() {
    m_cycle.Reset();
    m_pressed = false;
    m_exit = false;
}

void CGPSSense::onUserEvent(const GuiUserEvent& event) {
    if (event.id != GUI_MSG_ID_UI_GPS_SENSE_UPDATE)
        CApplicationBase::onUserEvent(event);
    else if (m_cycle.ShowsFigures())
        ShowPanel();
}

void CGPSSense::onKeyEvent(const GuiKeyEvent& event) {
    if (!LogKeyEvent(event) || !event.IsRelease())
        return;
    if (event.key == KEY_VALUE_CH)
        return StepCameras();
    ShowButton(true);
    GuiPause(kKeyPressShown);
    ColdStart();
}

void CGPSSense::onMouseEvent(const GuiMouseEvent& event) {
    LogMouseEvent(event);
    const bool onButton = m_cycle.ShowsFigures() && GuiRectContains(kButton, event.x, event.y);
    if (event.IsPress() && onButton)
        ShowButton(true);
    else if (event.IsRelease())
        onButton ? ColdStart() : StepCameras();
}

void CGPSSense::StepCameras() {
    AppDebug(kLogInfo, "GPSSense : GUI_MSG_ID_UI_MOUSE_UP screen:%d, pipType:%d\n", m_cycle.ShowsFigures(),
             m_cycle.pipType());
    if (m_cycle.Step(GetName(), AppDebug))
        ShowPanel();
}

void CGPSSense::ColdStart() {
    ShowButton(false);
    GuiSendUiMessage(GUI_MSG_ID_UI_GPS_COLD_START);
}

void CGPSSense::ShowButton(bool pressed) {
    DrawButton(m_pressed = pressed);
    GuiUpdateRect(kButton);
}

void CGPSSense::ShowPanel() const {
    const GpsSenseInfo& gps = GuiGetGpsSenseInfo();
    const Sky sky = SkyOf(gps);
    GuiDrawFillRect(kScreenRect, GUI_COLOR_BLACK);
    DrawButton(m_pressed);
    for (int y = kLine; const std::string& line : Lines(gps, sky)) {
        AppDebug(kLogTrace, "%s\n", line.c_str());
        const bool fits = GuiGetStringWidth(line, kText) <= kPanelWidth - kLine;
        GuiTextStyle style = kText;
        style.font = fits ? nullptr : &m_narrowFont;
        GuiDrawStringAlign({kLine, fits ? y : y + 2, kPanelWidth - kLine, kLine}, line, style);
        y += kLine;
    }
    DrawChart(sky, m_narrowFont);
    GuiUpdateScreen();
}
