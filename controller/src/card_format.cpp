// Formatting the card and emptying its folders. Both end in a reset.
#include "common/record_file_name.h"
#include "controller/src/card.h"
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/log_options.h"
#include "controller/src/power_off.h"
#include "controller/src/programs.h"
#include "controller/src/record.h"
#include "controller/src/screens.h"
#include "controller/src/senders.h"
#include "controller/src/settings_apply.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/trigger_files.h"
#include "controller/src/utilities.h"
#include "platform/os/file.h"
#include "platform/os/history.h"

namespace {

constexpr board::Duration kFormatWaitTime = 30s;
constexpr int kAllCards = 2;

// By the folder kind of a request. The kind after these empties nothing.
constexpr struct {
    const char* name;
    const char* folder;
} kFolderKinds[] = {
    {"Drive", kFolderDrive}, {"Event", kFolderEvent}, {"Manual", kFolderManual}, {"Park", kFolderDrive}};

void RequestFormat(int card) {
    AppGuiNotification(GUI_NOTIFICATION_SD_FORMATTING);
    AppUiParamCommand(APP_MSG_ID_UI_SD_FORMAT_BY_GUI, card);
}

void OnNeedFormat(int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SD%d_NEED_FORMAT\n", card);
    AppKillCardTimers();
    dashHubInfo.sdStatus = SD_STATUS_NEED_FORMAT;
    dashHubInfo.sdStatusParam = card;
    drv.led->SetStatusMode(LED_STATUS_FORMAT);
    AppPlaySound(SOUND_NEED_FORMAT);
    StartTimer(APP_TIMER_ID_FORMAT_WAIT, kFormatWaitTime);
    AppGuiNotificationParam(GUI_NOTIFICATION_SD_FORMAT_CONFIRM, card);
}

void OnNobodyObjected() {
    LogFramed('*', " Need Format Wait timer is expired. start SD%d Format. ", dashHubInfo.sdStatusParam);
    RequestFormat(dashHubInfo.sdStatusParam);
}

void OnFormatNotice(int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SD%d_FORMAT_NOTI_BY_GUI\n", card);
    AppPlaySound(SOUND_POPUP);
}

bool FormatKeepingHistory(int card) {
    AppLogOptionStop({});
    history_terminate();
    history_backup();

    // dashview's heart beats wait in the queue meanwhile.
    KillTimer(APP_TIMER_ID_GUI_ALIVE);
    const bool formatted = drv.sdcard->Format(card == kAllCards ? kFirstCard : card);
    StartTimer(APP_TIMER_ID_GUI_ALIVE, kGuiAliveTime);
    if (formatted)
        MakeFolder(kCardConfigDir);
    history_restore();
    return formatted;
}

// The recorder lays its files out on the empty card, and reports when it has.
void PrepareCard() {
    AppDebug(kLogInfo, "Format OK\n");
    AppSaveSettings();
    AppFixedFileMarkerCreate();
    AppNewSettingApply(Occasion::Reload);
    AppRecorderRun();
    AppCaptureInfoUpdate();
    AppInfoUpdate();
    AppDebug(kLogInfo, "Format OK !!!!! Create fixed file !!!!!\n");
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_FILEMAN_FIXED_FILE_PRODUCE);
}

void OnFormat(int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SD%d_FORMAT_BY_GUI\n", card);
    AppKillCardTimers();
    drv.led->SetStatusMode(LED_STATUS_FORMAT);
    if (IsRecorderActive()) {
        app.formatCard = card;
        const bool aloud = card == kFirstCard && IsRecording();
        return AppRecordStop({.type = card == kFirstCard ? STOP_TYPE_FORMAT : STOP_TYPE_FORMAT_OTHER,
                              .lcd = true,
                              .audio = aloud,
                              .notification = aloud});
    }

    AppGuiNotification(GUI_NOTIFICATION_SD_FORMATTING);
    AppPlaySound(SOUND_SD_FORMAT);
    if (FormatKeepingHistory(card))
        return PrepareCard();
    AppGuiNotification(GUI_NOTIFICATION_FORMAT_FAIL);
    if (card != kAllCards)
        AppPlaySounds(SOUND_POPUP, SOUND_SD_FORMAT_FAIL);
}

void OnCardPrepared() {
    AppDebug(kLogInfo, "app Ui msg :APP_MSG_ID_UI_FILEMAN_FIXED_FILE_PRODUCE_DONE\n");
    AppFixedFileMarkerRemove();
    AppGuiNotification(GUI_NOTIFICATION_FORMAT_SUCCESS);
    AppPlaySound(SOUND_SD_FORMAT_COMPLETE);
    AppReset(RESET_FORMATTED);
}

void OnFormatCancel(int card) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SD_FORMAT_CANCEL(%d)\n", card);
    KillTimer(APP_TIMER_ID_FORMAT_WAIT);
    if (dashHubInfo.sdStatus == SD_STATUS_READY)
        dashHubInfo.sdStatus = SD_STATUS_NEED_FORMAT;
    dashHubInfo.sdStatusParam = card;
    AppStartLiveNoRecord();
}

void OnFormatAnswer(int button) {
    if (button > 0)
        return RequestFormat(kFirstCard);
    drv.sdcard->SetSDStatus(kFirstCard, SD_STATUS_ERROR);
    AppResetWithNotice();
}

void OnRecorderNeedsFormat() {
    DeviceDrvPowerCtrlOn();
    SetRecordStatus(RECORD_STATUS_STOPPED);
    history_terminate();
    AppStopWatchingRecorder();
    AppPlaySound(SOUND_SD_ERROR);
    AppLetSoundPlay(kNoticeReadTime);
    if (IsPark() && app.sleepWakeupMode) {
        AppGuiNotification(GUI_NOTIFICATION_PARK_OFF);
        AppPlaySound(SOUND_PARK_MODE_OFF);
        AppLetSoundPlay(kNoticeReadTime);
        AppDevicesOff(STOP_TYPE_PARK_TIMEOUT, kQuietly);
        return AppLeave({MICOM_CMD_PARK_TIME_OUT});
    }
    dashHubInfo.sdStatus = SD_STATUS_NEED_FORMAT;
    drv.key->Enable();
    drv.battery->Enable();
    AppGuiNotification(GUI_NOTIFICATION_SD_NEED_FORMAT);
}

void EmptyFolder(int card, const char* name, const std::string& path) {
    if (!ExistsFile(path))
        return AppDebug(kLogInfo, "There is no SD%d %s Folder(%s)\n", card, name, path.c_str());
    if (RemoveFolder(path))
        AppDebug(kLogInfo, "SD%d %s Folder Empty(%s)\n", card, name, path.c_str());
    else
        AppDebug(kLogError, "Folder Empty Error. %s:%d(%s)\n", path.c_str(), errno, ErrorText());
    sync_qzn();
}

void OnEmptyFolder(int kind) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_FOLDER_EMPTY_BY_GUI(%d)\n", kind);
    if (kind < 0 || kind > std::ssize(kFolderKinds))
        AppDebug(kLogError, "Folder Empty Error. Folder index is invalid(%d)\n", kind);
    else if (kind < std::ssize(kFolderKinds))
        for (int card = 0; const char* root : {kCardDir, kSecondCardDir})
            EmptyFolder(card++, kFolderKinds[kind].name, Format("%s/%s", root, kFolderKinds[kind].folder));
    AppReset();
}

}  // namespace

Handlers CardFormatHandlers() {
    return {
        {
            {APP_MSG_ID_UI_SD_NEED_FORMAT, OnNeedFormat, kOwnLine},
            {APP_MSG_ID_UI_SD_FORMAT_NOTI_BY_GUI, OnFormatNotice, kOwnLine},
            {APP_MSG_ID_UI_SD_FORMAT_BY_GUI, OnFormat, kOwnLine},
            {APP_MSG_ID_UI_SD_FORMAT_CANCEL, OnFormatCancel, kOwnLine},
            {APP_MSG_ID_UI_SD_WAIT_FORMAT},
            {APP_MSG_ID_UI_FORMAT_ALARM},
            {APP_MSG_ID_UI_SDFORMAT_POPUP, [] { KillTimer(APP_TIMER_ID_ERROR_ANNOUNCE); }},
            {APP_MSG_ID_UI_NONFORMATFREE_FORMAT_CHECK_POPUP, OnFormatAnswer},
            {APP_MSG_ID_UI_FILEMAN_FIXED_FILE_PRODUCE_DONE, OnCardPrepared, kOwnLine},
            {APP_MSG_ID_UI_FORMAT_SUCCESS_CHECK_POPUP, [] { AppResetWithNotice(RESET_FORMATTED); }},
            {APP_MSG_ID_UI_FORMAT_FAIL_CHECK_POPUP, [] { AppResetWithNotice(); }},
            {APP_MSG_ID_UI_ENCODING_SD1_NEED_FORMAT, OnRecorderNeedsFormat},
            {APP_MSG_ID_UI_ENCODING_SD2_NEED_FORMAT, DeviceDrvPowerCtrlOn},
            {APP_MSG_ID_UI_ENCODING_SD_ALL_NEED_FORMAT, DeviceDrvPowerCtrlOn},
            {APP_MSG_ID_UI_FOLDER_EMPTY_BY_GUI, OnEmptyFolder, kOwnLine},
        },
        {{APP_TIMER_ID_FORMAT_WAIT, kOnce, OnNobodyObjected}},
    };
}
