#include "controller/src/log_options.h"

#include <fcntl.h>
#include <unistd.h>

#include "controller/src/devices.h"
#include "controller/src/timer_ids.h"
#include "controller/src/trigger_files.h"
#include "controller/src/utilities.h"

namespace {

// Standard output as it was, while it goes into the system log.
board::Fd g_console;

void RedirectOutput(const std::string& path) {
    const board::Fd log = board::Fd::Open(path, O_WRONLY | O_APPEND);
    if (log && !g_console)
        g_console = board::Fd(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
    if (!log || dup2(log.get(), STDOUT_FILENO) < 0)
        AppDebug(kLogError, "System Log(%s) Generate Error:%d(%s)\n", path.c_str(), errno, ErrorText());
}

void RestoreOutput() {
    if (g_console && dup2(g_console.get(), STDOUT_FILENO) < 0)
        AppDebug(kLogError, "System Log(/dev/console) Generate Error:%d(%s)\n", errno, ErrorText());
    g_console = {};
}

bool IsAskedFor(const char* name, const char* log) {
    const auto file = TriggerFile::Find(name);
    if (file)
        AppDebug(kLogInfo, "%s Log Generate. %s\n", log, file->path());
    return file.has_value();
}

void ReadOptions() {
    LogOptions& options = app.logOptions = {.checked = true};
    options.gps = IsAskedFor("gpslog.txt", "GPS");
    options.voltage = IsAskedFor("voltagelog.txt", "Voltage");
    options.temperature = IsAskedFor("templog.txt", "Temperature");
    if (IsAskedFor("bootlog.txt", "Boot"))
        drv.log->BootEnable(dashHubInfo.bootCountOn);
    if (IsAskedFor("systemlog.txt", "System"))
        RedirectOutput(ConfigPath("systemlog.txt"));
    options.gsensor = IsAskedFor("gsensorlog.txt", "GSensor");

    const auto autoWakeup = TriggerFile::Find("autowakeup.txt");
    app.autoWakeupCheck = autoWakeup.has_value();
    if (autoWakeup) {
        app.autoWakeupDuration = autoWakeup->Number(0, kDefaultAutoWakeupSeconds);
        AppDebug(kLogInfo, ">>>>>>>autoWakeupCheck: %d, autoWakeupDuration: %d <<<<<<<<\n", 1, app.autoWakeupDuration);
    }
    app.radarDebug = TriggerFile::Find("radar_debug.txt").has_value();
    if (app.radarDebug)
        AppDebug(kLogInfo, "Radar debug Check : %d \n", 1);
}

}  // namespace

void AppLogOptionCheck() {
    if (app.logOptions.checked)
        AppDebug(kLogError, "AppLogOptionCheck skip. already checked.\n");
    else
        ReadOptions();

    const LogOptions& options = app.logOptions;
    if (options.gps) {
        drv.log->GpsEnable();
        drv.gps->SetLogEnable(true);
    }
    if (options.voltage)
        drv.log->VoltageEnable();
    if (options.temperature)
        drv.log->TemperatureEnable();
    if (options.voltage || options.temperature)
        drv.log->Enable();
    if (options.gsensor)
        drv.log->GSensorEnable();
}

void AppLogOptionStop(LogStop how) {
    if (how.stopTests)
        KillTimers({APP_TIMER_ID_AUTO_EVENT, APP_TIMER_ID_RANDOM_EVENT, APP_TIMER_ID_AUTO_TOUCH});
    if (drv.log->IsLogEnabled()) {
        drv.gps->SetLogEnable(false);
        drv.log->Disable();
        drv.log->LogClose();
    }
    if (!how.keepOutput)
        RestoreOutput();
}
