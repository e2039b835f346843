#include "controller/src/power_off.h"

#include "controller/src/devices.h"
#include "controller/src/log_options.h"
#include "controller/src/park_event_file.h"
#include "controller/src/park_timeout.h"
#include "controller/src/record.h"
#include "controller/src/screens.h"
#include "controller/src/senders.h"
#include "controller/src/sleep.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/os/file.h"

namespace {

// A parked camera's first start has the card to prepare before it can stop.
constexpr std::chrono::seconds kWatchdogTimeAtFirstPark = 60s;

struct ResetCause {
    PowerSubtype cause;
    BootLogType bootLog;
    const int* param = nullptr;
    SoundId sound = SOUND_SYSTEM_RESET;
    std::optional<Notification> detail{};
};

constexpr ResetCause kResetCauses[] = {
    {RESET_PLAIN, BOOT_LOG_RESET},
    {RESET_FOR_PARK, BOOT_LOG_RESET_PARK, nullptr, SOUND_RESET_FOR_PARK},
    {RESET_FOR_DRIVE, BOOT_LOG_RESET_DRIVE, nullptr, SOUND_RESET_FOR_DRIVE},
    {.cause = RESET_REAR_CHANGE_RECORDING, .bootLog = BOOT_LOG_RESET_REAR_IN, .detail = GUI_NOTIFICATION_RESET_REAR_IN},
    {.cause = RESET_REAR_CHANGE_IDLE, .bootLog = BOOT_LOG_RESET_REAR_OUT, .detail = GUI_NOTIFICATION_RESET_REAR_OUT},
    {RESET_START_TIMEOUT, BOOT_LOG_START_ERROR, &app.startTimeoutParam},
    {RESET_STOP_TIMEOUT, BOOT_LOG_STOP_ERROR},
    {RESET_RECORDER_SIGNAL, BOOT_LOG_SIG_ERROR, &app.resetParam},
    {RESET_RECORDER_ERROR, BOOT_LOG_ENC_ERROR, &app.resetParam},
    {RESET_RECORDER_DEAD, BOOT_LOG_ENC_DEAD},
    {RESET_GUI_DEAD, BOOT_LOG_GUI_ERROR, &app.resetParam},
    {RESET_FORMATTED, BOOT_LOG_FORMAT},
};

PowerMode AnnounceReset(PowerSubtype cause) {
    const auto found = std::ranges::find(kResetCauses, cause, &ResetCause::cause);
    const ResetCause& reset = found != std::end(kResetCauses) ? *found : kResetCauses[0];
    drv.log->BootLog(true, reset.bootLog, reset.param ? *reset.param : 0);
    if (cause != RESET_SETTINGS)
        AppGuiNotification(GUI_NOTIFICATION_RESET);
    if (reset.detail)
        AppGuiNotification(*reset.detail);
    AppPlaySound(reset.sound);
    return POWER_MODE_REBOOT;
}

PowerMode AnnounceOff(BootLogType cause) {
    drv.log->BootLog(true, cause);
    AppGuiNotification(GUI_NOTIFICATION_POWER_OFF);
    AppPlaySound(SOUND_TURN_OFF);
    return POWER_MODE_OFF;
}

PowerMode PrepareSleep() {
    AppStopParkTimeout();
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENTER_SLEEP);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_ENTER_SLEEP);
    return POWER_MODE_SLEEP;
}

// Even sleep takes more than an empty battery can give.
PowerMode AppSleepOffCheck(PowerCommand command) {
    if (GetSleepMode() <= 0) {
        AppDebug(kLogInfo, "AppSleepOffCheck type:%d - off\n", command);
        return POWER_MODE_OFF;
    }
    if (command == MICOM_CMD_VOLTAGE_CUT_OFF) {
        AppDebug(kLogInfo, "AppSleepOffCheck. MICOM_CMD_VOLTAGE_CUT_OFF. off\n");
        AppSetSleepWakeupMode(false, WAKEUP_NONE);
        return POWER_MODE_OFF;
    }
    AppDebug(kLogInfo, "AppSleepOffCheck type:%d. sleep\n", command);
    return PrepareSleep();
}

PowerMode AnnounceProtection(PowerCommand command, BootLogType cause, Notification notification) {
    drv.log->BootLog(true, cause);
    AppGuiNotification(notification);
    return AppSleepOffCheck(command);
}

PowerMode AnnounceParkTimeout() {
    drv.log->BootLog(true, BOOT_LOG_OFF_TIME_OUT);
    AppDebug(kLogInfo, "AppSystemPowerOff - AppGetParkOffSleep(%d), AppIsFirstEnterSleep(%d)\n", app.parkOffSleep,
             app.firstEnterSleep);
    if (!app.parkOffSleep && !app.firstEnterSleep)
        AppSleepNoti();
    return PrepareSleep();
}

std::optional<PowerMode> Announce(AppPowerCommand end) {
    switch (end.command) {
    case MICOM_CMD_DCOUT_POWER_OFF: return AnnounceOff(BOOT_LOG_OFF_DC_OUT);
    case MICOM_CMD_KEY_POWER_OFF: return AnnounceOff(BOOT_LOG_OFF_KEY);
    case MICOM_CMD_ACC_POWER_OFF: return AnnounceOff(BOOT_LOG_OFF_ACC_OUT);
    case MICOM_CMD_RESET: return AnnounceReset(end.subtype);
    case MICOM_CMD_VOLTAGE_CUT_OFF:
        return AnnounceProtection(end.command, BOOT_LOG_OFF_LOW_VOLT, GUI_NOTIFICATION_POWER_DOWN);
    case MICOM_CMD_PARK_TIME_OUT: return AnnounceParkTimeout();
    case MICOM_CMD_HITH_TEMP_OFF:
        return AnnounceProtection(end.command, BOOT_LOG_OFF_HIGH_TEMP, GUI_NOTIFICATION_HIGH_TEMPERATURE);
    default: return std::nullopt;
    }
}

// Nothing for a stop that does not cut the power by itself.
std::optional<BootLogType> QuickOffCause(StopType type) {
    switch (type) {
    case STOP_TYPE_DC_OUT: return BOOT_LOG_OFF_DC_OUT;
    case STOP_TYPE_POWER_KEY: return BOOT_LOG_OFF_KEY;
    case STOP_TYPE_ACC_OUT: return BOOT_LOG_OFF_ACC_OUT;
    default: return std::nullopt;
    }
}

void LogQuickOff(StopType type) {
    if (const auto cause = QuickOffCause(type); cause && !app.factoryMode)
        drv.log->BootLog(true, *cause);
}

void ShowParkOff(StopType type, bool recording) {
    AppGuiNotification(GUI_NOTIFICATION_PARK_OFF);
    drv.lcd->TurnOn(false);
    if (type == STOP_TYPE_LOW_VOLTAGE || (IsPark() && app.overwriteStatus == OVERWRITE_STATUS_FULL)) {
        AppPlaySound(SOUND_PARK_MODE_OFF);
        board::Sleep(2s);
        AppPlayStopWait();
    }
    app.quickPowerOff = true;
    if (!recording)
        AppPowerOffPlayStopWait();
}

// Everything but the cut itself. The forced watchdog starts the board again if the supply is still there.
void SecureCardAndSayBye(StopType type) {
    if (std::exchange(app.stopRequestType, STOP_TYPE_NONE) != STOP_TYPE_NONE)
        AppDebug(kLogInfo, "Encoder stop is not finished. But power off is first. Goto power off.\n");
    AppDebug.Framed(kLogError, '-', 50, "\t  End Of Blackbox Application(Quick Off-%d)\t", type);
    LogQuickOff(type);
    if (IsCardReady()) {
        if (!app.factoryMode) {
            CloseSetting();
            AppLogOptionStop({.stopTests = true, .keepOutput = true});
            AppParkEventSave();
        }
        sync_qzn();
    }
    if (drv.lcd->IsOff()) {
        drv.lcd->TurnOff();
        AppGuiNotification(GUI_NOTIFICATION_BLANK);
        drv.lcd->Reset();
    }
    DeviceDrvWatchdogForce();
    AppPlayStopNoWait(kThenMute);
    AppDebug(kLogError, "Bye-Bye\n");
}

void CutPower() {
    board::Sleep(500ms);
    DeviceDrvPowerCtrlOff();
}

}  // namespace

PowerMode AppSystemPowerOff(AppPowerCommand command) {
    AppDebug(kLogError, "AppSystemPowerOff - command:%d, subtype:%d\n", command.command, command.subtype);
    if (app.quickPowerOff)
        drv.lcd->TurnOff();
    else if (drv.battery->GetAcc())
        AppLcdOn();
    if (dashHubInfo.powerStatus != POWER_STATUS_ON) {
        AppDebug(kLogError, "AppSystemPowerOff - power status error : %d\n", dashHubInfo.powerStatus);
        return POWER_MODE_OFF;
    }
    dashHubInfo.powerStatus = POWER_STATUS_GOING_OFF;
    drv.led->SetStatusMode(LED_STATUS_POWER_OFF);

    const auto mode = Announce(command);
    if (!mode) {
        AppDebug(kLogError, "AppSystemPowerOff - command error : %d\n", command.command);
        return POWER_MODE_OFF;
    }
    AppPlayStopWait(kThenMute);
    if (IsCardReady()) {
        AppLogOptionStop({.stopTests = true});
        AppParkEventSave();
    }
    AppGuiNotification(GUI_NOTIFICATION_BLANK);
    dashHubInfo.powerStatus = POWER_STATUS_OFF;
    return *mode;
}

void AppDevicesOff(StopType type, PowerOffNotice notice, bool recording) {
    AppDebug(kLogInfo, "Quick Power Off - Noti:%d, Record:%d, Type:%d\n", notice, recording, type);
    drv.key->Disable();
    drv.gsensor->Disable();
    DeviceDrvWatchdogPowerOffSet(app.firstEnterSleep && IsPark() ? kWatchdogTimeAtFirstPark : kWatchdogTime);
    AppExitPlayAndSetting(0s);
    if (notice == kWithNotice)
        ShowParkOff(type, recording);
    drv.rearCam->SetPower(false);
    drv.gps->SetPowerEnable(false);
    drv.led->SetSecurityMode(0);
    drv.led->SetStatusMode(LED_STATUS_POWER_OFF);
    LogQuickOff(type);
}

void AppQuickPowerOff(StopType type, PowerOffNotice notice) {
    AppDevicesOff(type, notice, IsRecorderActive());
    if (IsRecorderActive()) {
        if (IsCardReady())
            CloseSetting();
        AppRecordStop({type});
        if (notice == kWithNotice)
            AppPowerOffPlayStopWait();
        return AppDebug(kLogError, "Sensor Power off.\n");
    }

    SecureCardAndSayBye(type);
    if (!IsCardReady())
        return AppLeave({POWER_COMMAND_NONE, POWER_OFF_FORCED});
    CutPower();
    AppLeave({MICOM_CMD_DCOUT_POWER_OFF});
}

void AppPowerOffAfterStop(StopType type, PowerOffNotice notice) {
    AppDevicesOff(type, notice);
    if (QuickOffCause(type)) {
        SecureCardAndSayBye(type);
        CutPower();
    }
}

void DeviceDrvOrvantisPowerOff(bool force) {
    Print("DeviceDrvOrvantisPowerOff(%d)\n", force);
    if (!force) {
        Print("DeviceDrvWatchdogPowerOffSet\n");
        DeviceDrvWatchdogPowerOffSet();
        return DeviceDrvPowerCtrlAuxOff();
    }
    Print("System shut down.\n");
    if (IsCardReady())
        sync_qzn();
    board::Sleep(1s);
    DeviceDrvPowerCtrlOff();
    for (;; board::Sleep(1s))
        Print("waiting...\n");
}
