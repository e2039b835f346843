// The board's clock as plain numbers, for records and log lines.
#pragma once

#include <string>

#include "platform/board/clock.h"

inline int64_t Clock_GetSystemElapseMSEC() { return board::Now().time_since_epoch() / 1ms; }
inline int64_t Clock_GetSystemElapseSEC() { return board::Now().time_since_epoch() / 1s; }
inline std::time_t Clock_GetSystemTime() { return board::WallSeconds(); }

// "12.345", for the lines that read "time: 12.345sec".
std::string SecondsText(board::Duration duration);

// "2023/10/30 - 08:45:22" with the separator " - ".
std::string DateTimeText(const std::tm& time, const char* separator);
