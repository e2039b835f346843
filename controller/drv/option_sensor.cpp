/*
 * Drives the plug-in radar over GPIO lines and turns its output level into messages. Poll() reads
 * the level and posts APP_MSG_ID_UI_OPTION_SENSOR_ACT when it becomes 0; in the factory's check it
 * also steps through the sensitivities. The power state, the check mode and the last reading are
 * atomic, because other threads set or read them while Poll() runs.
 */
#include "controller/drv/option_sensor.h"

#include <utility>

#include "common/text.h"
#include "controller/msg/app_msg.h"
#include "platform/board/node.h"

namespace {

constexpr int kLowLine = 361, kNormalLine = 360, kHighLine = 359, kPowerLine = 357;
constexpr int kLevels = 3;

// The node gives the level of the line whose number is written to it.
constexpr char kReadNode[] = "/sys/devices/platform/gpadc_iio/yfread";
constexpr char kOutputLine[] = "358";

}  // namespace

OptionSensor::OptionSensor(const Logger& log, DriverHost& host)
    : m_log(log),
      m_host(host),
      m_selectLines{board::Gpio(kLowLine), board::Gpio(kNormalLine), board::Gpio(kHighLine)},
      m_powerLine(kPowerLine) {
    for (const board::Gpio& line : m_selectLines)
        line.MakeOutput(false);
    m_powerLine.MakeOutput(false);
}

void OptionSensor::SelectSensitivity(int level) const {
    // All lines go low first, so that a single call does not leave two high. A level outside 0 to
    // 2 takes the last line, 359.
    for (const board::Gpio& line : m_selectLines)
        line.Set(false);
    m_selectLines[level >= 0 && level < kLevels ? level : kLevels - 1].Set(true);
}

void OptionSensor::Enable(bool on) {
    if (!m_popup)
        Switch(on);
}

void OptionSensor::SetPopup(bool popup) {
    // Set before the power goes on, because Enable() does nothing while it is true.
    m_popup = popup;
    if (popup)
        Switch(true);
}

void OptionSensor::Switch(bool on) {
    m_enabled = on;
    m_powerLine.Set(on);
    m_log(kLogInfo, "option sens thread %s\n", on ? "enable" : "disable");
}

void OptionSensor::Poll() {
    board::WriteNode(kReadNode, kOutputLine);
    const int reading = ParseInt(board::ReadNode(kReadNode).value_or("")).value_or(-1);
    const bool changed = m_optionSensorData.exchange(reading) != reading;
    // One message for each run of zeros: the readings 1, 0, 0, 1, 0 post two. A failed read gives
    // -1 and ends a run.
    if (!std::exchange(m_reported, reading == 0) && reading == 0)
        AppUiCommand(APP_MSG_ID_UI_OPTION_SENSOR_ACT);
    if (changed && m_popup)
        ShowCheck(reading);
}

void OptionSensor::ShowCheck(int reading) {
    m_log(kLogInfo, "option sencor check : m_optionSensorData(%d), optionSensorValue(%d)\n", reading, m_checkedLevel);
    if (reading == 0)
        return m_host.GuiCommand(IPC_MSG_ID_DASHVIEW_DRIVE_START);
    SelectSensitivity(m_checkedLevel);
    m_host.GuiNotificationParam(GUI_NOTIFICATION_OPTION_SENSOR_CHECK, m_checkedLevel);
    m_checkedLevel = (m_checkedLevel + 1) % kLevels;
}
