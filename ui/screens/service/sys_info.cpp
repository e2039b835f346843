#include "ui/screens/service/sys_info.h"

#include "common/text.h"
#include "platform/os/clock.h"
#include "ui/core/context.h"
#include "ui/core/draw.h"

namespace {

constexpr board::Duration kRefreshPeriod = 2s;

// The first readings after power-on would spoil the extremes.
constexpr int kWarmUpRefreshes = 5;

constexpr int kRowX = 4, kRowHeight = 20;

struct BandPlace {
    GuiRect area;
    int firstRowY;
};
constexpr BandPlace kBandPlaces[] = {
    {{0, 0, kPanelWidth, 100}, 20}, {{0, 100, kPanelWidth, 80}, 100}, {{0, 180, kPanelWidth, 60}, 180}};

unsigned Percent(uint32_t part, uint32_t whole) {
    return whole ? static_cast<unsigned>(uint64_t{part} * 100 / whole) : 0;
}

std::string CpuRow(const char* label, uint32_t user, uint32_t system) {
    return Format("%s : USR %u%% / SYS %u%% / TOTAL %u%%", label, user, system, user + system);
}

}  // namespace

CSysInfo::CSysInfo(int id, const char* name) : CApplicationBase(id, name, "BB_DEBUG_SYSINFO") {
    StartTimer(GUI_TIMER_ID_SYSINFO_REFRESH, kRefreshPeriod);
}

void CSysInfo::Reload() {
    if (!IsTimerStart(GUI_TIMER_ID_SYSINFO_REFRESH))
        StartTimer(GUI_TIMER_ID_SYSINFO_REFRESH, kRefreshPeriod);
    m_cycle.Reset();
    m_extremes = {};
    m_band = kBoardBand;
    m_exit = false;
}

void CSysInfo::Exit() {
    CApplicationBase::Exit();
    KillTimer(GUI_TIMER_ID_SYSINFO_REFRESH);
}

void CSysInfo::onTimerEvent(GuiTimerId timer) {
    if (timer != GUI_TIMER_ID_SYSINFO_REFRESH)
        return CApplicationBase::onTimerEvent(timer);
    if (m_cycle.ShowsFigures())
        DrawInfo();
    if (m_warmUp == kWarmUpRefreshes)
        m_band = (m_band + 1) % kBands;
}

void CSysInfo::onMouseEvent(const GuiMouseEvent& event) {
    if (!LogMouseEvent(event) || !event.IsRelease())
        return;
    m_band = kBoardBand;
    AppDebug(kLogInfo, "appInfo : GUI_MSG_ID_UI_MOUSE_UP screen:%d, pipType:%d\n", m_cycle.ShowsFigures(),
             m_cycle.pipType());
    if (m_cycle.Step(GetName(), AppDebug))
        DrawInfo();
}

void CSysInfo::DrawInfo() {
    if (m_warmUp < kWarmUpRefreshes) {
        Reload();
        if (++m_warmUp < kWarmUpRefreshes)
            return;
    }
    UpdateExtremes();

    const auto [area, firstRowY] = kBandPlaces[m_band];
    GuiDrawFillRect(area, GUI_COLOR_BLACK);
    for (int y = firstRowY; const std::string& row : Rows()) {
        const bool heading = m_band == kBoardBand && y == firstRowY;
        GuiDrawStringAlign({kRowX, y, kPanelWidth - kRowX, kRowHeight}, row,
                           {kFontSmall, heading ? GUI_COLOR_YELLOW : GUI_COLOR_WHITE, GUI_ALIGN_TOP, GUI_ALIGN_LEFT});
        y += kRowHeight;
    }
    GuiUpdateScreen();
}

void CSysInfo::UpdateExtremes() {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    Extremes& most = m_extremes;
    most.maxVolts = std::max(most.maxVolts, hub.voltageLevel);
    if (hub.voltageLevel > 0 && (most.minVolts == 0 || hub.voltageLevel < most.minVolts))
        most.minVolts = hub.voltageLevel;
    most.temperature = std::max(most.temperature, hub.temperature);
    most.memUsed = std::max<uint32_t>(most.memUsed, hub.memUsed);

    const uint32_t user = hub.cpuUser, system = hub.cpuSystem;
    if (user + system > most.cpuUser + most.cpuSystem)
        std::tie(most.cpuUser, most.cpuSystem) = std::tie(user, system);
}

std::vector<std::string> CSysInfo::Rows() const {
    const DashHubInfo& hub = GuiGetDashHubInfo();
    const Extremes& most = m_extremes;
    const uint32_t used = hub.memUsed, total = hub.memTotal, user = hub.cpuUser, system = hub.cpuSystem;
    switch (m_band) {
    case kBoardBand:
        return {Format("BOOT : %03d:%03d:%03d", hub.reserved4[0], hub.reserved4[1], hub.wakeupCount),
                "DATE : " + DateTimeText(board::LocalTime(), " "),
                Format("VOLT : %02.1fV, MAX %02.1fV MIN %02.1fV", hub.voltageLevel, most.maxVolts, most.minVolts),
                Format("TEMP : %d'C, MAX %d'C", hub.temperature, most.temperature)};
    case kMemoryBand:
        return {Format("MEM : %uM/%uM %u%%, MAX : %uM/%uM %u%%", used, total, Percent(used, total), most.memUsed, total,
                       Percent(most.memUsed, total)),
                Format("TOTAL : %uM", total), Format("USE : %uM", used)};
    default:
        return {CpuRow("CPU", user, system), CpuRow("MAX", most.cpuUser, most.cpuSystem),
                Format("TOTAL : %u%%", user + system)};
    }
}
