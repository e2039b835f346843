#include "controller/drv/CWatchdog.h"

#include "platform/board/node.h"
#include "platform/os/clock.h"

namespace {

constexpr char kIntervalNode[] = "/sys/devices/platform/pmic-watchdog/interval";
constexpr char kRefreshNode[] = "/sys/devices/platform/pmic-watchdog/refresh";
constexpr int kIntervalSeconds = 20;
constexpr board::Duration kPeriod = 2s;

void Feed() { board::WriteNode(kRefreshNode, "1"); }

}  // namespace

CWatchdog::CWatchdog(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_WATCHDOG", ", stop:0") { Create(); }

void CWatchdog::RefreshStop() {
    DrvDebug(kLogError, BOLD_RED "[EXTERNAL WATCHDOG REFRESH STOP]\n" PLAIN);
    m_refreshStop = true;
}

void CWatchdog::RefreshStart() {
    DrvDebug(kLogError, BOLD_RED "[EXTERNAL WATCHDOG REFRESH START]\n" PLAIN);
    m_refreshStop = false;
}

void CWatchdog::SetInterval(int seconds) {
    board::WriteNode(kIntervalNode, std::to_string(seconds));
    DrvDebug(kLogError, BOLD_RED "[EXTERNAL WATCHDOG REFRESH START(%d)]\n" PLAIN, seconds);
    Feed();
}

void CWatchdog::Run() {
    SetInterval(kIntervalSeconds);
    do {
        if (m_refreshStop) {
            DrvDebug(kLogInfo, "Watchdog Stopped\n");
            continue;
        }
        Feed();
        DrvDebug(kLogDebug, "Watchdog run time:%ssec\n", SecondsText(board::WallNow().time_since_epoch()).c_str());
    } while (SleepWhileRun(kPeriod));
}
