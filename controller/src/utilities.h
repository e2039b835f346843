// Small things that many of the application's subjects do.
#pragma once

#include "common/product.h"
#include "common/text.h"
#include "controller/msg/app_debug.h"
#include "controller/src/context.h"

// "[Elapse STEP] time: …": how the start-up is timed.
void LogElapse(const char* step, int level = kLogInfo);
std::string UptimeText();

// The line, which has no line end, between two rules as long as itself.
[[gnu::format(printf, 2, 3)]] void LogFramed(char rule, const char* format, ...);

// The line of a message that carries a file's name.
void LogWithFileName(const SystemMessage& message);

// A line about full folders, which says where it comes from.
#define LOG_FOLDERS(function, format, ...) \
    AppDebug(kLogInfo, "#### [%s][%s][%d] - " format, "./src/app.cpp", function, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

// Saves them if the card is ready.
void AppSaveSettings();

// The file in the card's CONFIG folder.
std::string ConfigPath(std::string_view name);

// Deletes the file, logs "PATH WHAT delete success." or the error, and syncs.
void DeleteAndLog(const std::string& path, const char* what, const char* prefix = "");

void AppSetSleepWakeupMode(bool mode, WakeupType type);

// Whether the clock may be set to a time in that year.
inline constexpr int kFirstClockYear = 2020, kLastClockYear = 2040;
inline bool IsPlausibleTime(const std::tm& time) {
    return time.tm_year >= kFirstClockYear - kTmBaseYear && time.tm_year <= kLastClockYear - kTmBaseYear;
}
void LogImplausibleTime(const char* what, const std::tm& time);

// Sets both clocks to a time that can be trusted.
void AppSetClock(const std::tm& time);

// The next time that GPS gives is taken again.
void AppRetryGpsTime();
