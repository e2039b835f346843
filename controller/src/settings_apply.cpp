#include "controller/src/settings_apply.h"

#include "controller/src/devices.h"
#include "controller/src/utilities.h"

namespace {

void ChooseRecordMode() {
    const bool ignitionOff = !drv.battery->GetAcc();
    AppDebug(kLogInfo, BOLD_RED "[%s RECORD]\n" PLAIN, ignitionOff ? "PARK" : "DRIVE");
    if (app.forcedPark)
        AppDebug(kLogInfo, "Forced Park Recording.\n");
    dashHubInfo.modeChanging = ignitionOff || app.forcedPark;
    dashHubInfo.recordMode = dashHubInfo.modeChanging ? RECORD_MODE_PARK : RECORD_MODE_DRIVE;
}

// A parked camera does not give itself away. After a sleep, the drive's first picture lights the panel.
void ApplyToPanel(bool start) {
    const bool wokenForEvent = start && app.sleepWakeupMode && GetParkEventType() >= PARK_TYPE_IMPACT_ONLY;
    if (wokenForEvent || (IsPark() ? app.firstEnterSleep : app.wakeupType == WAKEUP_DRIVE))
        return drv.lcd->TurnOff();
    drv.lcd->TurnOn(false);
    drv.lcd->SetBrightness(app.brightnessOverride > 0 ? app.brightnessOverride : GetLCDBrightnessValue());
}

void ApplyToSound() {
    drv.mic->SetVolume(GetMicVolumeValue());
    AppSetMicrophone(GetVoiceRecordValue() > 0);
    AppSetSpeakerVolume(app.volumeOverride >= 0 ? app.volumeOverride : GetSpeakerVolumeValue());
}

}  // namespace

void AppDeviceInit() {
    if (!GetAutoParkValue())
        app.parkOffSleep = true;

    const bool stored = app.settingsLoaded;
    if (drv.battery->GetAcc()) {
        drv.lcd->TurnOn(true);
        drv.lcd->SetBrightness(stored ? GetLCDBrightnessValue() : GetLCDBrightnessDefaultValue());
    } else {
        drv.lcd->TurnOff();
    }
    drv.led->SetSecurityMode((stored ? GetSecurityLedValue : GetSecurityLedDefaultValue)(RECORD_MODE_DRIVE));
    AppSetSpeakerVolume(stored ? GetSpeakerVolumeValue() : GetSpeakerDefaultVolumeValue());
}

int AppNewSettingApply(Occasion occasion) {
    const bool start = occasion == Occasion::Start;

    // Nobody changes a setting during sleep, and an impact is waiting to be recorded.
    const int loadError = start && app.sleepWakeupMode ? 0 : SettingLoad();
    ChooseRecordMode();
    SetRecordStatus(RECORD_STATUS_STOPPED);
    AppDebug(
        kLogInfo,
        "AppNewSettingApply : start(%d), AppGetSleepWakeupMode(%d), GetSettingValue(SETTING_ID_EVT_PARK_TYPE)(%d), "
        "dashHubInfo.recordMode(%d), AppGetParkOffSleep(%d), AppGetWakeupType(%d)\n",
        start, app.sleepWakeupMode, GetParkEventType(), dashHubInfo.recordMode, app.parkOffSleep, app.wakeupType);

    ApplyToPanel(start);
    drv.led->SetSecurityMode(GetSecurityLedValue(dashHubInfo.recordMode));
    ApplyToSound();
    DeviceDrvSetRearCam(dashHubInfo.recordMode);
    drv.gps->SetPowerEnable(!IsPark());
    if (start)
        DeviceDrvRearCamWaitReady();
    drv.battery->SetLowVoltageLimit();
    drv.temp->SetTemperatureLimit(GetHighTempValue());

    dashHubInfo.settingApplied = true;
    if (const auto report = std::exchange(app.heldStartReport, std::nullopt))
        AppUiCommand(*report);
    return loadError;
}
