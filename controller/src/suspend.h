// Taking the board into suspend and out of it, and the evidence of what woke it.
#pragma once

#include <ctime>
#include <string_view>

#include "common/notification.h"
#include "controller/src/sound.h"

// How often each source that can wake the board has interrupted since power-on.
struct InterruptCounts {
    int rtc = 0, gsensor = 0, acc = 0, card = 0, radar = 0, key = 0;

    static InterruptCounts Read();
};

// In the text of /proc/interrupts; 0 when no line has the name.
int InterruptCountIn(std::string_view table, std::string_view name);
int AppGetInterruptCnt(const char* name);

struct SleepEntry {
    InterruptCounts counts;
    std::time_t time;
};

// Returns after the board has resumed, or at once when the supply is gone or the ignition is on.
SleepEntry AppEnterSleep();

// Brings the watchdog and the clock back. Returns the seconds slept, rounded up.
std::time_t AppResume(const SleepEntry& entry);

// For a wake-up that does not end in sleep again.
void AppWakeRearReceiver();

// A notice between two sleeps, while dashview has the screen but the application does not run.
enum KeyWait { kNoKeyWait, kUntilKey };
void AppSleepToSleepNoti(Notification notification, SoundId sound, KeyWait wait = kNoKeyWait);
void AppTellParkOff();

// The alarm that ends the park period.
void AppSetRtcInterrupt();

// At the sensitivity of the settings.
void AppRadarOn();
