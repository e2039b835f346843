// The watch over dashview and the recorder. Whichever fails or falls silent, the answer is a reset: a fresh start is
// the surest way back to recording.
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/board/system.h"

namespace {

// What the boot log is told of a failure.
constexpr int kStartTimeoutCode = 0xF000, kRearSignalCode = 0x0F00, kErrorReportCode = 0x2000;

// In encoder test mode the tests stop, and the failure stays on the panel to be examined.
void ShowInsteadOfReset(Notification notification, int param = 0) {
    KillTimers({APP_TIMER_ID_AUTO_START_STOP, APP_TIMER_ID_AUTO_RESTART, APP_TIMER_ID_AUTO_CHANNEL_CHANGE,
                APP_TIMER_ID_AUTO_RESET, APP_TIMER_ID_AUTO_EVENT, APP_TIMER_ID_AUTO_PARK_CHANGE,
                APP_TIMER_ID_RANDOM_EVENT, APP_TIMER_ID_AUTO_TOUCH});
    LogFramed('*', " Encoder Test Mode(%d). Ignore encoder error.                   ", app.encoderTestMode);
    AppGuiNotificationParam(notification, param);
}

void PrintKernelLogTail() {
    constexpr size_t kTail = 10;
    const std::vector<std::string> lines = SplitLines(board::KernelLog());
    for (const std::string& line : std::span(lines).last(std::min(kTail, lines.size())))
        Print("%s\n", line.c_str());
}

void OnGuiSilent() {
    LogFramed('*', " GUI heart beat is stopped. What?. GUI process is dead. ");
    app.resetParam = 0;
    AppReset(RESET_GUI_DEAD);
}

void OnGuiSignal(int signal) {
    app.resetParam = signal;
    LogFramed('=', " GUI Signal is occurred(%d). system reset.", signal);
    AppReset(RESET_GUI_DEAD);
}

void OnRecorderAlive() {
    if (IsRecording())
        StartTimer(APP_TIMER_ID_ENCODER_ALIVE, kEncoderAliveTime);
    else
        AppDebug(kLogTrace,
                 "app Ui msg : APP_MSG_ID_UI_ENCODING_ALIVE - App record status is not recording. ignore it.\n");
}

void OnRecorderSilent() {
    if (app.encoderTestMode)
        return ShowInsteadOfReset(GUI_NOTIFICATION_ENCODER_DEAD);
    LogFramed('*', " Encoder heart beat is stopped. What?. Encoder process is dead. ");
    PrintKernelLogTail();
    AppReset(RESET_RECORDER_DEAD);
}

// Preparing a card can take minutes.
void OnRecorderStillStarting() {
    if (!IsTimerStart(APP_TIMER_ID_START_WAIT))
        return AppDebug(kLogInfo, "Record start-timeout timer don't run now. What???\n");
    AppDebug(kLogInfo, "Update Record start-timeout timer.\n");
    StartTimer(APP_TIMER_ID_START_WAIT, kStartWaitTime);
}

void OnStartUnanswered() {
    app.startTimeoutParam = kStartTimeoutCode | (drv.rearCam->GetRearSignal(0) ? kRearSignalCode : 0);
    AppDebug(kLogInfo, "CH0 HCOUNT/VCOUNT:%d, CH1 HCOUNT/VCOUNT:%d\n", 0, 0);
    if (app.encoderTestMode)
        return ShowInsteadOfReset(GUI_NOTIFICATION_ENCODER_START_ERROR, app.startTimeoutParam);
    LogFramed('*', " Encoder start is requested. but encoder didn't response(%d). ", app.startTimeoutParam);
    AppReset(RESET_START_TIMEOUT);
}

void OnStopUnanswered() {
    if (app.encoderTestMode)
        return ShowInsteadOfReset(GUI_NOTIFICATION_ENCODER_STOP_ERROR);
    LogFramed('*', " Encoder stop is requested. but encoder didn't response(%d). ", app.stopRequestType);
    drv.userData->Disable();
    AppReset(RESET_STOP_TIMEOUT);
}

void OnRecorderFailure(const SystemMessage& message) {
    const bool signal = message.id == APP_MSG_ID_UI_ENCODING_ERROR;
    AppDebug(kLogError, "app Ui msg : APP_MSG_ID_UI_ENCODING_ERROR(%d, error_type:%x)\n", message.id, message.param);
    AppStopWatchingRecorder();
    app.resetParam = message.param;

    if (app.encoderTestMode) {
        if (signal)
            LogFramed('*', " Encoder Signal is occurred. system reset.(%d) ", message.id);
        else
            LogFramed('*', " Encoder Error is occurred(%d). system reset.(%d) ", message.param, message.id);
        drv.log->BootLog(false, signal ? BOOT_LOG_SIG_ERROR : BOOT_LOG_ENC_ERROR, message.param);
        return ShowInsteadOfReset(
            signal ? GUI_NOTIFICATION_ENCODER_SIGNAL_ERROR : GUI_NOTIFICATION_ENCODER_CALLBACK_ERROR, message.param);
    }
    if (signal) {
        dashHubInfo.recordStatus = RECORD_STATUS_STOPPED;
        LogFramed('*', " Encoder Signal is occurred(%d). system reset.(%d) ", message.param, message.id);
    } else if (IsRecorderActive() && !IsStopPending()) {
        LogFramed('*', " Encoder Error is occurred(%x). system reset.(%d) ", message.param, message.id);
        SetRecordOffReason(OFF_REASON_RECORDER_ERROR);
        return AppRecordStop({STOP_TYPE_RECORDER_ERROR});
    }
    AppStopDuplicateCheck(static_cast<AppMsgId>(message.id));
    AppReset(signal ? RESET_RECORDER_SIGNAL : RESET_RECORDER_ERROR);
}

void OnErrorReport(int code) {
    LogFramed('=', " Encoder Error is occurred(%d). system reset.", code);
    AppStopWatchingRecorder();
    app.resetParam = static_cast<int>(kErrorReportCode + static_cast<unsigned>(code));
    SetRecordStatus(RECORD_STATUS_STOPPED);
    drv.sdcard->SetSDStatus(kFirstCard, SD_STATUS_ERROR);
    drv.log->BootLog(true, BOOT_LOG_ENC_ERROR, app.resetParam);
    if (app.encoderTestMode)
        return ShowInsteadOfReset(GUI_NOTIFICATION_ENCODER_ERROR_REPORT, app.resetParam);
    AppReset(RESET_RECORDER_ERROR);
}

void OnFrontSensorError(int code) {
    if (std::exchange(app.frontSensorError, true))
        return AppDebug(kLogInfo, "already FRONT-SENSOR ERROR is occurred.\n");
    LogFramed('=', " FRONT-SENSOR ERROR(%d) ", code);
    AppStopWatchingRecorder();
    SetRecordStatus(RECORD_STATUS_STOPPED);
    AppPlaySound(SOUND_FRONT_ERROR);
    drv.led->SetStatusMode(LED_STATUS_SENSOR_ERROR);
    AppGuiNotification(GUI_NOTIFICATION_FRONT_SENSOR_ERROR);
}

void OnRearSensorError(int code) {
    if (std::exchange(app.rearSensorError, true))
        return AppDebug(kLogInfo, "already REAR-SENSOR ERROR is occurred.\n");
    LogFramed('=', " REAR-SENSOR ERROR(%d) ", code);
}

}  // namespace

Handlers WatchHandlers() {
    return {
        {
            {APP_MSG_ID_UI_GUI_ALIVE, [] { StartTimer(APP_TIMER_ID_GUI_ALIVE, kGuiAliveTime); }, kLogTrace},
            {APP_MSG_ID_UI_GUI_SIG_ERROR, OnGuiSignal},
            {APP_MSG_ID_UI_ENCODING_ALIVE, OnRecorderAlive, kLogTrace},
            {APP_MSG_ID_UI_ENCODING_RUN_UPDATE, OnRecorderStillStarting},
            {APP_MSG_ID_UI_ENCODING_CALLBACK_ERROR, OnRecorderFailure, kOwnLine},
            {APP_MSG_ID_UI_ENCODING_ERROR, OnRecorderFailure, kOwnLine},
            {APP_MSG_ID_UI_ENCODING_ERROR_REPORT, OnErrorReport},
            {APP_MSG_ID_UI_FRONT_SENSOR_ERROR, OnFrontSensorError},
            {APP_MSG_ID_UI_REAR_SENSOR_ERROR, OnRearSensorError},
        },
        {
            {APP_TIMER_ID_GUI_ALIVE, kOnce, OnGuiSilent},
            {APP_TIMER_ID_ENCODER_ALIVE, kOnce, OnRecorderSilent},
            {APP_TIMER_ID_START_WAIT, kOnce, OnStartUnanswered},
            {APP_TIMER_ID_STOP_WAIT, kOnce, OnStopUnanswered},
        },
    };
}
