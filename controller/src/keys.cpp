// The keys. Those of the front panel are dashview's, but for a long REC in park; the others are only ever injected.
#include "common/keys.h"

#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/power_off.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"

namespace {

void PassToGui(int key) { AppGuiParamCommand(IPC_MSG_ID_DASHVIEW_KEY_UP, key); }

void EndParkingByKey() {
    if (app.lowVoltage)
        return AppRecordStop({STOP_TYPE_LOW_VOLTAGE});
    app.eventHold = app.parkOffSleep = true;
    AppPlaySound(SOUND_PARK_MODE_OFF);
    AppLcdOn();
    AppGuiNotification(GUI_NOTIFICATION_PARK_OFF);
    AppRecordStop({STOP_TYPE_SLEEP});
}

void OnKeyDown(int event) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_KEY_DOWN - %d\n", event);
    if (app.factoryMode)
        return AppGuiParamCommand(IPC_MSG_ID_DASHVIEW_KEY_DOWN, event);
    const int key = KeyValueOf(event);
    if (!IsPanelKey(key) || !(event & KEY_STATUS_LONG))
        return;
    if (IsPark() && (key & KEY_VALUE_REC) && !app.parkOffSleep)
        EndParkingByKey();
    else
        PassToGui(LongKey(key));
}

void OnPowerKey() {
    if (app.factoryMode) {
        AppDebug(kLogInfo, "Factory Mode. Key Drv re-enable.\n");
        drv.key->Enable();
        return PassToGui(KEY_VALUE_POWER);
    }
    SetRecordOffReason(OFF_REASON_POWER_KEY);
    AppQuickPowerOff(STOP_TYPE_POWER_KEY, kWithNotice);
}

void OnManualKey() {
    AppDebug(kLogInfo, "input manual key%s\n", app.factoryMode ? " - Factory Mode." : "");
    if (app.factoryMode)
        PassToGui(KEY_VALUE_MANUAL);
    else
        AppUiCommand(APP_MSG_ID_UI_MANUAL_BY_TEST);
}

void OnParkKey() {
    if (!IsPark() || !IsRecorderActive())
        return AppDebug(kLogInfo, "Drive Mode. Park Key Skip.\n");
    AppDebug(kLogInfo, "Park Mode. Park Disabled.\n");
    SetRecordOffReason(OFF_REASON_ACC_OUT);
    AppQuickPowerOff(STOP_TYPE_ACC_OUT, kWithNotice);
}

void OnInitKey() {
    if (IsPark())
        return;
    if (IsRecorderActive())
        AppRecordStop({.type = STOP_TYPE_FACTORY_RESET, .lcd = true, .audio = true, .notification = true});
    else
        AppUiCommand(APP_MSG_ID_UI_SETTING_FACTORY_RESET);
}

void OnKeyUp(int event) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_KEY_UP - %d\n", event);
    if (const int key = KeyValueOf(event); IsPanelKey(key))
        return PassToGui(event & KEY_STATUS_LONG ? LongKey(key) : key);

    switch (event) {
    case KEY_STATUS_SHORT | KEY_VALUE_POWER:
    case KEY_STATUS_LONG | KEY_VALUE_POWER: return OnPowerKey();
    case KEY_STATUS_SHORT | KEY_VALUE_MANUAL:
    case KEY_STATUS_LONG | KEY_VALUE_MANUAL: return OnManualKey();
    case KEY_STATUS_SHORT | KEY_VALUE_PARK:
    case KEY_STATUS_LONG | KEY_VALUE_PARK: return OnParkKey();
    case KEY_STATUS_SHORT | KEY_VALUE_MIC_SPEAKER:
        return AppUiParamCommand(APP_MSG_ID_UI_VOICE_SETTING_CHANGE, drv.mic->IsMute());
    case KEY_STATUS_LONG | KEY_VALUE_MIC_SPEAKER:
        return AppUiParamCommand(APP_MSG_ID_UI_SPEAKER_SETTING_CHANGE, drv.speaker->IsMute());
    case KEY_STATUS_LONG | KEY_VALUE_INIT: return OnInitKey();
    }
}

void PlayKeyTone() {
    if (drv.audio->GetPlayId() == SOUND_POPUP)
        return;
    drv.audio->Delete({.first = SOUND_KEY_TONE});
    AppPlaySound(SOUND_KEY_TONE);
}

}  // namespace

Handlers KeyHandlers() {
    return {{
        {APP_MSG_ID_UI_KEY_DOWN, OnKeyDown, kOwnLine},
        {APP_MSG_ID_UI_KEY_UP, OnKeyUp, kOwnLine},
        {APP_MSG_ID_UI_KEY_ENABLE, [] { drv.key->Enable(); }},
        {APP_MSG_ID_UI_KEY_ERROR_SOUND, [] { AppPlaySound(SOUND_ERROR); }},
        {APP_MSG_ID_UI_GUI_EFFECT_SOUND, PlayKeyTone, kLogDetail},
    }};
}
