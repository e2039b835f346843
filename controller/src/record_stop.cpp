#include "controller/src/devices.h"
#include "controller/src/park_event_file.h"
#include "controller/src/park_timeout.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/timer_ids.h"
#include "controller/src/utilities.h"
#include "platform/os/history.h"
#include "platform/settings/recording.h"

namespace {

constexpr board::Duration kStopWaitTime = 20s;

// How much a pending stop weighs against a later request.
enum class StopRank { Restart, Other, Heat, Reset, PowerOff };

void StartDriveAgain() { AppUiParamCommand(APP_MSG_ID_UI_DRIVE_START_REQUEST, START_TYPE_AGAIN); }

void EndParkAndDrive() {
    AppParkEventDelete();
    StartDriveAgain();
}

void DriveWithNewSettings() {
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_LOADSETTING);
    StartDriveAgain();
}

void RestartSilently(AppMsgId start) {
    if (IsCardReady())
        AppUiParamCommand(start, START_TYPE_AGAIN);
    else
        AppUiCommand(APP_MSG_ID_UI_START_LIVE);
}

void FormatNow() { AppUiParamCommand(APP_MSG_ID_UI_SD_FORMAT_BY_GUI, app.formatCard); }

void TellAndLeave(IpcId toGui, PowerCommand command) {
    AppGuiCommand(toGui);
    AppLeave({command});
}

void LeaveForParking() {
    const bool parks = GetAutoParkValue() && GetParkModeValue() <= 1;
    AppLeave(parks ? AppPowerCommand{MICOM_CMD_RESET, RESET_FOR_PARK} : AppPowerCommand{MICOM_CMD_ACC_POWER_OFF});
}

struct StopRule {
    StopType type;
    StopRank rank;
    void (*then)() = [] {};
    IpcId command = IPC_MSG_ID_DASHCAPTURE_ENCODING_STOP;
};

// It closes the files as fast as it can, and ends the recorder.
constexpr IpcId kLastStop = IPC_MSG_ID_DASHCAPTURE_ENCODING_POWEROFF_STOP;

using enum StopRank;
constexpr StopRule kStopRules[] = {
    {STOP_TYPE_PLAIN, Restart},
    {STOP_TYPE_LIVE, Restart},
    {STOP_TYPE_DRIVE, Restart, [] { AppGuiCommand(IPC_MSG_ID_DASHVIEW_DRIVE_STOP); }},
    {STOP_TYPE_PARK, Restart, [] { AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_STOP); }},
    {STOP_TYPE_PARK_TO_DRIVE, Restart, EndParkAndDrive},
    {STOP_TYPE_TO_TIMELAPSE, Restart, DriveWithNewSettings},
    {STOP_TYPE_TO_CONTINUOUS, Restart, DriveWithNewSettings},
    {STOP_TYPE_RESTART_DRIVE, Restart, [] { RestartSilently(APP_MSG_ID_UI_DRIVE_START_SILENT); }},
    {STOP_TYPE_RESTART_PARK, Restart, [] { RestartSilently(APP_MSG_ID_UI_PARK_START_SILENT); }},
    {STOP_TYPE_RESTART_LIVE_DRIVE, Restart, [] { AppUiCommand(APP_MSG_ID_UI_RECORD_STOP_LIVE_ON); }},
    {STOP_TYPE_RESTART_LIVE_PARK, Restart, [] { AppUiCommand(APP_MSG_ID_UI_RECORD_STOP_LIVE_ON); }},
    {STOP_TYPE_WRITE_PROTECTED, Restart, [] { AppUiCommand(APP_MSG_ID_UI_SD_WRITE_PROTECT_ERROR); }},
    {STOP_TYPE_SLEEP, Restart, [] {}, IPC_MSG_ID_DASHCAPTURE_ENCODING_SLEEP_STOP},

    {STOP_TYPE_FORMAT, Other, FormatNow},
    {STOP_TYPE_FORMAT_OTHER, Other, FormatNow},

    {STOP_TYPE_HIGH_TEMPERATURE, Heat,
     [] { TellAndLeave(IPC_MSG_ID_DASHVIEW_TEMP_POWER_OFF, MICOM_CMD_HITH_TEMP_OFF); }},

    {STOP_TYPE_CARD_CHANGE, Reset, [] { AppReset(); }},
    {STOP_TYPE_FACTORY_RESET, Reset, [] { AppUiCommand(APP_MSG_ID_UI_SETTING_FACTORY_RESET); }},
    {STOP_TYPE_REAR_CHANGE, Reset, [] { AppReset(RESET_REAR_CHANGE_RECORDING); }},
    {STOP_TYPE_ACC_OUT, Reset, LeaveForParking, kLastStop},
    {STOP_TYPE_RECORDER_ERROR, Reset, [] { AppReset(RESET_RECORDER_ERROR); }, kLastStop},

    {STOP_TYPE_POWER_KEY, PowerOff, [] { AppLeave({MICOM_CMD_KEY_POWER_OFF}); }, kLastStop},
    {STOP_TYPE_DC_OUT, PowerOff, [] { AppLeave({MICOM_CMD_DCOUT_POWER_OFF}); }, kLastStop},
    {STOP_TYPE_LOW_VOLTAGE, PowerOff,
     [] { TellAndLeave(IPC_MSG_ID_DASHVIEW_BATTERY_LOW_VOLTAGE, MICOM_CMD_VOLTAGE_CUT_OFF); }},
    {STOP_TYPE_PARK_TIMEOUT, PowerOff,
     [] { TellAndLeave(IPC_MSG_ID_DASHVIEW_BATTERY_LOW_VOLTAGE, MICOM_CMD_PARK_TIME_OUT); }},
};

const StopRule& RuleOf(StopType type) {
    const auto rule = std::ranges::find(kStopRules, type, &StopRule::type);
    return rule != std::end(kStopRules) ? *rule : kStopRules[0];
}

constexpr AppMsgId kPowerOffRequests[] = {APP_MSG_ID_UI_KEY_UP, APP_MSG_ID_UI_TEMP_POWER_OFF,
                                          APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE, APP_MSG_ID_UI_PARK_TIMEOUT,
                                          APP_MSG_ID_UI_BATTERY_DC_OUT};
constexpr AppMsgId kResetRequests[] = {APP_MSG_ID_SYSTEM_SD_INSERT,
                                       APP_MSG_ID_UI_SD_REMOVE,
                                       APP_MSG_ID_UI_SD_FORMAT_BY_GUI,
                                       APP_MSG_ID_UI_SD_RE_INSERT,
                                       APP_MSG_ID_UI_BATTERY_ACC_IN,
                                       APP_MSG_ID_UI_BATTERY_ACC_OUT,
                                       APP_MSG_ID_UI_REAR_IN,
                                       APP_MSG_ID_UI_REAR_OUT,
                                       APP_MSG_ID_UI_REAR_DIFFERENT,
                                       APP_MSG_ID_UI_ENCODING_ERROR,
                                       APP_MSG_ID_UI_ENCODING_CALLBACK_ERROR};

#define LOG_DUPLICATE_CHECK(format, ...) \
    AppDebug(kLogError, ">>>>> Stop Duplicate Check. " format " <<<<<\n", __VA_ARGS__)

bool Outranks(AppMsgId request, StopType pending) {
    const StopRank rank = RuleOf(pending).rank;
    const char* name = rank == PowerOff ? "power-off" : rank == Reset ? "reset" : rank == Heat ? "temp-off" : "etc";
    const bool powerOff = std::ranges::count(kPowerOffRequests, request) && rank != PowerOff &&
                          !(rank == Heat && request == APP_MSG_ID_UI_TEMP_POWER_OFF);
    const bool reset = std::ranges::count(kResetRequests, request) && rank <= Other;

    if (powerOff || reset)
        LOG_DUPLICATE_CHECK("Stop status is %s(%d). Run %s command(%d).", name, pending, reset ? "reset" : "power-off",
                            request);
    else if (rank <= Other)
        LOG_DUPLICATE_CHECK("Stop command(%d) is not clear. Run prev-stop command(%d).", request, pending);
    else
        LOG_DUPLICATE_CHECK("Stop status is %s(%d). Cancel command(%d).", name, pending, request);
    return powerOff || reset;
}

// The recorder must begin no further file on what is left in the battery.
void StopSavingForLowVoltage() {
    AppDebug(kLogInfo, "\n\n******************** Low Voltage Power Off(%d) ******************\n\n",
             dashCaptureInfo.lowVoltageStop);
    if (!dashCaptureInfo.lowVoltageStop)
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_RECODING_SAVE_STOP);
    dashCaptureInfo.lowVoltageStop = true;
}

void AnnounceStop(const StopRequest& request) {
    if (request.lcd)
        AppWakePanel();
    drv.gsensor->Disable();
    if (request.audio)
        AppPlayOneOfPair(SOUND_STOP_RECORD, SOUND_START_DRIVE);
    if (request.notification) {
        AppGuiNotification(GUI_NOTIFICATION_RECORD_STOP_WAIT);
        board::Sleep(2s);
    }
}

}  // namespace

void AppRecordStop(StopRequest request) {
    AppDebug(kLogInfo, "AppRecordStop start. lcd:%d, audio:%d, notification:%d, record:%d, type:%d\n", request.lcd,
             request.audio, request.notification, dashHubInfo.recordMode, request.type);
    if (IsStopPending())
        return LogFramed('+', " Already stop is requested. but encoder is not stopped.(%d) ", app.stopRequestType);

    SetRecordStatus(RECORD_STATUS_STOPPED);
    if (IsPark() && app.lowVoltage)
        StopSavingForLowVoltage();
    AnnounceStop(request);
    drv.gsensor->SetEventStatus(EVENT_STATUS_NONE);
    drv.key->SetSkipKey(true);

    const IpcId command = RuleOf(request.type).command;
    AppDebug(kLogInfo, "Request record %sstop. stop type:%d\n", command == kLastStop ? "poweroff " : "", request.type);
    AppRecordCommand(command);

    AppStopWatchingRecorder();
    StartTimer(APP_TIMER_ID_STOP_WAIT, kStopWaitTime);
    KillTimers({APP_TIMER_ID_FCWS_END, APP_TIMER_ID_LDWS_END, APP_TIMER_ID_STOP_GO_END});
    app.stopRequestType = request.type == STOP_TYPE_SLEEP ? STOP_TYPE_PARK_TIMEOUT : request.type;
    AppDebug(kLogInfo, "AppRecordStop end(type:%d).\n", app.stopRequestType);
}

void AppRecordStopDone() {
    AppStopWatchingRecorder();
    RuleOf(std::exchange(app.stopRequestType, STOP_TYPE_NONE)).then();
}

void AppStopWatchingRecorder() {
    KillTimers({APP_TIMER_ID_START_WAIT, APP_TIMER_ID_ENCODER_ALIVE, APP_TIMER_ID_STOP_WAIT});
}

void AppSetStopRequestType(StopType type) {
    AppDebug(kLogInfo, BOLD_RED ">>>>> Stop Request Type Changed. [%d] ==> [%d] <<<<<\n" PLAIN, app.stopRequestType,
             type);
    if (RuleOf(app.stopRequestType).rank == Restart)
        app.stopRequestType = type;
}

bool AppStopDuplicateCheck(AppMsgId request) {
    const StopType pending = app.stopRequestType;
    if (pending <= STOP_TYPE_PLAIN) {
        LOG_DUPLICATE_CHECK("Stop status is none(%d). Run command(%d).", pending, request);
        return true;
    }
    if (!Outranks(request, pending))
        return false;
    LOG_DUPLICATE_CHECK("Prev-stop status(%d) is cancel(%d).", pending, request);
    app.stopRequestType = STOP_TYPE_PLAIN;
    return true;
}

void AppLeaveUnlessStopping(AppMsgId request, const char* name, AppPowerCommand command) {
    if (AppStopDuplicateCheck(request))
        AppLeave(command);
    else
        AppDebug(kLogInfo, ">>>>> wait for stopping(%s) <<<<<\n", name);
}

bool AppLowVoltageStop() {
    AppDebug(kLogInfo,
             "AppLowVoltageStop : recordMode(%d), curVolt(%f), limitVolt(%f), isLowVoltage(%d), recordStatus(%d)\n",
             dashCaptureInfo.recordMode, drv.battery->GetVoltage(), drv.battery->GetLowVoltageLimit(), app.lowVoltage,
             dashHubInfo.recordStatus);
    const bool low = dashCaptureInfo.recordMode == RECORD_MODE_PARK && (app.lowVoltage || IsVoltageAtLimit());
    if (low && !app.lowVoltage)
        AppParkTimeoutCheckSoon();
    else if (low && !IsEventRunning())
        AppRecordStop({STOP_TYPE_LOW_VOLTAGE});
    AppDebug(kLogInfo, "AppLowVoltageStop : ret(%d)\n", low);
    return low;
}

void SetRecordOffReason(OffReason reason) {
    dashCaptureInfo.offReason = reason;
    AppDebug(kLogInfo, "SetRecordOffReason:%d\n", reason);
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_OFFREASON_UPDATE);
    history_set_off(reason);
}
