#include "controller/src/sleep.h"

#include "controller/src/app_thread.h"
#include "controller/src/devices.h"
#include "controller/src/folder_space.h"
#include "controller/src/park_event_file.h"
#include "controller/src/senders.h"
#include "controller/src/suspend.h"
#include "controller/src/timer_ids.h"
#include "controller/src/utilities.h"
#include "platform/os/ipc_queue.h"

namespace {

constexpr char kExit[] = "[V526 Exit Sleep]";

// Seconds. Anything between the two was neither a glitch nor the timer.
constexpr std::time_t kShortSleep = 2, kTimedSleep = 1764;

constexpr board::Duration kPollPeriod = 100ms;
constexpr board::Duration kVoltageCheckTime = 5s, kShortVoltageCheckTime = 1s;
constexpr board::Duration kLongPress = 2500ms;
constexpr board::Duration kNoticeTime = 3s;

// Above it on the ignition input, and the ignition not on: the radar is disturbing it.
constexpr int kDisturbedInputMillivolts = 3000;

struct FullFolderNotice {
    Notification notification;
    SoundId sound;
};

FullFolderNotice NoticeOfFullFolder() {
    if (app.sdStatusBits & SD_FULL_DRIVE)
        return {GUI_NOTIFICATION_DRIVE_FOLDER_FULL, SOUND_SD_FOLDER_FULL};
    return {GUI_NOTIFICATION_EVENT_FOLDER_FULL, SOUND_SD_EVENT_FOLDER_FULL};
}

void TellOfFullFolder(KeyWait wait = kNoKeyWait) {
    const auto [notification, sound] = NoticeOfFullFolder();
    AppSleepToSleepNoti(notification, sound, wait);
}

WakeupType WakeAs(WakeupType type) {
    AppSetSleepWakeupMode(type != WAKEUP_DRIVE, type);
    return type;
}

// What has interrupted since `before`; an ended park period lets nothing through.
std::optional<WakeupType> EventSince(const InterruptCounts& before) {
    if (app.parkOffSleep)
        return std::nullopt;
    if (AppGetInterruptCnt("gsensor") != before.gsensor) {
        AppDebug(kLogInfo, "%s Gsensor event detected.\n", kExit);
        return WAKEUP_GSENSOR;
    }
    if (GetParkEventType() > PARK_TYPE_IMPACT_ONLY && AppGetInterruptCnt("radar") != before.radar) {
        AppDebug(kLogInfo, "%s Option sensor event detected.\n", kExit);
        return WAKEUP_OPTION_SENSOR;
    }
    return std::nullopt;
}

// The voltage takes a while to be measured, and the parked camera stays on guard meanwhile.
WakeupType AppExitSleepCheckVoltage(board::Duration time, const InterruptCounts& before) {
    CBattery& battery = *drv.battery;
    const int type = battery.GetVoltageType();
    AppDebug(kLogInfo, "%s Start Check Voltage\n", kExit);

    bool dc, acc;
    std::optional<WakeupType> event;
    for (const board::Instant end = board::Now() + time;;) {
        board::Sleep(kPollPeriod);
        acc = battery.CheckAcc();
        dc = battery.CheckDc();
        AppDebug(kLogInfo, "%s Wait Check Voltage. dc:%d, acc:%d, type:%dV, volt:%02.1fV\n", kExit, dc, acc, type,
                 battery.GetVoltage());
        if (board::Now() >= end)
            AppDebug(kLogInfo, "%s Stop Check Voltage.\n", kExit);
        if (board::Now() >= end || !dc || acc || (event = EventSince(before)))
            break;
    }

    const float volts = battery.GetVoltage(), cutOff = GetLowBatteryVoltageValue(type);
    const int tenths = static_cast<int>(volts * 10), cutOffTenths = static_cast<int>(cutOff * 10 + 0.5f);
    const WakeupType result = cutOffTenths > tenths ? WAKEUP_LOW_VOLTAGE : event.value_or(WAKEUP_SLEEP_AGAIN);
    AppDebug(kLogInfo, "%s End Check Voltage. ret:%d, dc:%d, acc:%d, type:%dV, volt:%02.1fV(%d), cutoff:%02.1fV(%d)\n",
             kExit, result, dc, acc, type, volts, tenths, cutOff, cutOffTenths);
    if (!dc)
        return WAKEUP_DC_OUT;
    if (!acc)
        return result;
    AppParkEventSave();
    battery.SetAcc(true);
    return WakeAs(WAKEUP_DRIVE);
}

WakeupType OnTimer(const InterruptCounts& before, bool disturbed) {
    drv.gsensor->EnterSleepSetting();
    const WakeupType result =
        AppExitSleepCheckVoltage(disturbed ? kShortVoltageCheckTime : kVoltageCheckTime, InterruptCounts::Read());

    const bool alarm = drv.rtc->S35390ACheckInterrupt();
    const int alarms = AppGetInterruptCnt("rtcint");
    if (alarm || alarms != before.rtc)
        app.parkSleepRequested = true;
    AppDebug(kLogInfo,
             "[V526 Enter Sleep] S35390ACheckInterrupt(%d), AppGetTimeCutCheck(%d), rtc_int(%d), "
             "sleep_wakeup_rtc_int(%d)\n",
             alarm, app.parkSleepRequested, alarms, before.rtc);
    drv.gsensor->ExitSleepSetting();
    return WakeAs(result);
}

WakeupType OnImpact(const InterruptCounts& counts) {
    WakeAs(WAKEUP_GSENSOR);
    if (app.sdStatusBits != SD_FULL_PARK_EVENT)
        return WAKEUP_GSENSOR;

    AppDebug(kLogInfo, "Gsensor interrudpt but sd event is full!!\n");
    const WakeupType result = AppExitSleepCheckVoltage(kVoltageCheckTime, counts);
    TellOfFullFolder();
    if (result == WAKEUP_LOW_VOLTAGE)
        return result;
    drv.lcd->TurnOff();
    return WakeAs(WAKEUP_SLEEP_AGAIN);
}

WakeupType SwitchParkingOff() {
    if (app.sdStatusBits & kParkFolders) {
        TellOfFullFolder();
        drv.led->OptionSensorEnable(false);
    }
    AppTellParkOff();
    SetSleepModeSlect(SLEEP_SELECT_PARK_OFF);
    drv.lcd->TurnOff();
    return WakeAs(WAKEUP_SLEEP_AGAIN);
}

// A new park period begins.
WakeupType SwitchParkingOn() {
    const ParkType type = GetParkEventType();
    const bool sleeps = type >= PARK_TYPE_IMPACT_ONLY;
    if (app.sdStatusBits & kParkFolders)
        TellOfFullFolder(app.sdStatusBits & kFoldersThatEndParking ? kNoKeyWait : kUntilKey);
    if (type == PARK_TYPE_MOTION)
        app.optionSensorMotionSkip = true;
    if (type > PARK_TYPE_IMPACT_ONLY)
        AppRadarOn();
    AppSleepToSleepNoti(GUI_NOTIFICATION_PARK_START, SOUND_PARK_MODE);
    SetSleepModeSlect(SLEEP_SELECT_PARK_ON);
    app.parkOffSleep = false;
    drv.lcd->TurnOff();

    AppParkEventDelete();
    AppParkEventLoad(true);
    if (sleeps)
        AppSetRtcInterrupt();
    drv.led->SetStatusMode(LED_STATUS_PARK);
    return WakeAs(sleeps ? WAKEUP_SLEEP_AGAIN : WAKEUP_PARK_KEY);
}

WakeupType AppKeyIntPocInSleep() {
    const auto ended = [] { return app.parkOffSleep ? "true" : "false"; };
    AppDebug(kLogInfo, "AppKeyIntPocInSleep(old) : sdStatus(%d), parkType(%d), isParkOffSleep(%s)\n", app.sdStatusBits,
             GetParkEventType(), ended());
    const WakeupType result = app.parkOffSleep ? SwitchParkingOn() : SwitchParkingOff();
    AppParkEventSave();
    AppDebug(kLogInfo,
             "AppKeyIntPocInSleep(current) : parkType(%d), isParkOffSleep(%s), notiType(%d), wavId(%d), "
             "sleepWakeupModeType(%d), sleepWakeupMode(%d), ret(%d))\n",
             GetParkEventType(), ended(), app.parkOffSleep ? GUI_NOTIFICATION_PARK_OFF : GUI_NOTIFICATION_PARK_START,
             app.parkOffSleep ? SOUND_PARK_MODE_OFF : SOUND_PARK_MODE, app.sleepWakeupType, app.sleepWakeupMode,
             result);
    return result;
}

// Only a long press counts.
WakeupType OnKey() {
    drv.key->SetSkipKey(true);
    drv.key->Enable();
    const board::Instant longAt = board::Now() + kLongPress;
    while (CKey::IsEventKeyHeld() && board::Now() < longAt)
        board::Sleep(kPollPeriod);
    drv.key->SetSkipKey(false);
    const WakeupType result = board::Now() >= longAt ? AppKeyIntPocInSleep() : WAKEUP_SLEEP_AGAIN;
    drv.key->Disable();
    return result;
}

struct Evidence {
    std::time_t slept;
    InterruptCounts before, after;
    bool dc, acc, keyHeld, shaken;
};

WakeupType Decide(const Evidence& seen) {
    const auto interrupted = [&](int InterruptCounts::*source) { return seen.before.*source != seen.after.*source; };
    if (!seen.dc)
        return WAKEUP_DC_OUT;
    if (interrupted(&InterruptCounts::rtc)) {
        AppDebug(kLogInfo, "[V526 Enter Sleep] rtc interrupt checked. set park off sleep.\n");
        app.parkSleepRequested = true;
        AppParkEventSave();
        return WakeAs(WAKEUP_SLEEP_AGAIN);
    }
    if (!drv.sdcard->IsInserted(kFirstCard))
        return WAKEUP_CARD_PULLED;
    if (seen.acc)
        return WakeAs(WAKEUP_DRIVE);
    if (interrupted(&InterruptCounts::acc))
        return WAKEUP_SLEEP_AGAIN;
    if (interrupted(&InterruptCounts::key) || seen.keyHeld)
        return OnKey();
    if (interrupted(&InterruptCounts::radar))
        return WakeAs(WAKEUP_OPTION_SENSOR);
    if (seen.shaken || interrupted(&InterruptCounts::gsensor))
        return OnImpact(seen.after);
    if (seen.slept <= kShortSleep)
        return WakeAs(WAKEUP_MOTION);

    // An early wake-up that nothing explains is better recorded than ignored.
    const bool disturbed = drv.battery->GetAdcVoltage() > kDisturbedInputMillivolts;
    return seen.slept > kTimedSleep || disturbed ? OnTimer(seen.before, disturbed) : OnImpact(seen.after);
}

Evidence Gather(const SleepEntry& entry) {
    Evidence seen{.slept = AppResume(entry),
                  .before = entry.counts,
                  .after = InterruptCounts::Read(),
                  .dc = drv.battery->CheckDc(),
                  .acc = drv.battery->CheckAcc(),
                  .keyHeld = CKey::IsEventKeyHeld(),
                  .shaken = drv.gsensor->ExitSleepSetting()};
    drv.battery->SetAcc(seen.acc);
    drv.battery->Enable();
    return seen;
}

WakeupType AppWakeup(const SleepEntry& entry) {
    const Evidence seen = Gather(entry);
    const WakeupType result = Decide(seen);
    if (result == WAKEUP_LOW_VOLTAGE) {
        AppParkEventSave();
        if (!app.parkOffSleep)
            AppTellParkOff();
    }

    // Whatever was said before the sleep is out of date.
    drv.key->SetSkipKey(true);
    KillAllTimer();
    IPCMessageClear();
    SystemMessageClear();
    if (result == WAKEUP_SLEEP_AGAIN) {
        AppDebug(kLogInfo, "%s AHD RX wakeup skip\n", kExit);
    } else {
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_EXIT_SLEEP);
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_EXIT_SLEEP);
        AppWakeRearReceiver();
    }

    const InterruptCounts &before = seen.before, &after = seen.after;
    AppDebug(kLogInfo,
             "%s time: %ssec, ret:%d, evt:%d, dc:%d, acc:%d, gint[%d:%d], accint[%d:%d], sdint[%d:%d], rtcint[%d:%d], "
             "key_int[%d:%d]\n",
             kExit, UptimeText().c_str(), result, seen.shaken, seen.dc, seen.acc, before.gsensor, after.gsensor,
             before.acc, after.acc, before.card, after.card, before.rtc, after.rtc, before.key, after.key);
    return result;
}

// A camera that was on guard starts again, and says then that it has no card.
AppPowerCommand OnCardPulled() {
    if (app.parkOffSleep || !GetAutoParkValue())
        return {MICOM_CMD_DCOUT_POWER_OFF, POWER_OFF_FORCED};
    AppGuiNotification(GUI_NOTIFICATION_RECORD_STOP_WAIT);
    board::Sleep(3500ms);
    drv.speaker->Unmute();
    AppLcdOn();
    AppPlaySounds(SOUND_STOP_RECORD, SOUND_SYSTEM_RESET);
    AppLetSoundPlay(2s, kThenMute);
    return {MICOM_CMD_DCOUT_POWER_OFF};
}

AppPowerCommand CommandAfter(WakeupType wakeup) {
    switch (wakeup) {
    case WAKEUP_LOW_VOLTAGE: return {MICOM_CMD_VOLTAGE_CUT_OFF, POWER_OFF_FORCED};
    case WAKEUP_DC_OUT: return {MICOM_CMD_DCOUT_POWER_OFF};
    case WAKEUP_CARD_PULLED: return OnCardPulled();
    default: return {POWER_COMMAND_NONE};
    }
}

}  // namespace

void AppSleepNoti() {
    AppDebug(kLogInfo, "AppSleepNoti - sdStatus(%d), parkType(%d), wakeupType(%d)\n", app.sdStatusBits,
             GetParkEventType(), app.wakeupType);
    const bool cardEndsParking = app.sdStatusBits & kFoldersThatEndParking;
    const bool wokenForEvent = app.wakeupType == WAKEUP_GSENSOR || app.wakeupType == WAKEUP_OPTION_SENSOR;
    if (cardEndsParking || ((app.sdStatusBits & SD_FULL_PARK_EVENT) && !wokenForEvent)) {
        const auto [notification, sound] = NoticeOfFullFolder();
        AppLcdOn();
        AppPlaySound(SOUND_POPUP);
        AppGuiNotification(notification);
        AppPlaySound(sound);
        AppLetSoundPlay(kNoticeTime);
    }

    // When its time is over, that is told on the way into suspend.
    const bool parkingEnds = cardEndsParking || (GetParkEventType() < PARK_TYPE_IMPACT_ONLY && !app.parkSleepRequested);
    if (parkingEnds) {
        AppPlaySound(SOUND_PARK_MODE_OFF);
        AppLcdOn();
        AppGuiNotification(GUI_NOTIFICATION_PARK_OFF);
        app.parkOffSleep = true;
        AppLetSoundPlay(kNoticeTime);
    }
    AppDebug(kLogInfo, "AppSleepNoti - isAlram(%d)\n", parkingEnds);
}

AppPowerCommand AppPowerOnWait() {
    WakeupType wakeup;
    do {
        AppHaltIfAsked();
        ++app.sleepCount;
        wakeup = AppWakeup(AppEnterSleep());
        AppDebug(kLogInfo, "stop App PowerOnWait. exit sleep:%d\n", wakeup);
    } while (wakeup == WAKEUP_SLEEP_AGAIN);

    app.wakeupType = wakeup;
    const AppPowerCommand command = CommandAfter(wakeup);
    AppDebug(kLogInfo, "stop App PowerOnWait. command:%d\n", command.command);
    return command;
}
