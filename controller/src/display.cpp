// The panel: when it is lit, and whether the cameras' pictures are on it.
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"

namespace {

void ShowPictures() { AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START); }
void HidePictures() { AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_STOP); }

// Serves both the plain request to switch the panel off and the one that comes from heat. The
// panel goes off before the pictures are stopped, so their disappearance is not seen.
void GoDark() {
    drv.lcd->TurnOff();
    HidePictures();
}

// Handles both the heat message and its all-clear, and tells them apart by the id. While
// dashHubInfo.lcdOn is set, either one is only logged.
void OnTemperature(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : %s(lcdOn:%d)\n", AppMsgName(message.id), dashHubInfo.lcdOn);
    if (dashHubInfo.lcdOn)
        return;
    const bool hot = message.id == APP_MSG_ID_UI_TEMP_LCD_OFF;
    // The all-clear lights the panel only outside parking. In parking it stays as it is, yet the
    // GUI is still told that the heat is over.
    if (hot)
        GoDark();
    else if (!IsPark())
        AppLcdOn();
    AppGuiCommand(hot ? IPC_MSG_ID_DASHVIEW_TEMP_LCD_OFF : IPC_MSG_ID_DASHVIEW_TEMP_CLEAR);
}

// In the heat the panel has to go dark, which matters only where the settings would leave it lit.
void OnAutoLcdOff(const SystemMessage& message) {
    const bool hot = message.id == APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE;
    // Stored before the settings are looked at, so the flag follows the last message even when the
    // GUI is not told.
    dashHubInfo.autoLcdOffEnable = hot;
    // The screen saver counts only outside parking: with type 1 while driving this is true
    // whatever the duration. When parked, only a duration of 0s makes it true, so 60s gives
    // "ignore".
    const bool staysLit =
        (!IsPark() && GetScreenSaverTypeValue() > 0) || GetLcdOffTimeDurationValue(dashHubInfo.recordMode) == 0s;
    AppDebug(kLogInfo, "app Ui msg : %s %s\n", AppMsgName(message.id), staysLit ? "set" : "ignore");
    if (staysLit)
        AppGuiCommand(hot ? IPC_MSG_ID_DASHVIEW_TEMP_AUTO_LCD_OFF_ENABLE
                          : IPC_MSG_ID_DASHVIEW_TEMP_AUTO_LCD_OFF_DISABLE);
    AppDebug(kLogInfo, "app Ui msg : %s(%d)\n", AppMsgName(message.id), hot);
}

void OnHeatNotice(int type) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_TEMP_LCD_OFF_NOTI(noti-type:%d)\n", type);
}

// Without a rear camera there is no picture to change to, so the command is dropped with an error
// line.
void ShowReversing(IpcId command) {
    if (const int cameras = DeviceDrvGetRearCamCount(); cameras == 0)
        return AppDebug(kLogError, "[ERROR] Can't change front pip.(%d, %d)\n", IsRecorderActive(), cameras);
    AppGuiCommand(command);
}

// The message carries two counts: param holds the impacts, and size is used for the motions, not
// for a length.
void OnParkEventsShown(const SystemMessage& message) {
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_PARK_EVENT_NOTIFICATION. g:%d, m:%d\n", message.param, message.size);
    AppPlaySound(SOUND_PARK_MODE_EVENT);
}

void TryBrightness(int level) {
    // Lit first, so that the level under test can be seen on a panel that was dark.
    AppLcdOn();
    drv.lcd->SetBrightness(level);
}

// The step is translated into a level first. A negative result ends the test before the panel is
// touched; 0 is still a valid level.
void TryBrightnessStep(int step) {
    if (const int level = GetLCDBrightnessValueParam(step); level >= 0)
        TryBrightness(level);
}

}  // namespace

// Only the message list is filled; the timers stay empty. An entry with an id alone does nothing
// but log its name.
Handlers DisplayHandlers() {
    return {{
        {APP_MSG_ID_UI_LCD_OFF, GoDark},
        {APP_MSG_ID_UI_LCD_ON, AppWakePanel},
        {APP_MSG_ID_UI_SCREENSAVER_ON, HidePictures},
        {APP_MSG_ID_UI_SCREENSAVER_OFF, ShowPictures},
        {APP_MSG_ID_UI_PREVIEW_ON, ShowPictures, kLogDetail},
        {APP_MSG_ID_UI_PREVIEW_OFF, HidePictures, kLogDetail},

        {APP_MSG_ID_UI_TEMP_CLEAR, OnTemperature, kOwnLine},
        {APP_MSG_ID_UI_TEMP_LCD_OFF, OnTemperature, kOwnLine},
        {APP_MSG_ID_UI_TEMP_LCD_OFF_LCD_ON_SKIP},
        {APP_MSG_ID_UI_TEMP_LCD_OFF_NOTI, OnHeatNotice, kOwnLine},
        {APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE, OnAutoLcdOff, kOwnLine},
        {APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_DISABLE, OnAutoLcdOff, kOwnLine},

        {APP_MSG_ID_UI_REAR_GEAR_ON, [] { ShowReversing(IPC_MSG_ID_DASHVIEW_REAR_GEAR_ON); }},
        {APP_MSG_ID_UI_REAR_GEAR_OFF, [] { ShowReversing(IPC_MSG_ID_DASHVIEW_REAR_GEAR_OFF); }},
        {APP_MSG_ID_UI_PARK_EVENT_NOTIFICATION, OnParkEventsShown, kOwnLine},
        {APP_MSG_ID_UI_PARK_EVENT_INFO_NOTI_CLEAR, [] { app.parkEventInfoPending = false; }},

        {APP_MSG_ID_UI_LIVE_BRIGHTNESS_TEST, TryBrightnessStep},
        {APP_MSG_ID_UI_LIVE_BRIGHTNESS_STEP_TEST, TryBrightness},
        {APP_MSG_ID_UI_LIVE_ON_TEST},
        {APP_MSG_ID_UI_LIVE_OFF_TEST},
        {APP_MSG_ID_UI_LDWS_ANGLE_TEST},
    }};
}
