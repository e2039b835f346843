#include "platform/os/cpu_usage.h"

#include <sstream>

#include "platform/os/file.h"

std::optional<CpuUsage> CpuMeter::ZRLUTIL_UsageCpuGet() {
    std::istringstream line(ReadFile("/proc/stat", 256).value_or(""));
    std::string name;
    uint64_t user, nice, system, idle, ioWait, irq, softIrq;
    if (!(line >> name >> user >> nice >> system >> idle >> ioWait >> irq >> softIrq))
        return std::nullopt;

    const Ticks now{user + nice, system + irq + softIrq, idle + ioWait};
    const Ticks spent{now.user - m_previous.user, now.system - m_previous.system, now.idle - m_previous.idle};
    m_previous = now;
    const uint64_t all = spent.user + spent.system + spent.idle;
    if (all == 0)
        return std::nullopt;
    const auto percent = [all](uint64_t ticks) { return static_cast<int>(ticks * 100 / all); };
    return CpuUsage{percent(spent.user), percent(spent.system), percent(spent.user + spent.system)};
}
