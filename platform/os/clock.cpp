#include "platform/os/clock.h"

#include "common/calendar.h"
#include "common/text.h"

std::string SecondsText(board::Duration duration) {
    return Format("%lld.%03d", static_cast<long long>(duration / 1s), static_cast<int>(duration % 1s / 1ms));
}

std::string DateTimeText(const std::tm& time, const char* separator) {
    return Format("%04d/%02d/%02d%s%02d:%02d:%02d", time.tm_year + kTmBaseYear, time.tm_mon + 1, time.tm_mday,
                  separator, time.tm_hour, time.tm_min, time.tm_sec);
}
