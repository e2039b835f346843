// The driver-assistance warnings: shown and sounded, one at a time, and only while driving.
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/events.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"

namespace {

constexpr board::Duration kWarningTime = 5s;

// What sets one warning apart from another. When timer runs out it posts end, and End() then sends
// hide. The command that shows the warning is not here, because LDWS has two, left and right.
struct Warning {
    AdasKind kind;
    const char* name;
    LedStatusMode led;
    SoundId voice, tone;
    AppTimerId timer;
    AppMsgId end;
    IpcId hide;
};

constexpr Warning kLdws{ADAS_LDWS,
                        "LDWS",
                        LED_STATUS_LDWS,
                        SOUND_LDWS,
                        SOUND_LDWS_BUZZER,
                        APP_TIMER_ID_LDWS_END,
                        APP_MSG_ID_UI_LDWS_END,
                        IPC_MSG_ID_DASHVIEW_LDWS_END};
constexpr Warning kFcws{ADAS_FCWS,
                        "FCWS",
                        LED_STATUS_FCWS,
                        SOUND_FCWS,
                        SOUND_FCWS_BUZZER,
                        APP_TIMER_ID_FCWS_END,
                        APP_MSG_ID_UI_FCWS_END,
                        IPC_MSG_ID_DASHVIEW_FCWS_END};
constexpr Warning kStopGo{ADAS_STOP_GO,
                          "STOP&GO",
                          LED_STATUS_STOP_GO,
                          SOUND_STOP_GO,
                          SOUND_STOP_GO_BUZZER,
                          APP_TIMER_ID_STOP_GO_END,
                          APP_MSG_ID_UI_STOP_GO_END,
                          IPC_MSG_ID_DASHVIEW_STOP_GO_END};
constexpr Warning kSignal{ADAS_SIGNAL,
                          "SIGNAL",
                          LED_STATUS_FCWS,
                          SOUND_TRAFFIC,
                          SOUND_TRAFFIC_BUZZER,
                          APP_TIMER_ID_SIGNAL_END,
                          APP_MSG_ID_UI_SIGNAL_END,
                          IPC_MSG_ID_DASHVIEW_SIGNAL_END};
constexpr Warning kRcws{ADAS_RCWS,
                        "RCWS",
                        LED_STATUS_FCWS,
                        SOUND_RCWS,
                        SOUND_RCWS_BUZZER,
                        APP_TIMER_ID_RCWS_END,
                        APP_MSG_ID_UI_RCWS_END,
                        IPC_MSG_ID_DASHVIEW_RCWS_END};
// MakeWayFor() looks up the running warning here, and AdasHandlers() makes the end handlers and
// the timers from it. A warning left out would start but never end.
constexpr const Warning* kWarnings[] = {&kLdws, &kFcws, &kStopGo, &kSignal, &kRcws};

// True when the warning may start. The checks that refuse it stand ahead of KillTimer(), so that a
// refused warning leaves the running one as it was.
bool MakeWayFor(const Warning& warning) {
    if (!IsRecorderActive()) {
        // Kinds numbered above ADAS_STOP_GO are refused without a log line.
        if (warning.kind <= ADAS_STOP_GO)
            AppDebug(kLogError, "[ERROR] Already record is stopped. %s warning is cancel.\n", warning.name);
        return false;
    }
    if (IsPark()) {
        AppDebug(kLogError, "[ERROR] Record mode is Park. park record did not support %s.\n", warning.name);
        return false;
    }
    // A repeat does not lengthen the warning: one that comes three seconds after the first is
    // dropped, and the end still comes at five.
    if (dashHubInfo.adasStatus == warning.kind) {
        AppDebug(kLogError, "[ERROR] Already %s is started. repeat warning skip.\n", warning.name);
        return false;
    }
    if (const auto shown = std::ranges::find(kWarnings, dashHubInfo.adasStatus, &Warning::kind);
        shown != std::end(kWarnings)) {
        AppDebug(kLogError, "[ERROR] Already %s is started. stop %s and start %s.\n", (*shown)->name, (*shown)->name,
                 warning.name);
        // Left running, the old timer would post its end message, and End() would clear the status
        // of the new warning.
        KillTimer((*shown)->timer);
    }
    return true;
}

void Sound(const Warning& warning, AdasAudio audio) {
    // Any setting other than both, none or voice plays the tone.
    if (audio == ADAS_AUDIO_BOTH)
        AppPlaySounds(warning.tone, warning.voice, kUrgent);
    else if (audio != ADAS_AUDIO_NONE)
        AppPlaySound(audio == ADAS_AUDIO_VOICE ? warning.voice : warning.tone, kUrgent);
}

// It is recorded as an impact.
void RecordRearCollision() {
    // Skipped while an earlier collision is still marked or an event is running, and also when
    // rearNum is 0, the setting is off or nothing is being recorded.
    if (app.rcwsEvent || IsEventRunning() || dashHubInfo.rearNum == 0 || !GetAdasRcwsEvent() || !IsRecording())
        return AppDebug(kLogInfo, "RCWS Save Evnet Skip !!!!!!!!!!!!!!\n");
    // With overwriting of events off, a count of 0 is taken as a full folder.
    if (dashHubInfo.fileCount.event == 0 && !dashCaptureInfo.overWrite.event)
        return AppDebug(kLogInfo, "OverWrite G sensor Event Folder Full RCWS Event SAVE Skip\n");
    app.rcwsEvent = true;
    // RestoreLed() reads this when the warning ends, so the LED can then show the impact instead
    // of the record mode.
    dashHubInfo.eventStatus = EVENT_STATUS_GSENSOR;
    AppEventRequest(EVENT_REQUEST_GSENSOR);
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_RCWS_EVENT_START);
}

void Start(AppMsgId id, const Warning& warning, IpcId show) {
    if (!MakeWayFor(warning))
        return;
    const AdasAudio audio = GetAdasAudioAlarm(warning.kind);
    const int display = GetAdasDisplayAlarm(warning.kind), led = GetAdasLEDAlarm(warning.kind);
    AppDebug(kLogInfo, "app Ui msg : %s%s audio:%d, display:%d, led:%d\n", AppMsgName(id),
             warning.kind == ADAS_LDWS ? "" : ".", audio, display, led);

    // Marks the warning as running, which turns away repeats until End() resets it.
    dashHubInfo.adasStatus = warning.kind;
    if (led > 0)
        drv.led->SetStatusMode(warning.led);
    Sound(warning, audio);
    if (display > 0)
        AppGuiCommand(show);
    // Started even if sound, display and LED are all off, because its expiry is what frees the
    // status again.
    StartTimer(warning.timer, kWarningTime);
    if (warning.kind == ADAS_RCWS)
        RecordRearCollision();
}

void RestoreLed() {
    // An event that is still marked gets its LED mode back; without one the record mode decides.
    switch (dashHubInfo.eventStatus) {
    case EVENT_STATUS_GSENSOR: return drv.led->SetStatusMode(LED_STATUS_GSENSOR);
    case EVENT_STATUS_MOTION: return drv.led->SetStatusMode(LED_STATUS_MOTION);
    case EVENT_STATUS_MANUAL: return drv.led->SetStatusMode(LED_STATUS_MANUAL);
    case EVENT_STATUS_NONE: return AppSetLedByRecordMode();
    }
}

void End(const Warning& warning) {
    const int display = GetAdasDisplayAlarm(warning.kind), led = GetAdasLEDAlarm(warning.kind);
    AppDebug(kLogInfo, "app Ui msg : %s, display:%d, led:%d\n", AppMsgName(warning.end), display, led);
    dashHubInfo.adasStatus = ADAS_NONE;
    if (led > 0)
        RestoreLed();
    if (display > 0)
        AppGuiCommand(warning.hide);
}

MessageHandler Starts(AppMsgId id, const Warning& warning, IpcId show) {
    // The warning is held by reference, so it has to outlive the handler, as the constants above
    // do. LDWS left and right share kLdws, so a right one within five seconds of a left one is a
    // repeat and is skipped.
    return {id, [id, &warning, show] { Start(id, warning, show); }, kOwnLine};
}

MessageHandler MovesRegion(AppMsgId id, IpcId command) {
    const auto handle = [command](const SystemMessage& message) {
        // The message's size holds a second number here, not a length.
        AppDebug(kLogInfo, "app Ui msg : %s ver(%d), hori(%d)\n", AppMsgName(message.id), message.param, message.size);
        // Both values are stored before the command is sent, so that it does not go out ahead of
        // them.
        dashCaptureInfo.adasParam.ldwsLeftAngle = message.param;
        dashCaptureInfo.adasParam.ldwsRightAngle = message.size;
        AppRecordCommand(command);
    };
    return {id, handle, kOwnLine};
}

}  // namespace

Handlers AdasHandlers() {
    Handlers handlers{{
        Starts(APP_MSG_ID_UI_LDWS_LEFT, kLdws, IPC_MSG_ID_DASHVIEW_LDWS_LEFT),
        Starts(APP_MSG_ID_UI_LDWS_RIGHT, kLdws, IPC_MSG_ID_DASHVIEW_LDWS_RIGHT),
        Starts(APP_MSG_ID_UI_FCWS, kFcws, IPC_MSG_ID_DASHVIEW_FCWS),
        Starts(APP_MSG_ID_UI_STOP_GO, kStopGo, IPC_MSG_ID_DASHVIEW_STOP_GO),
        Starts(APP_MSG_ID_UI_SIGNAL, kSignal, IPC_MSG_ID_DASHVIEW_SIGNAL),
        Starts(APP_MSG_ID_UI_RCWS, kRcws, IPC_MSG_ID_DASHVIEW_RCWS),
        MovesRegion(APP_MSG_ID_UI_ADAS_FRONT_REGION_VERTICAL, IPC_MSG_ID_DASHCAPTURE_ADAS_FRONT_REGION),
        MovesRegion(APP_MSG_ID_UI_ADAS_FRONT_REGION_HORIZON, IPC_MSG_ID_DASHCAPTURE_ADAS_FRONT_REGION),
        MovesRegion(APP_MSG_ID_UI_ADAS_REAR_REGION_VERTICAL, IPC_MSG_ID_DASHCAPTURE_ADAS_REAR_REGION),
        MovesRegion(APP_MSG_ID_UI_ADAS_REAR_REGION_HORIZON, IPC_MSG_ID_DASHCAPTURE_ADAS_REAR_REGION),
        {APP_MSG_ID_UI_ADAS_REGION_SAVE},
    }};
    // The timer does not call End() itself but posts the end message, so the status and the LED
    // are changed by a message handler, as they are at the start. The lambdas copy the pointer,
    // which stays good because it points to a constant.
    for (const Warning* warning : kWarnings) {
        handlers.messages.emplace_back(
            warning->end, [warning] { End(*warning); }, kOwnLine);
        handlers.timers.push_back({warning->timer, kOnce, [warning] { AppUiCommand(warning->end); }});
    }
    return handlers;
}
