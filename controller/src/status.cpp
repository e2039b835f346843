#include "controller/src/status.h"

#include "controller/src/devices.h"
#include "controller/src/utilities.h"
#include "platform/os/cpu_usage.h"
#include "platform/os/file.h"
#include "platform/os/history.h"

namespace {

constexpr board::Duration kCpuSamplePeriod = 5s;
constexpr int kKilo = 1024;

Guarded<CpuUsage> g_cpu;
Worker g_cpuMonitor;

// As of the last memory report.
struct {
    int usedMB = 0, totalMB = 0;
    CpuUsage cpu{};
} g_load;

void AppMonitorCpuUsage() {
    CpuMeter meter;
    do {
        if (const auto usage = meter.ZRLUTIL_UsageCpuGet()) {
            AppDebug(kLogInfo, "cpu: USR %d%% / SYS %d%% (%d%%)\n", usage->user, usage->system, usage->total);
            g_cpu.Store(*usage);
        }
    } while (g_cpuMonitor.SleepFor(kCpuSamplePeriod));
}

int KilobytesIn(const std::string& meminfo, const std::string& name) {
    const size_t at = meminfo.find("\n" + name + ":");
    return at == std::string::npos ? 0 : ParseInt(meminfo.substr(meminfo.find(':', at) + 1)).value_or(0);
}

void UpdateHistory() {
    const DashHubInfo& info = dashHubInfo;
    history_set_drive(!IsPark(), info.eventStatus == EVENT_STATUS_GSENSOR, info.eventStatus == EVENT_STATUS_MOTION);
    history_set_gps(!IsPark(), {.received = drv.gps->GetStatus() == GPS_STATUS_RECEIVING,
                                .speed = static_cast<int>(info.gpsSpeed),
                                .north = drv.gps->GetNorthSouth(),
                                .latitude = info.gpsLatitude,
                                .longitude = info.gpsLongitude,
                                .east = drv.gps->GetEastWest()});
}

void UpdateFactoryReadings() {
    for (int input = 0; input < kRearInputs; ++input)
        dashHubInfo.rawRearStatus[input] = drv.rearCam->GetRearSignal(input);
    dashHubInfo.rawAccStatus = drv.battery->GetAccInput();
    dashHubInfo.rawDcStatus = drv.battery->GetDc();
    if (const auto time = drv.rtc->GetRTCTime())
        dashHubInfo.rtcTime = DateTime::From(*time);
    dashHubInfo.rtcType = drv.rtc->GetRTCType();
}

}  // namespace

void AppGpsPositionUpdate() {
    const GpsPosition position = drv.gps->GetPosition();
    dashHubInfo.gpsLatitude = position.latitudeNmea;
    dashHubInfo.gpsLongitude = position.longitudeNmea;
    if (position.status == GPS_STATUS_RECEIVING)
        dashHubInfo.gpsSpeed = position.speed;
}

void AppInfoUpdate() {
    DashHubInfo& info = dashHubInfo;
    info.rearNum = IsPark() && !GetParkRearCameraUseValue() ? 0 : DeviceDrvGetRearCamCount();
    info.rearConnect = info.rearNum != 0;

    AppGpsPositionUpdate();
    info.gpsRmcReceived = drv.gps->IsRmcReceived();
    info.gpsRunHours = drv.gps->GetTripDistance();
    info.gpsMaxSpeed = drv.gps->GetMaxSpeed();
    info.gpsSnrAverage = drv.gps->GetSnrAverage();

    info.accStatus = drv.battery->GetAccInput();
    info.voltageType = drv.battery->GetVoltageType();
    info.voltageLevel = drv.battery->GetVoltage();
    info.temperature = drv.temp->GetTemperature();
    const GValue g = drv.gsensor->GetGValue();
    info.gsensorX = g.x;
    info.gsensorY = g.y;
    info.gsensorZ = g.z;

    info.memUsed = g_load.usedMB;
    info.memTotal = g_load.totalMB;
    info.cpuUser = g_load.cpu.user;
    info.cpuSystem = g_load.cpu.system;
    info.wakeupCount = app.sleepCount;

    UpdateHistory();
    if (app.factoryMode)
        UpdateFactoryReadings();
    AppDebug(kLogTrace, "AppInfoUpdate\n");
}

void AppMonitorStart() {
    if (g_cpuMonitor.Start("CPU monitor", AppMonitorCpuUsage))
        AppDebug(kLogInfo, "AppMonitorCpuUsage - create ok : ret - %d, tid - %ld\n", 0, g_cpuMonitor.Handle());
    else
        AppDebug(kLogError, "AppMonitorCpuUsage - create error:%d(%s)\n", errno, ErrorText());
}

void AppMonitorStop() { g_cpuMonitor.Stop(); }

void AppMemoryReport() {
    const std::string meminfo = "\n" + ReadFile("/proc/meminfo").value_or("");
    const auto kB = [&](const char* name) { return KilobytesIn(meminfo, name); };
    const int total = kB("MemTotal") / kKilo;
    const int used = (kB("MemTotal") - kB("MemFree")) / kKilo - kB("Buffers") / kKilo - kB("Cached") / kKilo;
    if (used == 0)
        AppDebug(kLogError, "use_mem:%d\n", used);

    AppDebug(kLogInfo, "Temp:%03d 'C. Volt:%02.1f V AccVolt:%02.1f(limit:%02.1f V) V GPS:%d dB\n",
             dashHubInfo.temperature, dashHubInfo.voltageLevel, drv.battery->GetAdcVoltage() / 1000.0,
             drv.battery->GetAccCheckVoltage() / 1000.0, dashHubInfo.gpsSnrAverage);
    if (total == 0)
        AppDebug(kLogInfo, "MEM: total mem error:0\n");
    else
        AppDebug(kLogInfo, "MEM: %dM/%dM %d%% (CMA %dM/%dM)\n", used, total, used * 100 / total,
                 (kB("CmaTotal") - kB("CmaFree")) / kKilo, kB("CmaTotal") / kKilo);
    g_load = {used, total, g_cpu.Load()};
}
