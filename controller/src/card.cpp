#include "controller/src/card.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/events.h"
#include "controller/src/park_timeout.h"
#include "controller/src/programs.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/settings_apply.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/trigger_files.h"
#include "controller/src/upgrade.h"
#include "controller/src/utilities.h"
#include "platform/board/touch.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/settings/recording.h"

namespace {

constexpr int kPoweringDown = 1;  // with GUI_NOTIFICATION_SD_ERROR
constexpr int kWriteProtectAnnouncements = 3;
constexpr board::Duration kPowerDownNoticeTime = 3s;

struct CardProblem {
    SdStatus status;
    AppMsgId message;
    const char* name;
    Notification notification;
    SoundId sound;
};

constexpr CardProblem kProblems[] = {
    {SD_STATUS_EMPTY, APP_MSG_ID_UI_SD_EMPTY, "EMPTY", GUI_NOTIFICATION_NO_SD, SOUND_NO_SD},
    {SD_STATUS_ERROR, APP_MSG_ID_UI_SD_ERROR, "ERROR", GUI_NOTIFICATION_SD_ERROR, SOUND_SD_ERROR},
    {SD_STATUS_MOUNT_ERROR, APP_MSG_ID_UI_SD_MOUNT_ERROR, "MOUNT_ERROR", GUI_NOTIFICATION_SD_MOUNT_ERROR,
     SOUND_SD_ERROR},
    {SD_STATUS_NOT_SUPPORTED, APP_MSG_ID_UI_SD_NOT_SUPPORT, "NOT_SUPPORT", GUI_NOTIFICATION_SD_NOT_SUPPORTED,
     SOUND_NOT_SUPPORT},
    {SD_STATUS_REVERSED, APP_MSG_ID_UI_SD_REVERSE_INSERT, "REVERSE_INSERT", GUI_NOTIFICATION_SD_REVERSED,
     SOUND_SD_REVERSE},
    {SD_STATUS_WRITE_PROTECTED, APP_MSG_ID_UI_SD_WRITE_PROTECT_ERROR, "WRITE_PROTECT_ERROR", GUI_NOTIFICATION_SD_ERROR,
     SOUND_SD_ERROR},
};

const CardProblem* FindProblem(SdStatus status) {
    const auto problem = std::ranges::find(kProblems, status, &CardProblem::status);
    return problem != std::end(kProblems) ? problem : nullptr;
}

// Without a card to record on, a parked camera would only drain the battery.
void PowerDownAfter(Notification notification, bool withSound) {
    AppGuiNotification(notification);
    if (withSound)
        AppPlaySound(SOUND_PARK_MODE_OFF);
    AppLetSoundPlay(kNoticeReadTime);
    AppLeave({POWER_COMMAND_NONE, POWER_OFF_FORCED});
}

void PowerDown(board::Duration noticeTime = kPowerDownNoticeTime) {
    KillTimer(APP_TIMER_ID_PARK_TIMEOUT);
    AppGuiNotificationParam(GUI_NOTIFICATION_SD_ERROR, kPoweringDown);
    AppLetSoundPlay(noticeTime);
    PowerDownAfter(GUI_NOTIFICATION_PARK_OFF_NO_SD, GetAutoParkValue());
}

// Only while there is a driver to answer.
void OfferFormat(SdStatus status) {
    dashHubInfo.sdStatus = status;
    drv.key->Enable();
    drv.battery->Enable();
    AppPlaySound(SOUND_SD_ERROR);
    if (drv.battery->GetAcc())
        AppGuiNotification(GUI_NOTIFICATION_SD_NEED_FORMAT);
    else
        PowerDown();
}

void OnProblem(const CardProblem& problem, int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SD%d_%s\n", card, problem.name);
    AppKillCardTimers();
    dashHubInfo.sdStatus = problem.status;
    dashHubInfo.sdStatusParam = card;
    if (IsRecorderActive())
        AppRecordStop({.type = STOP_TYPE_PLAIN, .lcd = true, .audio = true, .notification = true});

    const bool attended = drv.battery->GetAcc() || problem.status == SD_STATUS_REVERSED;
    drv.led->SetStatusMode(problem.status == SD_STATUS_EMPTY ? LED_STATUS_NO_SD : LED_STATUS_SD_ERROR);
    if (problem.status != SD_STATUS_REVERSED)
        AppPlaySound(SOUND_POPUP);
    AppPlaySound(problem.sound);
    if (problem.status == SD_STATUS_ERROR && !attended)
        AppGuiNotificationParam(problem.notification, kPoweringDown);
    else
        AppGuiNotification(problem.notification);
    if (problem.status == SD_STATUS_WRITE_PROTECTED)
        app.writeProtectCount = IsPark();

    // Or the ignition would go off unnoticed.
    drv.battery->Enable();
    if (attended) {
        StartTimer(APP_TIMER_ID_ERROR_ANNOUNCE, kErrorAnnouncePeriod);
    } else if (problem.status == SD_STATUS_EMPTY) {
        PowerDown(kNoticeReadTime);
    } else {
        AppLetSoundPlay(kNoticeReadTime);
        PowerDownAfter(GUI_NOTIFICATION_POWER_DOWN, true);
    }
}

void OnAnnounceAgain() {
    AppDebug(kLogInfo, ">>>>> APP_TIMER_ID_ERROR_ANNOUNCE %d <<<<<\n", dashHubInfo.sdStatus);
    if (dashHubInfo.sdStatus == SD_STATUS_WRITE_PROTECTED && app.writeProtectCount > 0 &&
        ++app.writeProtectCount > kWriteProtectAnnouncements)
        return AppLeave({MICOM_CMD_ACC_POWER_OFF});
    AppAnnounceCardProblem();
}

AppMsgId MessageFor(SdStatus status) {
    if (status == SD_STATUS_NEED_FORMAT)
        return APP_MSG_ID_UI_SD_NEED_FORMAT_UPGRADE_CHECK;
    if (status == SD_STATUS_EXFAT)
        return APP_MSG_ID_UI_SD_EXFAT;
    const CardProblem* problem = status == SD_STATUS_REVERSED ? nullptr : FindProblem(status);
    return problem ? problem->message : APP_MSG_ID_UI_SD_ERROR;
}

void OnStatus(const SystemMessage& message) {
    drv.key->Enable();
    AppKillCardTimers();
    const auto cards = message.As<SdStatusInfo>();
    if (!cards)
        return AppDebug(kLogError, "app Ui msg : APP_MSG_ID_UI_SD_STATUS - data is invalid.\n");
    AppDebug(kLogInfo, "sd1Status:%d(%x),%dM, sd2Status:%d(%x),%dM\n", cards->sd1Status, cards->sd1Status,
             cards->sd1SizeMB, cards->sd2Status, cards->sd2Status, cards->sd2SizeMB);
    dashHubInfo.sd1SizeMB = cards->sd1SizeMB;
    dashHubInfo.sd2SizeMB = cards->sd2SizeMB;
    dashHubInfo.sdReady = cards->sd1Status == SD_STATUS_READY;
    AppDebug(kLogInfo, "SD OK - %x\n", dashHubInfo.sdReady);
    if (dashHubInfo.sdReady)
        return AppUiParamCommand(APP_MSG_ID_SYSTEM_SD_INSERT, kFirstCard);

    AppDebug(kLogError, "SD0 error. status:%d\n", cards->sd1Status);
    AppLcdOn();
    AppSetSpeakerVolume(GetSpeakerVolumeValue());
    AppUiParamCommand(MessageFor(cards->sd1Status), kFirstCard);
    DeviceDrvPowerCtrlOn();
}

// The card is reported again once that has been done.
bool CalibrationComesFirst() {
    if (app.sleepWakeupMode || ExistsFile(board::TouchCalibrationPath()))
        return false;
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_CALIBRATION_FIRST);
    DeviceDrvPowerCtrlOn();
    AppDebug(kLogError, "##### tslib env is not set. #####\n");
    return true;
}

void OnCalibrationDone() {
    AppGuiNotificationParam(GUI_NOTIFICATION_POWER_ON, 1);
    drv.sdcard->SendSDStatus();
}

void PostUpgrade() {
    AppDebug(kLogInfo, "<<< Firmware-Upgrade:%x >>>\n", app.upgradeCode);
    AppUiParamCommand(APP_MSG_ID_UI_FIRMWARE_UPGRADE, app.upgradeCode);
}

bool UpgradeComesFirst() {
    app.upgradeCode = app.upgradeMode && FWUpgradeFileCheck();
    if (app.upgradeCode) {
        PostUpgrade();
        DeviceDrvPowerCtrlOn();
    } else if (app.upgradeMode) {
        AppDebug(kLogError, "App is upgrade mode. but upgrade file is not exist.\n");
        AppReset();
    }
    return app.upgradeMode;
}

void OnUpgrade(int code) {
    if (code != 0)
        FWUpgradeRun();
}

// False when the card has to be formatted for this model.
bool ApplySettingsForCard() {
    MakeFolder(kCardConfigDir);
    const int error = AppNewSettingApply(Occasion::Start);

    // Time-lapse driving lasts for one drive.
    if (GetDriveTypeValue() == DRIVE_TYPE_TIMELAPSE) {
        SaveSettingValue(SETTING_ID_DRIVE_TYPE, DRIVE_TYPE_EVERY_FRAME);
        if (ExistsFile(ConfigPath("config.bin")))
            AppSaveSettings();
    }
    LogElapse("1");
    if (error <= 0)
        return true;
    if (ExistsFile(ConfigPath("no_format.txt"))) {
        LogFramed('-', " Detect diffrent model config. Need format. But ignore. ");
        return true;
    }
    AppDebug(kLogError, "Error code:%d. Free size:%d\n", error, drv.sdcard->GetDiskInfo(kFirstCard).freeSizeMB);
    LogFramed('-', " Detect diffrent model config. Need format.(%d) ", error);
    AppPlaySound(SOUND_POPUP);
    AppLcdOn();
    DeviceDrvPowerCtrlOn();
    OfferFormat(SD_STATUS_NEED_FORMAT);
    return false;
}

void AppPowerOnTimeSave() {
    AppDebug(kLogInfo, "PowerOn Time - %s\n", DateTimeText(board::LocalTime(), " - ").c_str());
}

void GreetAndReadCard() {
    LogElapse("2");
    if (!app.sleepWakeupMode && app.sleepWakeupType != WAKEUP_DRIVE)
        AppPlaySound(SOUND_START_SYSTEM);
    LogElapse("3");
    LogElapse("4");
    AppConfigFileCheck();
    LogElapse("5");
    AppInfoUpdate();
    LogElapse("6");
    AppPowerOnTimeSave();
    for (const char* step : {"7", "8", "Middle"})
        LogElapse(step);
}

void AppFactoryStart() {
    dashHubInfo.recordMode = drv.battery->GetAcc() ? RECORD_MODE_DRIVE : RECORD_MODE_PARK;
    drv.battery->SetLowVoltageEvent(false);
    drv.temp->SetHighTempEvent(false);
    drv.rearCam->Enable();
    AppNewSettingApply(Occasion::Start);

    AppSetSpeakerVolume(GetSpeakerMaxVolume());
    drv.mic->Unmute();
    drv.mic->SetVolume(CMic::kFullVolume);
    AppSetFactoryLeds();
    AppPlaySound(SOUND_RING);
    AppInfoUpdate();
    AppRecorderFactoryLaunch();

    drv.temp->Enable();
    drv.gsensor->SetRecordMode(dashHubInfo.recordMode);
    drv.gsensor->Enable();
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_SIMPLE_FACTORY);
    StartTimer(APP_TIMER_ID_GPS_SENSE, kGpsSensePeriod);
}

// The screen that service staff have asked to begin with, in place of recording.
std::optional<IpcId> FirstScreen() {
    if (app.startMode == START_MODE_PLAY)
        return IPC_MSG_ID_DASHVIEW_GOTO_PLAY;
    if (app.startMode == START_MODE_IMAGE)
        return IPC_MSG_ID_DASHVIEW_GOTO_IMAGE;
    return dashHubInfo.fisheyeCalibration ? std::optional(IPC_MSG_ID_DASHVIEW_GOTO_SETTING) : std::nullopt;
}

void BeginWork() {
    dashHubInfo.sdStatus = SD_STATUS_READY;
    if (!IsPark()) {
        drv.rtc->Disable();
        if (app.sleepWakeupMode)
            AppSetSleepWakeupMode(false, WAKEUP_NONE);
    }
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_LOADSETTING);
    if (app.factoryMode)
        return AppFactoryStart();

    AppStartParkTimeout(dashHubInfo.recordMode);
    if (IsPark() && !app.sleepWakeupMode)
        AppParkEventDisable();
    else
        AppParkEventEnable();

    if (const auto screen = FirstScreen()) {
        if (screen == IPC_MSG_ID_DASHVIEW_GOTO_PLAY)
            AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_ENTER_PLAY);
        AppGuiCommand(*screen);
        return DeviceDrvPowerCtrlOn();
    }
    SetRecordStatus(RECORD_STATUS_RECORDING);
    drv.key->Disable();
    OV_AppRecordStart();
}

// This is where a run really starts.
void OnReady(int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_SYSTEM_SD%d_INSERT\n", card);
    LogElapse("Insert");
    AppKillCardTimers();
    if (CalibrationComesFirst())
        return;
    if (IsRecorderActive())
        return AppRecordStop({.type = STOP_TYPE_CARD_CHANGE, .lcd = true, .notification = true});
    if (dashHubInfo.sdStatus == SD_STATUS_EMPTY) {
        AppGuiNotification(GUI_NOTIFICATION_SD_INSERTED);
        dashHubInfo.modeChanging = false;
        return AppReset();
    }
    if (UpgradeComesFirst())
        return;

    LogElapse("Start");
    dashHubInfo.ispWait = true;

    // The power may have gone while the card was being prepared after a format. The recorder takes that up at every
    // start, so nobody has to be asked, and a camera that is left alone goes on recording.
    AppFixedFileMarkerRemove();
    if (!ApplySettingsForCard())
        return;
    GreetAndReadCard();
    BeginWork();
}

// A card is only ever examined at start-up, so any change ends in a reset.
void OnChange(const SystemMessage& message) {
    const bool removed = message.id == APP_MSG_ID_UI_SD_REMOVE;
    if (removed)
        AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_SYSTEM_SD%d_REMOVE\n", message.param);
    AppKillCardTimers();
    dashHubInfo.sdStatus = SD_STATUS_EMPTY;
    dashHubInfo.sdStatusParam = message.param;
    AppGuiNotification(removed ? GUI_NOTIFICATION_SD_REMOVED : GUI_NOTIFICATION_SD_INSERTED);
    if (IsRecorderActive())
        AppRecordStop({.type = STOP_TYPE_CARD_CHANGE, .lcd = true, .audio = removed, .notification = true});
    else
        AppLeaveUnlessStopping(static_cast<AppMsgId>(message.id), AppMsgName(message.id), {MICOM_CMD_RESET});
}

void OnExfat(int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SD(%d)_EXFAT\n", card);
    AppKillCardTimers();
    if (!CalibrationComesFirst() && !UpgradeComesFirst())
        OfferFormat(SD_STATUS_EXFAT);
}

void OnUnformatted(int card) {
    AppKillCardTimers();
    if (UpgradeComesFirst())
        return;
    dashHubInfo.sdStatusParam = card;
    StartTimer(APP_TIMER_ID_ERROR_ANNOUNCE, kErrorAnnouncePeriod);
    OfferFormat(SD_STATUS_NEED_FORMAT);
}

}  // namespace

void AppAnnounceCardProblem() {
    if (const CardProblem* problem = FindProblem(dashHubInfo.sdStatus)) {
        AppGuiNotification(problem->notification);
        AppPlaySound(problem->sound);
    }
}

void AppKillCardTimers() { KillTimers({APP_TIMER_ID_ERROR_ANNOUNCE, APP_TIMER_ID_FORMAT_WAIT}); }

Handlers CardHandlers() {
    Handlers handlers{
        {
            {APP_MSG_ID_UI_SD_STATUS, OnStatus},
            {APP_MSG_ID_SYSTEM_SD_INSERT, OnReady, kOwnLine},
            {APP_MSG_ID_UI_SD_REMOVE, OnChange, kOwnLine},
            {APP_MSG_ID_UI_SD_RE_INSERT, OnChange},
            {APP_MSG_ID_UI_SD_EXFAT, OnExfat, kOwnLine},
            {APP_MSG_ID_UI_SD_NEED_FORMAT_UPGRADE_CHECK, OnUnformatted},
            {APP_MSG_ID_UI_CALIBRATION_DONE, OnCalibrationDone},
            {APP_MSG_ID_UI_FIRMWAREUPGRADE_CHECK_POPUP, PostUpgrade},
            {APP_MSG_ID_UI_FIRMWARE_UPGRADE, OnUpgrade},
        },
        {{APP_TIMER_ID_ERROR_ANNOUNCE, kRepeating, OnAnnounceAgain}},
    };
    for (const CardProblem& problem : kProblems)
        handlers.messages.emplace_back(
            problem.message, [&problem](int card) { OnProblem(problem, card); }, kOwnLine);
    return handlers;
}
