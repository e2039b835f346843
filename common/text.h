#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatV(const char* format, va_list arguments);

std::string_view Trim(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The integer that `text` starts with, blanks aside; nothing when there is none or it does not fit.
std::optional<int> ParseInt(std::string_view text, int base = 10);

// Without their ends, which may be CR LF.
std::vector<std::string> SplitLines(std::string_view text);

// What follows the last '/'.
std::string_view BaseName(std::string_view path);
