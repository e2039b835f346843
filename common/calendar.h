// Times of day inside records. `struct tm` has another size on every machine.
#pragma once

#include <ctime>

#include "common/record.h"

// The fields of `struct tm`, with their meanings.
struct RecordTm {
    int32_t second = 0, minute = 0, hour = 0;
    int32_t day = 0, month = 0, year = 0;
    int32_t weekday = 0, yearDay = 0, daylight = 0;
    int32_t reserved[2]{};

    static RecordTm From(const std::tm& time) {
        return {time.tm_sec,  time.tm_min,  time.tm_hour, time.tm_mday, time.tm_mon,
                time.tm_year, time.tm_wday, time.tm_yday, time.tm_isdst};
    }
    std::tm ToTm() const { return {second, minute, hour, day, month, year, weekday, yearDay, daylight}; }
};
RECORD_SIZE(RecordTm, 44);

inline constexpr int kTmBaseYear = 1900;

// A time as people write it: the full year, months from 1.
struct DateTime {
    int32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;

    static DateTime From(const std::tm& time);
    std::tm ToTm() const;
    bool IsValid() const;
    auto operator<=>(const DateTime&) const = default;
};
RECORD_SIZE(DateTime, 12);
