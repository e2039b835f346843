// The drivers, and what the application does with several of them at once. The main thread's.
#pragma once

#include <memory>

#include "controller/drv/CAudio.h"
#include "controller/drv/CBattery.h"
#include "controller/drv/CGps.h"
#include "controller/drv/CGsensor.h"
#include "controller/drv/CKey.h"
#include "controller/drv/CLcd.h"
#include "controller/drv/CLed.h"
#include "controller/drv/CLog.h"
#include "controller/drv/CMic.h"
#include "controller/drv/CRearCam.h"
#include "controller/drv/CRtc.h"
#include "controller/drv/CSDcard.h"
#include "controller/drv/CSpeaker.h"
#include "controller/drv/CTemp.h"
#include "controller/drv/CUserData.h"
#include "controller/drv/CWatchdog.h"
#include "platform/settings/preferences.h"

// All of them exist from DeviceDrvCreate() until an upgrade begins, so only start-up, shutdown and upgrade have to ask.
struct Drivers {
    std::unique_ptr<CRtc> rtc;
    std::unique_ptr<CBattery> battery;
    std::unique_ptr<CGsensor> gsensor;
    std::unique_ptr<CTemp> temp;
    std::unique_ptr<CLog> log;
    std::unique_ptr<CGps> gps;
    std::unique_ptr<CKey> key;
    std::unique_ptr<CLed> led;
    std::unique_ptr<CSDcard> sdcard;
    std::unique_ptr<CWatchdog> watchdog;
    std::unique_ptr<CLcd> lcd;
    std::unique_ptr<CSpeaker> speaker;
    std::unique_ptr<CMic> mic;
    std::unique_ptr<CAudio> audio;
    std::unique_ptr<CRearCam> rearCam;
    std::unique_ptr<CUserData> userData;
};
inline Drivers drv;

void DeviceDrvCreate();
void DeviceDrvDisableAll();

// Before the flash is written: leaves only the audio, LED, watchdog and panel drivers.
void DeviceDrvDestroy();

// After that, for the last announcements.
void DeviceDrvCreateSound();

void DeviceDrvRearCamWaitReady();
int DeviceDrvGetRearCamCount();

// Sets the sensors, the LEDs and the rear camera up for a recording that has started.
void DeviceDrvSetRecordMode(RecordMode mode);

// On, unless the camera is parked and the settings say that it then records only ahead.
void DeviceDrvSetRearCam(RecordMode mode);

// The lines that hold the board's power.
void DeviceDrvPowerCtrlOn();
void DeviceDrvPowerCtrlOff();
void DeviceDrvPowerCtrlAuxOff();

// The watchdog is no longer fed.
void DeviceDrvWatchdogOff();

// The same, with `time` left until it cuts the power: the bound on an orderly end.
inline constexpr std::chrono::seconds kWatchdogTime = 20s;
void DeviceDrvWatchdogPowerOffSet(std::chrono::seconds time = kWatchdogTime);
void DeviceDrvWatchdogSleepSet(bool feed);

// Makes the board start again after its power has been cut, if the supply is there.
void DeviceDrvWatchdogForce();
void DeviceDrvSystemReboot();

inline constexpr int kFirstCard = 0;
inline bool IsCardReady() { return drv.sdcard && drv.sdcard->SDReady(kFirstCard); }
inline bool IsOptionSensorActive() { return drv.led->GetOptionSensorStatus() > 0; }

void AppLcdOn();

// On, with the cameras' pictures.
void AppWakePanel();

// On, at the brightness of the settings.
void AppLcdOnAsSet();

// 0 mutes.
void AppSetSpeakerVolume(int percent);

void AppSetMicrophone(bool on);

void AppSetFactoryLeds();
void AppSetLedByRecordMode();
void AppSetLedByParkType(ParkType type);

// Once the recorder has carried out a command.
void AppEnableKeys();
