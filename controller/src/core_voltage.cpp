#include "controller/src/core_voltage.h"

#include "controller/src/devices.h"
#include "controller/src/utilities.h"
#include "platform/board/node.h"

namespace {

// In hundredths of a volt.
constexpr int kLowestLevel = 86, kNormalLevel = 92, kStep = 2;
constexpr int kLowestLevelCommand = 0x84A4;  // the register's value rises with the level
constexpr int kHotAbove = 69;                // °C

int g_level = kNormalLevel;

void AppSetVoltage(int level) {
    g_level = level;
    board::WriteNode(kPmicRegisterNode, Format("%04X", kLowestLevelCommand + level - kLowestLevel));
    AppDebug(kLogInfo, "[SYS VOLTAGE] 0.%dV\n", level);
}

}  // namespace

void AppVoltageStep() {
    if (dashHubInfo.eventStatus == EVENT_STATUS_GSENSOR || dashHubInfo.eventStatus == EVENT_STATUS_MANUAL)
        return AppDebug(kLogInfo, "[SYS VOLTAGE] record status is event. skip\n");
    if (!IsRecording())
        return AppDebug(kLogInfo, "[SYS VOLTAGE] record status is stopped. skip\n");

    const bool hot = drv.temp->GetTemperature() > kHotAbove;
    const char* direction = hot ? "DOWN" : "UP";
    const int next = std::clamp(g_level + (hot ? -kStep : kStep), kLowestLevel, kNormalLevel);
    if (next == g_level)
        return AppDebug(kLogInfo, "[SYS VOLTAGE] %s done\n", direction);
    AppDebug(kLogInfo, "[SYS VOLTAGE] %s 0.%dV => 0.%dV\n", direction, g_level, next);
    AppSetVoltage(next);
}

void AppVoltageReset() { AppSetVoltage(kNormalLevel); }
