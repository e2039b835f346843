// The controller's state. It belongs to the main thread, which runs the application and then the power-off or the
// sleep. Other threads post messages to it, and read what AppPublishInfo() has published.
#pragma once

#include <chrono>
#include <optional>
#include <utility>

#include "common/capture_info.h"
#include "common/fisheye.h"
#include "common/hub_info.h"
#include "controller/msg/app_msg.h"
#include "controller/src/power_command.h"

// What is to follow once the recorder has confirmed a stop. Service staff know the numbers from the log.
enum StopType : int {
    STOP_TYPE_NONE = -1,
    STOP_TYPE_PLAIN = 0,  // also a stop that a later request has taken over
    STOP_TYPE_DRIVE = 2,
    STOP_TYPE_PARK_TO_DRIVE = 3,
    STOP_TYPE_PARK = 5,
    STOP_TYPE_POWER_KEY = 8,
    STOP_TYPE_CARD_CHANGE = 9,
    STOP_TYPE_FACTORY_RESET = 10,
    STOP_TYPE_FORMAT = 11,
    STOP_TYPE_FORMAT_OTHER = 13,
    STOP_TYPE_HIGH_TEMPERATURE = 14,
    STOP_TYPE_LOW_VOLTAGE = 15,
    STOP_TYPE_PARK_TIMEOUT = 16,
    STOP_TYPE_SLEEP = 17,  // the recorder only pauses; pending, it counts as a park time-out
    STOP_TYPE_ACC_OUT = 19,
    STOP_TYPE_DC_OUT = 20,
    STOP_TYPE_TO_TIMELAPSE = 21,
    STOP_TYPE_TO_CONTINUOUS = 22,
    STOP_TYPE_REAR_CHANGE = 23,
    STOP_TYPE_RESTART_DRIVE = 25,
    STOP_TYPE_RESTART_PARK = 26,
    STOP_TYPE_RECORDER_ERROR = 31,
    STOP_TYPE_LIVE = 35,
    STOP_TYPE_WRITE_PROTECTED = 36,
    STOP_TYPE_RESTART_LIVE_DRIVE = 41,
    STOP_TYPE_RESTART_LIVE_PARK = 42,
};

// Why the board woke, and what becomes of it.
enum WakeupType : int {
    WAKEUP_NONE = 0,
    WAKEUP_SLEEP_AGAIN = 1,
    WAKEUP_DRIVE = 2,
    WAKEUP_GSENSOR = 3,
    WAKEUP_MOTION = 4,
    WAKEUP_DC_OUT = 5,
    WAKEUP_LOW_VOLTAGE = 6,
    WAKEUP_CARD_MISSING = 7,  // found out only after the application was to resume
    WAKEUP_CARD_PULLED = 8,
    WAKEUP_PARK_KEY = 9,
    WAKEUP_OPTION_SENSOR = 10,
};

// What was last done about a full folder; dashview is told.
enum OverwriteStatus : int {
    OVERWRITE_STATUS_NONE = 0,
    OVERWRITE_STATUS_FULL = 1,
    OVERWRITE_STATUS_GSENSOR = 2,  // an event of this kind was refused
    OVERWRITE_STATUS_MOTION = 3,
    OVERWRITE_STATUS_MANUAL = 4,
    OVERWRITE_STATUS_ACC_OUT_HELD = 5,  // parking waits until the user has seen the notice
};

enum StartMode : int { START_MODE_NORMAL = 0, START_MODE_PLAY = 1, START_MODE_IMAGE = 2 };

enum AutoEventKind : int {
    AUTO_EVENT_GSENSOR = 0,
    AUTO_EVENT_MANUAL = 1,
    AUTO_EVENT_MOTION = 2,
    AUTO_EVENT_GSENSOR_AGAIN = 3,
    AUTO_EVENT_GSENSOR_ONLY = 0x1000,
};

// What the trigger files of the automatic tests ask for, in seconds.
struct AutoTests {
    AutoEventKind eventKind{};
    int randomMin = 1, randomMax = 2;
    int touchX = 0, touchY = 0;
    RecordMode parkChangeMode{};
    int startAfter = 0, stopAfter = 0;
    bool ldwsRight = false;
};

// The card logs that were asked for.
struct LogOptions {
    bool checked = false;
    bool gps = false, voltage = false, temperature = false, gsensor = false;
};

// What starts afresh with each run of the application: at power-on, and after every wake-up.
struct AppRunState {
    std::optional<AppPowerCommand> result;  // ends the run
    StopType stopRequestType = STOP_TYPE_NONE;
    int formatCard = 0;                                  // the card that the pending stop makes way for
    std::optional<AppMsgId> heldStartReport;             // came before the settings were applied
    int resetParam = -1, startTimeoutParam = -1;         // for the boot log
    bool eventSkip = false, parkStartEventSkip = false;  // events are refused; they are recorded, but not counted
    bool quickPowerOff = false;                          // no more sounds
    bool gpsReceiveAnnounced = false, gpsTimeSynced = false;
    bool frontSensorError = false, rearSensorError = false;
    int writeProtectCount = 0;
    int upgradeCode = 0;

    bool factoryMode = false;
    bool encoderTestMode = false;  // the recorder's failures are shown, and reset nothing
    std::chrono::milliseconds fixedParkTimeout{};
    AutoTests autoTests;
};

inline constexpr int kDefaultAutoWakeupSeconds = 30;

struct AppContext : AppRunState {
    StartMode startMode{};
    bool upgradeMode = false;
    bool settingsLoaded = false;
    bool hasRun = false;

    // Parking and sleep
    bool sleepWakeupMode = false;  // this run may end in sleep without a word
    WakeupType sleepWakeupType{};  // until the recording that follows has started
    WakeupType wakeupType{};       // the last one that ended a sleep
    int sleepCount = 0;
    bool firstEnterSleep = true;
    bool parkOffSleep = false;        // the park period has ended: nothing but the ignition and the key wakes the board
    bool parkSleepRequested = false;  // its time is over: end it at the next chance
    bool lowVoltage = false;
    bool fastWakeup = false;  // the recorder was started before the application
    std::chrono::milliseconds parkTimeoutValue{};
    bool parkTimeoutInited = false;

    // Events
    bool eventHold = false;  // requests are dropped without a word
    bool optionSensorMotionSkip = false;
    bool rcwsEvent = false;
    int parkGsensorCount = 0, parkMotionCount = 0;
    bool parkEventInfoPending = false;  // the driver has yet to be told of them

    // The card's folders
    FileDataRecord fileData;
    int sdStatusBits = 0;  // SdFullBit
    OverwriteStatus overwriteStatus{};

    // From trigger files
    bool forcedPark = false, forcedNightVision = false;
    int volumeOverride = -1, brightnessOverride = -1;
    LogOptions logOptions;  // read from the card once, and kept through sleep
    bool autoWakeupCheck = false;
    int autoWakeupDuration = kDefaultAutoWakeupSeconds;
    bool radarDebug = false;
};

inline AppContext app;
inline DashHubInfo dashHubInfo;
inline DashCaptureInfo dashCaptureInfo;
inline FishEyeInfo fishEyeInfo;

inline bool IsPark() { return dashHubInfo.recordMode == RECORD_MODE_PARK; }
inline bool IsEventRunning() { return dashHubInfo.eventStatus != EVENT_STATUS_NONE; }

// The recorder is at work: it records, or shows the live view.
inline bool IsRecorderActive() { return dashHubInfo.recordStatus != RECORD_STATUS_STOPPED; }
inline bool IsRecording() { return dashHubInfo.recordStatus == RECORD_STATUS_RECORDING; }
inline bool IsStopPending() { return app.stopRequestType != STOP_TYPE_NONE; }

// A new record status, with no event, still picture or warning left over.
inline void SetRecordStatus(RecordStatus status) {
    dashHubInfo.recordStatus = status;
    dashHubInfo.eventStatus = EVENT_STATUS_NONE;
    dashHubInfo.snapshotStatus = SNAPSHOT_STATUS_NONE;
    dashHubInfo.adasStatus = ADAS_NONE;
}

// Ends the run of the application when the running handler returns.
inline void AppLeave(AppPowerCommand command) { app.result = command; }
inline void AppReset(PowerSubtype cause = RESET_PLAIN) { AppLeave({MICOM_CMD_RESET, cause}); }
