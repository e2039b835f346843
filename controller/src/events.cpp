/*
 * Turns requests for manual, impact, motion and snapshot events into recorder commands, LED
 * states, sounds and GUI messages. A request first passes a chain of refusals; then the event
 * status is set and AppEventRequest commands the recorder. When the recorder reports the closed
 * file, EndsEvent sends the matching end message, whose handler clears the status and does what
 * had to wait, such as going to sleep. Motion takes one step more: it sits out a timer and is
 * checked again before it starts. The handlers share their state through app and dashHubInfo.
 */
#include "controller/src/events.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/folder_space.h"
#include "controller/src/ipc_requests.h"
#include "controller/src/park_timeout.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"

namespace {

// Motion waits, so that the impact that may follow it gets the file.
constexpr board::Duration kMotionWait = 2s;
constexpr board::Duration kParkStartWindow = 30s;
// For the comparison with the wall clock in AppIsParkEventSkip; the timer uses the 30 seconds
// above.
constexpr int WAITING_SECONDS = 35;

// AppEventRequest takes its row from here without testing for a miss, so a new EventRequest needs
// a row too. The two requests that replace a running event light the same LED as the plain ones
// and differ only in the recorder's command.
constexpr struct {
    EventRequest request;
    LedStatusMode led;
    IpcId command;
} kEventCommands[] = {
    {EVENT_REQUEST_GSENSOR, LED_STATUS_GSENSOR, IPC_MSG_ID_DASHCAPTURE_ENCODING_GSENSOR},
    {EVENT_REQUEST_MOTION, LED_STATUS_MOTION, IPC_MSG_ID_DASHCAPTURE_ENCODING_MOTION},
    {EVENT_REQUEST_MANUAL, LED_STATUS_MANUAL, IPC_MSG_ID_DASHCAPTURE_ENCODING_MANUAL},
    {EVENT_REQUEST_GSENSOR_OVER_MOTION, LED_STATUS_GSENSOR, IPC_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_GSENSOR},
    {EVENT_REQUEST_MANUAL_OVER_OTHER, LED_STATUS_MANUAL, IPC_MSG_ID_DASHCAPTURE_ENCODING_HIGH_PRIORITY_MANUAL},
};

// Returned by reference, so each check sees the present values for the first card.
const SdRatio& Enables() { return dashCaptureInfo.sdRatio[kFirstCard]; }

// Logs the reason when the condition holds.
[[gnu::format(printf, 2, 3)]] bool Refused(bool condition, const char* format, ...) {
    // Started and ended outside the condition, so that the two calls are paired on both paths.
    // Callers join these checks with ||, so only the first reason that holds is logged and the
    // later checks are not run.
    va_list arguments;
    va_start(arguments, format);
    if (condition)
        AppDebug(kLogError, "[ERROR]%s\n", FormatV(format, arguments).c_str());
    va_end(arguments);
    return condition;
}

bool RefusedWhileStopped(const char* event, const char* stage = "") {
    return Refused(!IsRecorderActive(), " Already record is stopped. %s event record reqeust is cancel.%s", event,
                   stage);
}

// The protection ends with APP_TIMER_ID_EVENT_SKIP. Impact and motion ask for it; a manual event
// does not and gets through.
bool RefusedWhileProtected(const char* event) {
    return Refused(app.eventSkip, " Gsensor & Motion event is protected. %s event record reqeust is cancel.", event);
}

// Not a fault of the recorder: logged as a normal line.
bool RefusedForTimelapse(int timelapse) {
    if (timelapse)
        AppDebug(kLogInfo, "[ERROR] Motion event start error. Timelapse don't support motion(%d).\n", timelapse);
    return timelapse;
}

bool RefusedWithoutEvent(const char* event) {
    return Refused(!IsEventRunning(), " Already event record is stopped. %s event record stop is cancel.", event);
}

// The status is kept twice, here and in the G-sensor driver. Changing it only through this
// function keeps the two equal.
void SetEvent(EventStatus status) {
    dashHubInfo.eventStatus = status;
    drv.gsensor->SetEventStatus(status);
}

void Ring() {
    if (!GetEventSoundValue())
        return;
    // The stop has to come before the ring; the other way round it would cut off the ring itself.
    AppPlayStopNoWait();
    AppPlaySound(SOUND_RING);
}

// Undoes what the start of an event set: the status goes back to none and the LEDs from the
// event's mode to that of the recording. The caller chooses the GUI message, since each kind of
// event has its own.
void EndEvent(IpcId toGui) {
    SetEvent(EVENT_STATUS_NONE);
    AppSetLedByRecordMode();
    AppGuiCommand(toGui);
}

// Relies on the order of the park types: those that sort before PARK_TYPE_IMPACT_ONLY stay awake
// between events.
bool SleepsBetweenEvents() { return app.sleepWakeupMode && IsPark() && GetParkEventType() >= PARK_TYPE_IMPACT_ONLY; }

// Whatever had to wait for the event's file happens now.
void AfterParkEvent(const std::string& detail = "") {
    // The order is a ranking: a low-voltage stop comes first, then a sleep that was requested
    // during the event, and only then the usual sleep between events. The first that applies ends
    // the function, so the recorder gets no second stop.
    if (AppLowVoltageStop())
        return;
    if (app.parkSleepRequested)
        return AppRecordStop({STOP_TYPE_SLEEP});

    AppDebug(kLogInfo, "AppGetSleepWakeupMode(%d), recordMode(%d), parkType(%d)%s\n", app.sleepWakeupMode,
             dashHubInfo.recordMode, GetParkEventType(), detail.c_str());
    if (!SleepsBetweenEvents())
        return;
    // With no active option sensor there is nothing to stay awake for. The park timeout is killed
    // first, so that it cannot fire into a stop that is already under way.
    if (!IsOptionSensorActive()) {
        KillTimer(APP_TIMER_ID_PARK_TIMEOUT);
        return AppRecordStop({STOP_TYPE_SLEEP});
    }
    // Replaces the LEDs that EndEvent has just set by record mode, because the camera stays awake
    // and parked.
    AppSetLedByParkType(GetParkEventType());
    if (GetParkEventType() != PARK_TYPE_IMPACT_ONLY)
        AppStayAwakeForRadar();
}

void OnManual() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_MANUAL\n");
    // Only a running manual event blocks a new one; an impact or motion event passes and is
    // replaced. The card check stands last and is reached only when everything else allows the
    // event.
    if (RefusedWhileStopped("manual") ||
        Refused(dashHubInfo.eventStatus == EVENT_STATUS_MANUAL,
                " Already manual event(%d) record is started. manual event record reqeust is cancel.",
                dashHubInfo.eventStatus) ||
        Refused(!Enables().userEnable, " Manual is disable. manual event is cancel.") || app.eventHold ||
        SdEventCheck(OVERWRITE_STATUS_MANUAL))
        return;

    Ring();
    // Read before SetEvent, which would make the new event look like a running one. With motion
    // running this is true and request 6 goes out; with no event it is request 3.
    const bool replaces = IsEventRunning();
    SetEvent(EVENT_STATUS_MANUAL);
    AppEventRequest(replaces ? EVENT_REQUEST_MANUAL_OVER_OTHER : EVENT_REQUEST_MANUAL);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_MANUAL_START);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_DRIVE_EVENT_MANUAL_POPUP);
}

void OnManualEnd() {
    if (RefusedWithoutEvent("manual"))
        return;
    EndEvent(IPC_MSG_ID_DASHVIEW_MANUAL_STOP);
    // Unlike after an impact or motion, the option sensors are not asked here: a camera that
    // sleeps between events stops recording at once.
    if (SleepsBetweenEvents())
        AppRecordStop({STOP_TYPE_PARK_TIMEOUT});
}

// The recorder is not asked: the request only shows and sounds.
void OnSnapshot() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SNAPSHOT\n");
    if (RefusedWhileStopped("snapshot") ||
        Refused(dashHubInfo.snapshotStatus == SNAPSHOT_STATUS_RUNNING,
                " Already snapshot event record is started. snapshot event record reqeust is cancel.") ||
        Refused(!Enables().ujpegEnable, " Snapshot is disable. snapshot is cancel."))
        return;

    dashHubInfo.snapshotStatus = SNAPSHOT_STATUS_RUNNING;
    if (GetEventSoundValue())
        AppPlaySound(SOUND_SHUTTER);
    // As the recorder was not asked, the handler brings about the end itself. Without it the
    // status would stay RUNNING and the next snapshot would be refused.
    AppUiCommand(APP_MSG_ID_UI_SNAPSHOT_END);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_SNAPSHOT_START);
}

void OnSnapshotEnd() {
    // The end can be asked for twice, by OnSnapshot and by a recorder report. The first puts the
    // status back to none, and the second stops here.
    if (Refused(dashHubInfo.snapshotStatus == SNAPSHOT_STATUS_NONE,
                " Already snapshot event record is stopped. snapshot event record stop is cancel."))
        return;
    dashHubInfo.snapshotStatus = SNAPSHOT_STATUS_NONE;
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_SNAPSHOT_STOP);
}

// A running motion event is deliberately absent from the reasons, which is what lets OnImpact
// replace it.
bool IsImpactRefused() {
    const EventStatus running = dashHubInfo.eventStatus;
    return RefusedWhileStopped("gsensor") ||
           Refused(running == EVENT_STATUS_GSENSOR || running == EVENT_STATUS_MANUAL,
                   " Already event(%d) record is started. gsensor event record reqeust is cancel.", running) ||
           RefusedWhileProtected("gsensor") ||
           Refused(!Enables().evtEnable, " Event is disable. gsensor event is cancel.") ||
           Refused(dashCaptureInfo.lowVoltageStop, " Encoding No Save Status. Gsensor Event Skip") || app.eventHold ||
           SdEventCheck(OVERWRITE_STATUS_GSENSOR);
}

void OnImpact() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_GSENSOR\n");
    if (IsImpactRefused())
        return;

    // False in the first seconds of parking. The impact is then still recorded, but without count,
    // ring or popup.
    const bool told = !app.parkStartEventSkip;
    if (IsPark()) {
        // Adds 1 or 0, as told is a bool.
        app.parkGsensorCount += told;
        AppDebug(kLogInfo, "[Park Event] %sGSENSOR:%d, motion:%d\n", told ? "" : "count skip. ", app.parkGsensorCount,
                 app.parkMotionCount);
    }
    if (told)
        Ring();
    // While driving, the popup does not depend on told; in parking it does.
    if (!IsPark())
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_DRIVE_EVENT_GSENSOR_POPUP);
    else if (told)
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_EVENT_GSENSOR_POPUP);

    // Taken before SetEvent overwrites the status. Motion running gives request 5, which ends the
    // motion file in favour of this one; otherwise it is request 1.
    const bool replaces = dashHubInfo.eventStatus == EVENT_STATUS_MOTION;
    if (replaces)
        AppDebug(kLogInfo, "[WARNING] Gsensor event is occurred During Motion event. Motion event will be stop.\n");
    SetEvent(EVENT_STATUS_GSENSOR);
    AppEventRequest(replaces ? EVENT_REQUEST_GSENSOR_OVER_MOTION : EVENT_REQUEST_GSENSOR);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_GSENSOR_START);
}

void OnImpactEnd() {
    // Read and cleared before the check, so that the flag cannot survive a refused end and mark
    // the next impact as a rear collision.
    const bool rearCollision = std::exchange(app.rcwsEvent, false);
    if (RefusedWithoutEvent("gsensor"))
        return;
    EndEvent(rearCollision ? IPC_MSG_ID_DASHVIEW_RCWS_EVENT_STOP : IPC_MSG_ID_DASHVIEW_GSENSOR_STOP);
    AfterParkEvent(Format(", GetOptionSensorStatus(%d)", drv.led->GetOptionSensorStatus()));
}

// Asked twice: "(1)" when the motion is seen, "(2)" after the wait.
bool IsMotionImpossible(const char* stage) {
    // The second asking is needed because two seconds have passed: recording may have stopped,
    // another event may have begun, or parking may be over.
    const int timelapse = dashCaptureInfo.timelapse.timelapsePark;
    return RefusedWhileStopped("motion", stage) ||
           Refused(IsEventRunning(), " Already event(%d) record is started. motion event record reqeust is cancel.%s",
                   dashHubInfo.eventStatus, stage) ||
           Refused(!IsPark(), " Record mode is Drive. drive record did not support motion event.%s", stage) ||
           RefusedForTimelapse(timelapse);
}

bool IsMotionDisabled() { return Refused(!Enables().parkEnable, " Park is disable. motion event is cancel."); }

// Only starts the wait. The event status stays untouched, so an impact during the wait finds no
// motion event and is sent as a plain one.
void OnMotion() {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_MOTION\n");
    if (IsMotionImpossible("(1)") || RefusedWhileProtected("motion") || IsMotionDisabled() ||
        Refused(app.optionSensorMotionSkip,
                "option sensor wakeup motion event skip(for a moment). motion event is cancel.") ||
        Refused(dashCaptureInfo.lowVoltageStop, " Encoding No Save Status. motion Event Skip") ||
        Refused(GetParkEventType() == PARK_TYPE_IMPACT_ONLY, " Park type is gsensor. motion Event Skip"))
        return;

    // Further motion does not prolong the wait: seen at 0 s and again at 1.5 s, it still leads to
    // one start at 2 s.
    if (IsTimerStart(APP_TIMER_ID_MOTION_WAIT_TIMEOUT))
        return AppDebug(kLogInfo,
                        ">>>>> APP_TIMER_ID_MOTION_WAIT_TIMEOUT timer is running. wait for timer is stopped. <<<<<\n");
    AppDebug(kLogInfo, ">>>>> APP_TIMER_ID_MOTION_WAIT_TIMEOUT start <<<<<\n");
    StartTimer(APP_TIMER_ID_MOTION_WAIT_TIMEOUT, kMotionWait);
}

void OnMotionWaitOver() {
    AppDebug(kLogInfo, ">>>>> APP_TIMER_ID_MOTION_WAIT_TIMEOUT end <<<<<\n");
    // Sent as a message, so the start runs through OnMotionStart and its second round of checks.
    AppUiCommand(APP_MSG_ID_UI_MOTION_START);
}

void OnMotionStart() {
    // The event hold and the card are asked about only now, when a file is really to be started.
    if (IsMotionImpossible("(2)") || IsMotionDisabled() || app.eventHold || SdEventCheck(OVERWRITE_STATUS_MOTION))
        return;

    const bool told = !app.parkStartEventSkip;
    // Needs no test for parking, unlike the impact's count, because IsMotionImpossible has already
    // refused every other mode.
    app.parkMotionCount += told;
    AppDebug(kLogInfo, "[Park Event] %sgsensor:%d, MOTION:%d\n", told ? "" : "count skip 1. ", app.parkGsensorCount,
             app.parkMotionCount);
    SetEvent(EVENT_STATUS_MOTION);
    if (told) {
        Ring();
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_EVENT_MOTION_POPUP);
    }
    AppEventRequest(EVENT_REQUEST_MOTION);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_MOTION_START);
}

void OnMotionEnd() {
    if (RefusedWithoutEvent("motion"))
        return;
    EndEvent(IPC_MSG_ID_DASHVIEW_MOTION_STOP);
    AfterParkEvent();
}

void OnRadarEvent() {
    // Comes before the skip, so the LEDs follow the radar even in the first seconds of parking. No
    // file is started here; the event only shows and sounds, and the sound has a setting of its
    // own.
    AppSetLedByParkType(GetParkEventType());
    if (app.parkStartEventSkip)
        return AppDebug(kLogInfo, "[Option Sensor Event] skip.\n");
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_EVENT_OPTION_SENSOR_POPUP);
    if (GetSettingValue(SETTING_ID_PARK_EVENT_ALARM))
        AppPlaySound(SOUND_RING);
}

// The recorder has closed the event's file.
MessageHandler EndsEvent(AppMsgId report, AppMsgId end) {
    // The end id is captured by value, because the handler runs long after this function has
    // returned.
    const auto handle = [end](const SystemMessage& message) {
        LogWithFileName(message);
        // The name is remembered only for impact and motion files, and only while the recorder is
        // active. Manual and snapshot files leave the remembered name as it was.
        if (IsRecorderActive() && (end == APP_MSG_ID_UI_GSENSOR_END || end == APP_MSG_ID_UI_MOTION_END))
            AppSetStrPrevFile(message.Text());
        AppUiCommand(end);
    };
    return {report, handle, kOwnLine};
}

MessageHandler ShowsCalibration(AppMsgId report, GsensorCalibration result) {
    return {report, [result] {
                // Only a good result is saved in the driver; a failure or read error is just
                // shown.
                if (result == GSENSOR_CALIBRATION_OK)
                    drv.gsensor->SaveCalibration();
                dashHubInfo.gsensorCalibration = result;
                AppGuiCommand(IPC_MSG_ID_DASHVIEW_GPS_RECEIVE_OK);  // makes the live view draw itself anew
            }};
}

// The name is kept as a bare pointer until the timer fires, so it has to be a string literal or
// something else that lives as long.
TimerHandler EndsSkip(AppTimerId timer, const char* name, void (*end)()) {
    return {timer, kOnce, [=] {
                AppDebug(kLogInfo, "%s\n", name);
                end();
            }};
}

}  // namespace

void AppEventRequest(EventRequest request) {
    // Whichever event starts first ends the wait. With motion at 0 s and an impact at 1 s, the
    // timer is killed here, no motion file begins and the impact gets the file.
    if (IsTimerStart(APP_TIMER_ID_MOTION_WAIT_TIMEOUT)) {
        KillTimer(APP_TIMER_ID_MOTION_WAIT_TIMEOUT);
        AppDebug(kLogInfo, ">>>>> APP_TIMER_ID_MOTION_WAIT_TIMEOUT cancel(%d) <<<<<\n", request);
    }
    // Compares the enum's numbers: 3, 5 and 6 clear the flag, while 1 and 2 keep it. An impact
    // that replaces motion is therefore never sent as a rear collision.
    if (request > EVENT_REQUEST_MOTION)
        app.rcwsEvent = false;
    const auto& row = *std::ranges::find(kEventCommands, request, [](const auto& each) { return each.request; });
    drv.led->SetStatusMode(row.led);
    // Only a plain impact with the flag set gets the rear collision command. The flag stays set
    // here, because OnImpactEnd needs it to choose the GUI message.
    AppRecordCommand(request == EVENT_REQUEST_GSENSOR && app.rcwsEvent ? IPC_MSG_ID_DASHCAPTURE_ENCODING_RCWS
                                                                       : row.command);
}

bool AppIsParkEventSkip(const DateTime& parkStart) {
    std::tm fields = parkStart.ToTm();
    const long long start = std::mktime(&fields), now = board::WallSeconds();
    // With a start at 1000, a time of 1034 still skips and 1035 does not. A start that lies ahead
    // of the clock skips as well.
    const bool skip = now < start + WAITING_SECONDS;
    AppDebug(kLogInfo, "AppIsParkEventSkip : curr_time(%lld), park_start_time(%lld), WAITING_SECONDS(%d), ret(%d)\n",
             now, start, WAITING_SECONDS, skip);
    return skip;
}

// Opens the quiet window at the start of parking. It closes by the timer or by an earlier call of
// AppParkEventEnable.
void AppParkEventDisable() {
    StartTimer(APP_TIMER_ID_PARK_START_EVENT_SKIP, kParkStartWindow);
    app.parkStartEventSkip = true;
    LogFramed('+', " Park Event Disable(%d) ", app.parkStartEventSkip);
}

void AppParkEventEnable() {
    // Needed when the window is closed early: a timer left running could cut short a window opened
    // later. The line is logged only in parking, but the flag is cleared in every mode.
    KillTimer(APP_TIMER_ID_PARK_START_EVENT_SKIP);
    app.parkStartEventSkip = false;
    if (IsPark())
        LogFramed('+', " Park Event Enable(%d) ", app.parkStartEventSkip);
}

// Several ids share a handler, so requests from different sources meet the same checks. The
// STARTED reports are only logged, since the status was already set at the request, while the
// STOPPED reports lead on to the end messages. The timers listed second fire once each.
Handlers EventHandlers() {
    return {
        {
            {APP_MSG_ID_UI_MANUAL, OnManual, kOwnLine},
            {APP_MSG_ID_UI_MANUAL_BY_TEST, OnManual, kOwnLine},
            {APP_MSG_ID_UI_ENCODING_MANUAL_STARTED},
            EndsEvent(APP_MSG_ID_UI_ENCODING_MANUAL_STOPPED, APP_MSG_ID_UI_MANUAL_END),
            {APP_MSG_ID_UI_MANUAL_END, OnManualEnd},

            {APP_MSG_ID_UI_SNAPSHOT, OnSnapshot, kOwnLine},
            {APP_MSG_ID_UI_SNAPSHOT_REQUEST, OnSnapshot, kOwnLine},
            {APP_MSG_ID_UI_ENCODING_SNAPSHOT_STARTED},
            EndsEvent(APP_MSG_ID_UI_ENCODING_SNAPSHOT_STOPPED, APP_MSG_ID_UI_SNAPSHOT_END),
            {APP_MSG_ID_UI_SNAPSHOT_END, OnSnapshotEnd},

            {APP_MSG_ID_UI_GSENSOR, OnImpact, kOwnLine},
            {APP_MSG_ID_UI_GSENSOR_EVENT, OnImpact, kOwnLine},
            {APP_MSG_ID_UI_ENCODING_GSENSOR_STARTED},
            EndsEvent(APP_MSG_ID_UI_ENCODING_GSENSOR_STOPPED, APP_MSG_ID_UI_GSENSOR_END),
            {APP_MSG_ID_UI_GSENSOR_END, OnImpactEnd},
            ShowsCalibration(APP_MSG_ID_UI_GSENSOR_CALIBRATION_OK, GSENSOR_CALIBRATION_OK),
            ShowsCalibration(APP_MSG_ID_UI_GSENSOR_CALIBRATION_FAIL, GSENSOR_CALIBRATION_FAILED),
            ShowsCalibration(APP_MSG_ID_UI_GSENSOR_CALIBRATION_ERROR, GSENSOR_CALIBRATION_READ_ERROR),

            {APP_MSG_ID_UI_ENCODING_MOTION_REQUEST, [] { AppUiCommand(APP_MSG_ID_UI_MOTION_REQUEST); }, kLogTrace},
            {APP_MSG_ID_UI_MOTION_REQUEST, OnMotion, kOwnLine},
            {APP_MSG_ID_UI_MOTION, OnMotion, kOwnLine},
            {APP_MSG_ID_UI_MOTION_START, OnMotionStart},
            {APP_MSG_ID_UI_ENCODING_MOTION_STARTED},
            EndsEvent(APP_MSG_ID_UI_ENCODING_MOTION_STOPPED, APP_MSG_ID_UI_MOTION_END),
            {APP_MSG_ID_UI_MOTION_END, OnMotionEnd},

            {APP_MSG_ID_UI_OPTION_SENSOR, OnRadarEvent},
        },
        {
            {APP_TIMER_ID_MOTION_WAIT_TIMEOUT, kOnce, OnMotionWaitOver},
            EndsSkip(APP_TIMER_ID_PARK_START_EVENT_SKIP, "APP_TIMER_ID_PARK_START_EVENT_SKIP", AppParkEventEnable),
            EndsSkip(APP_TIMER_ID_MOTION_SKIP, "APP_TIMER_ID_MOTION_SKIP", [] { app.optionSensorMotionSkip = false; }),
            EndsSkip(APP_TIMER_ID_EVENT_SKIP, "APP_TIMER_ID_EVENT_SKIP", [] { app.eventSkip = false; }),
        },
    };
}
