#include "controller/drv/CTemp.h"

#include <array>
#include <numeric>

#include "common/text.h"
#include "controller/msg/app_msg.h"
#include "platform/board/node.h"
#include "platform/os/clock.h"

namespace {

constexpr char kThermalNode[] = "/sys/devices/virtual/thermal/thermal_zone0/temp";
constexpr int kSamples = 10;
constexpr int kFillingPeriod = 20, kPeriod = 1000;  // ms
constexpr board::Duration kDriveDelay = 540s;

int ReadCelsius() { return std::max(ParseInt(board::ReadNode(kThermalNode).value_or("")).value_or(0), 0) / 1000; }

std::string TextOf(const TemperatureLimits& limits, const char* lastSeparator) {
    return Format(
        "powerOn:%d, powerOff:%d, lcdOn:%d, lcdOff:%d, clockDown:%d, clockUp:%d, tempWait:%d, lcdWait:%d%s"
        "clkWait:%d",
        limits.powerOn, limits.powerOff, limits.lcdOn, limits.lcdOff, limits.clockDown, limits.clockUp, limits.tempWait,
        limits.lcdWait, lastSeparator, limits.clkWait);
}

}  // namespace

CTemp::CTemp(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_TEMP", ", " + TextOf({}, ", ")) { Create(); }

void CTemp::SetHighTempEvent(bool enable) {
    DrvDebug.Framed(kLogInfo, '+', 29, "High Temperature Event Set:%d", enable);
    m_highTempEvent = enable;
    m_resetStep = true;
}

void CTemp::SetTemperatureLimit(const TemperatureLimits& limits) {
    m_limits.Store(limits);
    DrvDebug(kLogInfo, "++ Temperature Set \n");
    DrvDebug.Framed(kLogInfo, '+', 60, "%s", TextOf(limits, " ").c_str());
}

void CTemp::SetRecordMode(RecordMode mode) {
    const bool drive = mode == RECORD_MODE_DRIVE;
    m_driveWaitEnd.Store(drive ? std::optional(board::Now() + kDriveDelay) : std::nullopt);
    DrvDebug(kLogInfo, "Temp Record Mode Set - record:%s. time:%d\n", drive ? "DRIVE" : "PARK",
             static_cast<int>(Clock_GetSystemElapseSEC()));
}

void CTemp::Run() {
    std::array<int, kSamples> ring{};
    for (size_t count = 0; SleepWhileRun((m_ready ? kPeriod : kFillingPeriod) * 1ms); ++count) {
        const int reading = ring[count % kSamples] = ReadCelsius();
        if (count < kSamples)
            continue;
        m_temperature = std::reduce(ring.begin(), ring.end()) / kSamples;
        m_ready = true;
        if (!IsEnable())
            continue;

        if (IsDriveDelayed()) {
            m_step = TEMP_STEP_NORMAL;
            m_timers = {};
            continue;
        }
        Protect();
        DrvDebug(kLogDebug, "event:%d, valid:1, (adc = %d, 0mV, %d C) %d %d 0 0 %d %d\n", m_highTempEvent.load(),
                 reading, GetTemperature(), m_timers.lcdOn, m_timers.lcdOff, m_timers.power, m_step);
    }
}

bool CTemp::IsDriveDelayed() {
    return m_driveWaitEnd.With([this](std::optional<board::Instant>& end) {
        if (end && board::Now() >= *end) {
            end.reset();
            DrvDebug(kLogInfo, "\nTemp Drive Mode Wait End\n\n");
        }
        return end.has_value();
    });
}

void CTemp::Protect() {
    if (m_resetStep.exchange(false)) {
        if (m_step == TEMP_STEP_POWER_OFF)
            m_step = TEMP_STEP_HOT;
        m_timers = {};
        DrvDebug(kLogError, "Reset TEMP step\n");
    }

    // A limit of 0 is none.
    const TemperatureLimits limits = m_limits.Load();
    const auto isAbove = [this](int limit) { return limit > 0 && m_temperature > limit; };
    const auto isBelow = [this](int limit) { return limit > 0 && m_temperature < limit; };

    if (m_step == TEMP_STEP_POWER_OFF) {
        if (!m_highTempEvent || !isBelow(limits.powerOn)) {
            m_timers = {};
        } else if (HasLasted(&Timers::power, limits.tempWait)) {
            ReportStep(48, "TEMP_STEP_POWER_ON", APP_MSG_ID_UI_TEMP_POWER_ON);
            m_step = TEMP_STEP_NORMAL;
        }
    } else if (isAbove(limits.powerOff)) {
        if (HasLasted(&Timers::power, limits.tempWait)) {
            ReportLcdOff();
            const bool powerOff = m_highTempEvent;
            if (powerOff)
                ReportStep(49, "TEMP_STEP_POWER_OFF", APP_MSG_ID_UI_TEMP_POWER_OFF);
            m_step = powerOff ? TEMP_STEP_POWER_OFF : TEMP_STEP_HOT;
        }
    } else if (isAbove(limits.lcdOff)) {
        if (HasLasted(&Timers::lcdOff, limits.lcdWait)) {
            ReportLcdOff();
            m_step = TEMP_STEP_LCD_OFF;
        }
    } else if (isBelow(limits.lcdOn) && m_step != TEMP_STEP_NORMAL) {
        if (HasLasted(&Timers::lcdOn, limits.lcdWait)) {
            m_lcdOffState = false;
            ReportStep(46, "TEMP_STEP_NORMAL", APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_DISABLE);
            m_step = TEMP_STEP_NORMAL;
        }
    } else {
        m_timers = {};
    }
}

// Runs one timer and clears the others.
bool CTemp::HasLasted(int Timers::*timer, int limit) {
    const int time = std::exchange(m_timers, {}).*timer;
    if (time <= limit)
        m_timers.*timer = time + kPeriod;
    return time > limit;
}

void CTemp::ReportLcdOff() {
    if (m_step != TEMP_STEP_NORMAL)
        return;
    m_lcdOffState = true;
    ReportStep(47, "TEMP_STEP_LCD_OFF", APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE);
}

void CTemp::ReportStep(int width, const char* next, int32_t message) {
    DrvDebug.Event(width, "[EVENT] temp(%d'C) step %d -> %s", GetTemperature(), m_step, next);
    AppUiCommand(message);
}
