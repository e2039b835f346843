#include "controller/src/life_cycle.h"

#include <csignal>

#include "controller/src/app_thread.h"
#include "controller/src/devices.h"
#include "controller/src/ipc_thread.h"
#include "controller/src/power_off.h"
#include "controller/src/programs.h"
#include "controller/src/record.h"
#include "controller/src/settings_apply.h"
#include "controller/src/sleep.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/timer_ids.h"
#include "controller/src/utilities.h"
#include "platform/os/file.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/program.h"

namespace {

constexpr char kProgramName[] = "DashHub";

// How long a signal waits for the main thread. After a crash that thread may be the one that cannot go on.
constexpr board::Duration kHaltPatience = 30s, kHaltPatienceAfterCrash = 500ms;

constexpr board::Duration kPowerOffRetryPeriod = 100ms;
constexpr int kPowerOffAttemptsBeforeReboot = 5;

// What the last wake-up asked for; it counts for every later end.
AppPowerCommand g_wakeup{};

void PrintBetweenRules(int width, const std::string& text) {
    const std::string rule(width, '-');
    Print("\n%s\n%s\n%s\n\n", rule.c_str(), text.c_str(), rule.c_str());
}

// What ends with every run of the application.
void AppDestroy() {
    AppMonitorStop();
    if (std::exchange(dashHubInfo.playEnter, 0)) {
        LogFramed('+', " Player Run. Kill player process. ");
        AppPlayerKill();
    }
    if (std::exchange(dashHubInfo.settingEnter, 0)) {
        AppDebug(kLogInfo, "Gui Setting.\n");
        if (IsSettingUpdate()) {
            ClearSettingUpdate();
            AppDebug.Framed(kLogInfo, '+', 43,
                            " App Setting Crash. Setting Update Cancel. \n"
                            "[APP]  (Power off(or reset) on Gui Setting)      ");
        }
    }
    if (IsCardReady())
        CloseSetting();
}

void AppDestroyFinal() {
    if (drv.audio)
        AppPlayStopWait();
    AppIpcStop();
    AppDestroy();
    AppRecorderKill();
}

void DeInit() {
    Print("DASHHUB kill DASHVIEW.\n");
    AppGuiKill();
    Print("DASHHUB kill DASHREVIEW.\n");
    AppPlayerKill();
    DeviceDrvDisableAll();
    TimerDestroy();
    IPCMessageRemove();
    SystemMessageRemove();
}

// On a thread of its own, which takes over from the main thread.
void OnFatalSignal(int signal) {
    IgnoreCaughtSignals();
    const bool crashed = IsCrashSignal(signal);
    AppHalt(crashed ? kHaltPatienceAfterCrash : kHaltPatience);

    // There are only seconds left, and closing the recording is the better use for them.
    if (crashed && drv.audio)
        drv.audio->Stop();
    AppDestroyFinal();
    if (drv.log)
        drv.log->BootLog(true, BOOT_LOG_BB_ERROR, signal);
    DeInit();
    PrintBetweenRules(40, "          app stoppped in handler       ");
    ExitNow(1);
}

[[noreturn]] void KeepTrying(PowerMode mode) {
    for (int attempt = 0;; board::Sleep(kPowerOffRetryPeriod)) {
        if (mode == POWER_MODE_REBOOT) {
            Print("System reboot\n");
        } else {
            Print("System power off(%d)\n", attempt);
            DeviceDrvPowerCtrlOff();
            if (attempt < kPowerOffAttemptsBeforeReboot) {
                ++attempt;
                continue;
            }
            Print("System reboot(Tried power off. but system alive because of DC in)\n");
        }
        DeviceDrvSystemReboot();
    }
}

bool IsForcedPowerOff(AppPowerCommand last) {
    return g_wakeup.subtype == POWER_OFF_FORCED || last.command == MICOM_CMD_VOLTAGE_CUT_OFF ||
           last.subtype == POWER_OFF_FORCED;
}

[[noreturn]] void Stop(PowerMode mode, AppPowerCommand last) {
    Print("dashhub DeviceDrvWatchdogOff\n");
    DeviceDrvWatchdogOff();
    DeviceDrvOrvantisPowerOff(IsForcedPowerOff(last));

    // Before anything is taken down, so that a signal cannot take it down a second time.
    Print("dashhub unregister_signal\n");
    IgnoreCaughtSignals();
    AppHaltIfAsked();
    Print("dashhub AppDestroy\n");
    AppDestroyFinal();
    Print("dashhub DeInit\n");
    DeInit();
    PrintBetweenRules(40, Format("      End Of Blackbox Application(%d)   ", mode));

    // The forced watchdog leaves two seconds, and a slow card can need more.
    if (IsCardReady())
        sync_qzn();
    DeviceDrvWatchdogForce();
    KeepTrying(mode);
}

// Returns when the application is to run again.
void SleepUntilNeeded(AppPowerCommand last) {
    DeviceDrvWatchdogSleepSet(true);
    PrintBetweenRules(26, "     Enter Sleep Mode     ");
    g_wakeup = AppPowerOnWait();
    if (g_wakeup.command != POWER_COMMAND_NONE) {
        PrintBetweenRules(36, "     Exit Sleep Mode(Power Off)     ");
        Stop(POWER_MODE_OFF, last);
    }
    PrintBetweenRules(34,
                      drv.battery->GetAccInput() ? "\t Exit Sleep Mode(Restart)\t  " : "\tExit Sleep Mode(Ongoing)");
    DeviceDrvFastWakeupRecord();
}

}  // namespace

void AppStartUp() {
    CatchSignals(kProgramName, {SIGINT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}, OnFatalSignal);
    SettingSetDebeg("APP-Config");
    IPCMessageInit(kProgramName);
    SystemMessageInit(kProgramName);
    TimerInit("App", APP_TIMER_COUNT, AppTimerCallback);
    app.settingsLoaded = SettingBackupLoad() > 0;

    AppGuiRun();
    AppIpcStart();
    AppMonitorStart();
    DeviceDrvCreate();
    AppDeviceInit();
}

void AppRunUntilPowerOff() {
    for (;;) {
        const AppPowerCommand command = AppRun();
        if (command.command == POWER_COMMAND_NONE)
            Stop(POWER_MODE_OFF, command);

        DeviceDrvWatchdogPowerOffSet();
        AppDestroy();
        const PowerMode mode = AppSystemPowerOff(command);
        Print("AppSystemPowerOff - power_mode : %d\n", mode);
        if (mode == POWER_MODE_SLEEP) {
            SleepUntilNeeded(command);
            continue;
        }
        if (command.command == MICOM_CMD_VOLTAGE_CUT_OFF)
            DeviceDrvOrvantisPowerOff(true);
        Stop(mode, command);
    }
}
