#include "controller/src/devices.h"

#include "controller/drv/CPowerCtrl.h"
#include "controller/msg/app_debug.h"
#include "controller/src/context.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "platform/board/node.h"
#include "platform/board/system.h"

namespace {

enum DriverId : int {
    DRIVER_ID_AUDIO = 0,
    DRIVER_ID_BATTERY = 1,
    DRIVER_ID_GSENSOR = 2,
    DRIVER_ID_GPS = 3,
    DRIVER_ID_KEY = 4,
    DRIVER_ID_LED = 5,
    DRIVER_ID_SDCARD = 7,
    DRIVER_ID_TEMP = 8,
    DRIVER_ID_RTC = 10,
    DRIVER_ID_WATCHDOG = 11,
    DRIVER_ID_LCD = 12,
    DRIVER_ID_SPEAKER = 13,
    DRIVER_ID_MIC = 14,
    DRIVER_ID_REARCAM = 15,
    DRIVER_ID_POWERCTRL = 17,
    DRIVER_ID_USERDATA = 18,
    DRIVER_ID_LOG = 19,
};

constexpr char kWatchdogForceNode[] = "/sys/devices/platform/pmic-watchdog/force";
constexpr char kWatchdogEnableNode[] = "/sys/devices/platform/pmic-watchdog/enable";

class Host final : public DriverHost {
    DashHubInfo GetDashHubInfo() const override { return AppGetDashHubInfo(); }
    int GetRearCamCount() const override { return DeviceDrvGetRearCamCount(); }
    std::string GetWavFile(int soundId) const override { return DeviceDrvGetWavFile(soundId); }
    void GuiCommand(IpcId command) override { AppGuiCommand(command, AppGetDashHubInfo()); }
    void GuiNotificationParam(Notification notification, int param) override {
        AppGuiNotificationParam(notification, param);
    }
} g_host;

// Those that exist, in the order of their ids.
std::vector<CDriverBase*> DeviceDrvTable() {
    std::vector<CDriverBase*> table = {drv.audio.get(), drv.battery.get(),  drv.gsensor.get(),  drv.gps.get(),
                                       drv.key.get(),   drv.led.get(),      drv.sdcard.get(),   drv.temp.get(),
                                       drv.rtc.get(),   drv.watchdog.get(), drv.lcd.get(),      drv.speaker.get(),
                                       drv.mic.get(),   drv.rearCam.get(),  drv.userData.get(), drv.log.get()};
    std::erase(table, nullptr);
    return table;
}

bool OutlivesUpgrade(const CDriverBase* driver) {
    const int id = driver->GetID();
    return id == DRIVER_ID_AUDIO || id == DRIVER_ID_LED || id == DRIVER_ID_WATCHDOG || id == DRIVER_ID_LCD;
}

template <class Driver>
Driver& Create(std::unique_ptr<Driver>& place, DriverId id, const char* name, auto&&... more) {
    place = std::make_unique<Driver>(id, name, more...);
    return *place;
}

CPowerCtrl& PowerCtrl() {
    static CPowerCtrl lines(DRIVER_ID_POWERCTRL, "PowerCtrl Driver");
    return lines;
}

void WaitReady(const char* name, const auto& driver) {
    constexpr board::Duration kPatience = 10s, kStep = 100ms;
    Print("[%s] Wait Ready ...\n", name);
    for (const board::Instant deadline = board::Now() + kPatience; !driver.IsReady() && board::Now() < deadline;)
        board::Sleep(kStep);
    const bool ready = driver.IsReady();
    if (!ready)
        Print("[%s] Wait Ready...time out.\n", name);
    Print("[%s] Wait Ready Complete(%d).\n", name, ready);
}

void SetParkLed() {
    // This recording is only there to be paused for the first sleep.
    if (app.firstEnterSleep && GetParkEventType() >= PARK_TYPE_IMPACT_ONLY)
        return;
    if (app.sleepWakeupType == WAKEUP_OPTION_SENSOR)
        AppSetLedByParkType(GetParkEventType());
    else
        drv.led->SetStatusMode(LED_STATUS_PARK);
}

}  // namespace

void DeviceDrvCreate() {
    Create(drv.rtc, DRIVER_ID_RTC, "RTC Driver").Enable();
    Create(drv.battery, DRIVER_ID_BATTERY, "Battery Driver", g_host).Enable();
    WaitReady("Battery", *drv.battery);
    if (!drv.battery->GetAcc())
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_SKIP_BOOT_LOADING_POPUP);

    Create(drv.gsensor, DRIVER_ID_GSENSOR, "Gsensor Driver").Enable();
    drv.battery->SetGsensor(drv.gsensor.get());
    Create(drv.temp, DRIVER_ID_TEMP, "Temp Driver").Enable();
    Create(drv.log, DRIVER_ID_LOG, "Log Driver", g_host, *drv.battery, *drv.temp).Disable();
    Create(drv.gps, DRIVER_ID_GPS, "GPS Driver").Enable();
    drv.gps->SetLog(drv.log.get());

    // Enabling drops what was pressed before.
    Create(drv.key, DRIVER_ID_KEY, "Key Driver").Enable();
    drv.key->Disable();

    Create(drv.led, DRIVER_ID_LED, "Led Driver", g_host).Enable();
    Create(drv.sdcard, DRIVER_ID_SDCARD, "SDcard Driver").Enable();
    Create(drv.watchdog, DRIVER_ID_WATCHDOG, "Watchdog Driver").Enable();
    Create(drv.lcd, DRIVER_ID_LCD, "Lcd Driver").Enable();
    Create(drv.speaker, DRIVER_ID_SPEAKER, "Speaker Driver").Enable();
    Create(drv.mic, DRIVER_ID_MIC, "Mic Driver").Enable();
    Create(drv.audio, DRIVER_ID_AUDIO, "Audio Driver", g_host).Enable();
    Create(drv.rearCam, DRIVER_ID_REARCAM, "RearCam Driver").Enable();
    drv.battery->SetRearCam(drv.rearCam.get());
    Create(drv.userData, DRIVER_ID_USERDATA, "UserData Driver",
           CUserData::Sources{*drv.battery, *drv.gsensor, *drv.temp, *drv.gps, *drv.mic})
        .Disable();
    drv.led->SetStatusMode(LED_STATUS_POWER_ON);
}

void DeviceDrvDisableAll() {
    if (drv.speaker)
        drv.speaker->Mute();
    if (drv.lcd) {
        drv.lcd->TurnOff();
        drv.lcd->Reset();
    }
    if (drv.gsensor)
        drv.gsensor->Stop();
    for (CDriverBase* driver : DeviceDrvTable())
        driver->Disable();
    if (drv.gsensor)
        drv.gsensor->Destroy();
}

void DeviceDrvDestroy() {
    drv.speaker->Mute();
    std::vector<CDriverBase*> ending = DeviceDrvTable();
    std::erase_if(ending, OutlivesUpgrade);
    for (CDriverBase* driver : ending)
        driver->Disable();
    board::Sleep(1s);

    // They use each other, so all their threads end before the first of them goes.
    for (CDriverBase* driver : ending)
        driver->Destroy();
    drv = {.led = std::move(drv.led),
           .watchdog = std::move(drv.watchdog),
           .lcd = std::move(drv.lcd),
           .audio = std::move(drv.audio)};
}

void DeviceDrvCreateSound() {
    Create(drv.speaker, DRIVER_ID_SPEAKER, "Speaker Driver").Enable();
    drv.speaker->SetVolume(GetSpeakerVolumeValue());
    drv.audio->Disable();
    drv.audio.reset();
    Create(drv.audio, DRIVER_ID_AUDIO, "Audio Driver", g_host).Enable();
}

void DeviceDrvRearCamWaitReady() { WaitReady("RearCam", *drv.rearCam); }

int DeviceDrvGetRearCamCount() {
    int count = 0;
    for (int input = 0; drv.rearCam && input < kRearInputs; ++input)
        count += drv.rearCam->GetRearStatus(input);
    return count;
}

void DeviceDrvSetRecordMode(RecordMode mode) {
    const bool park = mode == RECORD_MODE_PARK;
    const char* name = park ? "PARK" : "DRIVE";
    Print("[Device Drv] recordMode:%s, parkMode:%s\n", name, name);

    drv.temp->Enable();
    drv.gsensor->SetRecordMode(mode);
    if (dashCaptureInfo.sdRatio[kFirstCard].evtEnable)
        drv.gsensor->Enable();
    else
        drv.gsensor->Disable();

    if (park)
        SetParkLed();
    else
        drv.led->SetStatusMode(LED_STATUS_DRIVE);
    drv.led->SetSecurityMode(GetSecurityLedValue(mode));
    drv.led->SetParkMode(park);
    drv.temp->SetRecordMode(mode);

    drv.battery->SetParkMode(park);
    drv.battery->Enable();
    DeviceDrvSetRearCam(mode);
    if (!park)
        drv.gps->SetPowerEnable(true);
}

void DeviceDrvSetRearCam(RecordMode mode) {
    if (mode == RECORD_MODE_DRIVE || GetParkRearCameraUseValue()) {
        drv.rearCam->SetPower(true);
        drv.rearCam->Enable();
    } else {
        drv.rearCam->Disable();
        drv.rearCam->SetPower(false);
    }
}

void DeviceDrvPowerCtrlOn() {
    PowerCtrl().TurnOn();
    PowerCtrl().AuxOn();
}

void DeviceDrvPowerCtrlOff() { PowerCtrl().TurnOff(); }

void DeviceDrvPowerCtrlAuxOff() { PowerCtrl().AuxOff(); }

void DeviceDrvWatchdogOff() {
    Print("[Watchdog Stop]\n");
    drv.watchdog->RefreshStop();
}

void DeviceDrvWatchdogPowerOffSet(std::chrono::seconds time) {
    Print("[Watchdog PowerOffSet]\n");
    drv.watchdog->SetInterval(static_cast<int>(time.count()));
    drv.watchdog->RefreshStop();
}

void DeviceDrvWatchdogSleepSet(bool feed) {
    if (!feed)
        return DeviceDrvWatchdogPowerOffSet();
    Print("[Watchdog PowerOffSet]\n");
    drv.watchdog->SetInterval(kWatchdogTime.count());
    drv.watchdog->RefreshStart();
}

void DeviceDrvWatchdogForce() {
    Print("[Watchdog Run Ext WDG]\n");
    board::WriteNode(kWatchdogForceNode, "2000");
}

void DeviceDrvSystemReboot() {
    if (board::WriteNode(kWatchdogEnableNode, "0")) {
        Print("[System Reboot] %s > 0\n", kWatchdogEnableNode);
        board::Sleep(2s);
    }
    Print("[System Reboot] reboot -nf\n");
    board::Reboot();
}

void AppLcdOn() {
    if (drv.lcd->IsOff())
        drv.lcd->TurnOn(false);
}

void AppWakePanel() {
    if (drv.lcd->IsOff())
        AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_LIVE_DISPLAY_START);
    AppLcdOn();
}

void AppLcdOnAsSet() {
    AppLcdOn();
    drv.lcd->SetBrightness(GetLCDBrightnessValue());
}

void AppSetSpeakerVolume(int percent) {
    if (percent > 0)
        drv.speaker->Unmute();
    else
        drv.speaker->Mute();
    drv.speaker->SetVolume(std::clamp(percent, 0, 100));
}

void AppSetMicrophone(bool on) {
    if (on)
        drv.mic->Unmute();
    else
        drv.mic->Mute();
    drv.led->SetMicStatus(on);
}

void AppSetFactoryLeds() {
    constexpr int kAlternating = 3;
    drv.led->SetSecurityMode(kAlternating);
    drv.led->SetStatusMode(LED_STATUS_FACTORY);
}

void AppSetLedByRecordMode() { drv.led->SetStatusMode(IsPark() ? LED_STATUS_PARK : LED_STATUS_DRIVE); }

void AppSetLedByParkType(ParkType type) {
    if (!IsPark())
        return AppDebug(kLogError, "AppSetLedByParkType : record mode is drive so skip this.\n");
    AppDebug(kLogInfo, "AppSetLedByParkType(parkType : %d)\n", type);
    drv.led->SetStatusMode(type == PARK_TYPE_RADAR_TIMELAPSE  ? LED_STATUS_RADAR_TIMELAPSE
                           : type > PARK_TYPE_RADAR_TIMELAPSE ? LED_STATUS_RADAR
                                                              : LED_STATUS_PARK);
}

void AppEnableKeys() {
    drv.key->SetSkipKey(false);
    drv.key->Enable();
}
