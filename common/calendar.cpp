#include "common/calendar.h"

#include <chrono>

DateTime DateTime::From(const std::tm& time) {
    const auto byte = [](int value) { return static_cast<uint8_t>(value); };
    return {time.tm_year + kTmBaseYear, byte(time.tm_mon + 1), byte(time.tm_mday),
            byte(time.tm_hour),         byte(time.tm_min),     byte(time.tm_sec)};
}

std::tm DateTime::ToTm() const {
    return {.tm_sec = second,
            .tm_min = minute,
            .tm_hour = hour,
            .tm_mday = day,
            .tm_mon = month - 1,
            .tm_year = std::max(year, 0) - kTmBaseYear,
            .tm_isdst = -1};
}

bool DateTime::IsValid() const {
    namespace chrono = std::chrono;
    return year >= 0 && year <= 9999 && (chrono::year(year) / chrono::month(month) / chrono::day(day)).ok() &&
           hour < 24 && minute < 60 && second < 60;
}
